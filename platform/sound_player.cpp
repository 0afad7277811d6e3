#include "sound_player.h"

#include <dlfcn.h>

#include <memory>

#include "program_folder.h"
#include "sound_module.h"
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
        const std::string path = soundModuleToLoad(programFolderOf(), ZIPGLOW_SOUND_MODULE_DIR);
        // dlopen with a full path opens that one file and searches nowhere else. The module stays loaded
        // for good: the voices' code lives in it.
        void* module = path.empty() ? nullptr : ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (const auto create =
                module ? reinterpret_cast<CreateVoices>(::dlsym(module, "zipglowCreateSoundVoices"))
                       : nullptr) {
            voices_.reset(create());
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
