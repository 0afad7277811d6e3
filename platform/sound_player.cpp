#include "sound_player.h"

#include <QCoreApplication>
#include <QLibrary>

#include <memory>

#include "sound_voices.h"

namespace zipglow {
namespace {

using CreateVoices = SoundVoices* (*)();

/// Lives on the sound thread: loads the sound module at the first pop and hands every pop to its voices.
class Worker : public QObject {
  public:
    void prepare(const QString& path) {
        if (!loaded_) {
            load();
        }
        if (voices_) {
            voices_->prepare(path);
        }
    }

    void play(const QString& path) {
        if (!loaded_) {
            load();
        }
        if (voices_) {
            voices_->play(path);
        }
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
    if (!worker_) {
        start();
    }
    auto* worker = static_cast<Worker*>(worker_);
    QMetaObject::invokeMethod(
        worker, [worker, path] { worker->prepare(path); }, Qt::QueuedConnection);
}

void SoundPlayer::play(const QString& path) {
    if (!worker_) {
        start();
    }
    auto* worker = static_cast<Worker*>(worker_);
    QMetaObject::invokeMethod(
        worker, [worker, path] { worker->play(path); }, Qt::QueuedConnection);
}

}  // namespace zipglow
