#include "sound_player.h"

#include <cstdio>

#include "sdl_pop_output.h"
#include "sound_file.h"

namespace zipglow {
namespace {

/// Lives on the sound thread: owns the audio output and says, once, why the game is silent.
class Worker : public QObject {
  public:
    explicit Worker(PopMixer& mixer) : output_(mixer) {}

    void load(const std::string& path) {
        SoundFileBytes file = readSoundFile(path);
        const std::string error = file.error.empty() ? output_.load(file.bytes, path) : std::move(file.error);
        if (!error.empty() && !told_) {
            told_ = true;
            std::fprintf(stderr, "zipglow: playing without sound: %s\n", error.c_str());
        }
    }

  private:
    SdlPopOutput output_;
    bool told_ = false;
};

}  // namespace

SoundPlayer::SoundPlayer() {
    thread_.setObjectName(QStringLiteral("sound"));
}

SoundPlayer::~SoundPlayer() {
    // The worker, and with it the device whose callback reads the mixer, goes before the mixer does.
    thread_.quit();
    thread_.wait();
}

void SoundPlayer::prepare(const std::string& path) {
    if (!prepared_ || path != preparedPath_) {
        loadOnSoundThread(path, false);
    }
}

void SoundPlayer::play(const std::string& path) {
    if (prepared_ && path == preparedPath_) {
        mixer_.requestPlay();
    } else {
        loadOnSoundThread(path, true);
    }
}

void SoundPlayer::loadOnSoundThread(const std::string& path, bool thenPlay) {
    prepared_ = true;
    preparedPath_ = path;
    if (!worker_) {
        worker_ = new Worker(mixer_);
        worker_->moveToThread(&thread_);
        QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
        thread_.start();
    }
    auto* worker = static_cast<Worker*>(worker_);
    QMetaObject::invokeMethod(
        worker,
        [this, worker, path, thenPlay] {
            worker->load(path);
            if (thenPlay) {
                mixer_.requestPlay();
            }
        },
        Qt::QueuedConnection);
}

}  // namespace zipglow
