#include "sound_player.h"

#include <QCoreApplication>
#include <QLibrary>

#include <memory>

#include "sound_voices.h"

namespace zipglow {
namespace {

using CreateVoices = SoundVoices* (*)();

/// Lives on the sound thread: loads the sound module when first asked and hands every pop to its voices.
class Worker : public QObject {
  public:
    /// The voices, or null when the module could not be loaded; it is looked for once.
    SoundVoices* voices() {
        if (!loaded_) {
            load();
        }
        return voices_.get();
    }

  private:
    void load() {
        loaded_ = true;
        // Beside the program in a build folder; where it is installed otherwise.
        const QString candidates[] = {
            QCoreApplication::applicationDirPath() + QStringLiteral("/zipglow_sound"),
            QStringLiteral(ZIPGLOW_SOUND_MODULE_DIR "/zipglow_sound"),
        };
        for (const QString& candidate : candidates) {
            // The library stays loaded when `module` goes: the voices' code lives in it.
            QLibrary module(candidate);
            if (const auto create =
                    reinterpret_cast<CreateVoices>(module.resolve("zipglowCreateSoundVoices"))) {
                voices_.reset(create());
                return;
            }
        }
    }

    bool loaded_ = false;
    std::unique_ptr<SoundVoices> voices_;
};

}  // namespace

SoundPlayer::SoundPlayer() {
    thread_.setObjectName(QStringLiteral("sound"));
}

SoundPlayer::~SoundPlayer() {
    thread_.quit();
    thread_.wait();
}

void SoundPlayer::start() {
    worker_ = new Worker;
    worker_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

void SoundPlayer::prepare(const QString& path) {
    onSoundThread([path](SoundVoices& voices) { voices.prepare(path); });
}

void SoundPlayer::play(const QString& path) {
    onSoundThread([path](SoundVoices& voices) { voices.play(path); });
}

void SoundPlayer::onSoundThread(std::function<void(SoundVoices&)> task) {
    if (!worker_) {
        start();
    }
    auto* worker = static_cast<Worker*>(worker_);
    QMetaObject::invokeMethod(
        worker,
        [worker, task = std::move(task)] {
            if (SoundVoices* voices = worker->voices()) {
                task(*voices);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace zipglow
