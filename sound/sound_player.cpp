// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_player.h"

#include <QTimer>

#include <cstdio>
#include <memory>

#include "files/program_folder.h"
#include "sound_file.h"
#include "sound_module.h"
#include "sound_module_loader.h"
#include "sound_output.h"

namespace zipglow {
namespace {

using std::chrono::milliseconds;

// While the device is open it is looked at this often to see whether it has been quiet long enough; the
// timer runs only then, so a closed device costs no wake-ups at all.
constexpr milliseconds kQuietCheck{500};
// A device that would not open is tried again at the next activity after this long.
constexpr milliseconds kRetryAfter{5000};

/// Lives on the sound thread: loads the sound module when first needed, owns the audio output, opens and
/// closes the device, and says, once, why the game is silent.
class Worker : public QObject {
  public:
    Worker(PopMixer& mixer, AudioDeviceUse& use) : mixer_(mixer), use_(use) {
        quietCheck_ = new QTimer(this);
        quietCheck_->setInterval(kQuietCheck);
        connect(quietCheck_, &QTimer::timeout, this, &Worker::closeWhenQuiet);
        retry_ = new QTimer(this);
        retry_->setSingleShot(true);
        retry_->setInterval(kRetryAfter);
        connect(retry_, &QTimer::timeout, this, [this] { use_.allowRetry(); });
    }

    /// Loads the sound at `path` and opens the device. A sound that cannot be loaded leaves the game
    /// silent for good.
    void load(const std::string& path) {
        use_.opening();
        SoundFileBytes file = readSoundFile(path);
        std::string error = file.error;
        if (error.empty()) {
            error = openOutput();
        }
        if (error.empty()) {
            error = output_->load(file.bytes, path);
        }
        loaded_ = error.empty();
        if (!loaded_) {
            tell(error);
            use_.failed();
            return;
        }
        open();
    }

    /// Opens the device for the sound loaded last, unless it is open; after a failed load, nothing.
    void open() {
        if (!loaded_) {
            return;
        }
        use_.opening();
        if (std::string error = output_->open(); !error.empty()) {
            tell(error);
            use_.failed();
            retry_->start();
            return;
        }
        quietCheck_->start();
    }

  private:
    void closeWhenQuiet() {
        if (use_.beginClose(AudioDeviceUse::Clock::now())) {
            quietCheck_->stop();
            output_->close();
        }
    }

    std::string openOutput() {
        if (output_) {
            return {};
        }
        const std::string path = soundModuleToLoad(programFolderOf(), ZIPGLOW_SOUND_MODULE_DIR);
        if (path.empty()) {
            return std::string(
                       "no sound module that only the player or root can change, beside the program or in ") +
                   ZIPGLOW_SOUND_MODULE_DIR;
        }
        std::string error;
        const CreateSoundOutput create = loadSoundModule(path, error);
        if (!create) {
            return error;
        }
        output_.reset(create(mixer_));
        return {};
    }

    void tell(const std::string& error) {
        if (!error.empty() && !told_) {
            told_ = true;
            std::fprintf(stderr, "zipglow: playing without sound: %s\n", error.c_str());
        }
    }

    PopMixer& mixer_;
    AudioDeviceUse& use_;
    std::unique_ptr<SoundOutput> output_;
    QTimer* quietCheck_ = nullptr;
    QTimer* retry_ = nullptr;
    bool loaded_ = false;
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

void SoundPlayer::keepReady(const std::string& path) {
    loadOnSoundThread(path);
    markActive();
}

void SoundPlayer::play(const std::string& path) {
    loadOnSoundThread(path);
    // The pop first, so that a device opened for this activity finds it waiting.
    if (!holdPlayWhileLoading()) {
        mixer_.requestPlay();
    }
    markActive();
}

bool SoundPlayer::holdPlayWhileLoading() noexcept {
    int held = playsWhileLoading_.load();
    while (held >= 0 && !playsWhileLoading_.compare_exchange_weak(held, held + 1)) {
    }
    return held >= 0;
}

void SoundPlayer::markActive() {
    if (deviceUse_.markActive(AudioDeviceUse::Clock::now())) {
        auto* worker = static_cast<Worker*>(worker_);
        QMetaObject::invokeMethod(
            worker, [worker] { worker->open(); }, Qt::QueuedConnection);
    }
}

void SoundPlayer::loadOnSoundThread(const std::string& path) {
    if (loadAsked_ && path == loadedPath_) {
        return;
    }
    loadAsked_ = true;
    loadedPath_ = path;
    int none = -1;
    playsWhileLoading_.compare_exchange_strong(none, 0);
    if (!worker_) {
        worker_ = new Worker(mixer_, deviceUse_);
        worker_->moveToThread(&thread_);
        QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
        thread_.start();
    }
    auto* worker = static_cast<Worker*>(worker_);
    QMetaObject::invokeMethod(
        worker,
        [this, worker, path] {
            worker->load(path);
            // Whatever play comes from now on goes to the mixer itself.
            for (int held = playsWhileLoading_.exchange(-1); held > 0; --held) {
                mixer_.requestPlay();
            }
        },
        Qt::QueuedConnection);
}

}  // namespace zipglow
