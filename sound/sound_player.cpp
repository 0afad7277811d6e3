// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_player.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <mutex>

#include "audio_device_use.h"
#include "pop_mixer.h"
#include "sound_file.h"
#include "sound_output.h"

namespace zipglow {
namespace {

using std::chrono::milliseconds;

// While the device is open it is looked at this often: whether it still plays, and whether it has been
// quiet long enough to close. The timer runs only then, so a closed device costs no wake-ups at all.
constexpr milliseconds kCheck{500};

/// Lives on the sound thread: makes the output when first needed, opens and closes the device, tries a
/// device that stopped or failed again while it is held, and says, once, why the game is silent.
class Worker : public QObject {
  public:
    /// `report` is told why the game is silent, or "" once the device plays.
    Worker(PopMixer& mixer, AudioDeviceUse& use, SoundOutputSource& source,
           std::function<void(const std::string&)> report)
        : mixer_(mixer), use_(use), source_(source), report_(std::move(report)) {
        check_ = new QTimer(this);
        check_->setInterval(kCheck);
        connect(check_, &QTimer::timeout, this, &Worker::check);
        retry_ = new QTimer(this);
        retry_->setSingleShot(true);
        retry_->setInterval(SoundPlayer::kRetryAfter);
        connect(retry_, &QTimer::timeout, this, &Worker::retry);
    }

    /// Loads the sound at `path` and opens the device. A sound that cannot be loaded leaves the game
    /// silent for good.
    void load(const std::string& path) {
        use_.opening();
        SoundFileBytes file = readSoundFile(path);
        std::string error = file.error;
        if (error.empty() && !output_) {
            output_ = source_.make(mixer_, error);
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
            fail(error);
            return;
        }
        report_({});
        check_->start();
    }

  private:
    void check() {
        if (!output_->playing()) {
            fail("the audio device stopped");
        } else if (use_.beginClose(AudioDeviceUse::Clock::now())) {
            check_->stop();
            output_->close();
        }
    }

    /// Closes what is left of the device and tries it again later.
    void fail(const std::string& error) {
        tell(error);
        check_->stop();
        output_->close();
        use_.failed();
        retry_->start();
    }

    void retry() {
        use_.allowRetry();
        // Held, the device is wanted now: the player may be at the board without moving.
        if (use_.held() && use_.markActive(AudioDeviceUse::Clock::now())) {
            open();
        }
    }

    void tell(const std::string& error) {
        report_(error);
        if (!error.empty() && !told_) {
            told_ = true;
            std::fprintf(stderr, "zipglow: playing without sound: %s\n", error.c_str());
        }
    }

    PopMixer& mixer_;
    AudioDeviceUse& use_;
    SoundOutputSource& source_;
    std::function<void(const std::string&)> report_;
    std::unique_ptr<SoundOutput> output_;
    QTimer* check_ = nullptr;
    QTimer* retry_ = nullptr;
    bool loaded_ = false;
    bool told_ = false;
};

}  // namespace

struct SoundPlayer::Shared {
    explicit Shared(std::unique_ptr<SoundOutputSource> outputs) : source(std::move(outputs)) {}

    std::unique_ptr<SoundOutputSource> source;
    PopMixer mixer;
    AudioDeviceUse use{kQuietBeforeClose, kStillAtBoard};
    /// The plays asked for while a file loads, handed to the mixer once it is loaded; -1 when none loads.
    /// The mixer itself drops plays asked for before its sound is in.
    std::atomic<int> playsWhileLoading{-1};
    QThread thread;
    /// Lives on `thread` once started, and owns the audio output.
    Worker* worker = nullptr;
    mutable std::mutex troubleLock;
    std::string trouble;
    /// Lives on the player's own thread; the sound thread tells it of a change through the event loop.
    QObject troubleContext;
    std::function<void()> onTroubleChange;
};

namespace {

// A sound thread that did not end in time is left here, with everything it uses, for the process to end
// with: it still runs, so none of it may be destroyed, and it stays reachable, so it is no leak.
std::atomic<void*> leftRunning{nullptr};

}  // namespace

SoundPlayer::SoundPlayer(std::unique_ptr<SoundOutputSource> source)
    : shared_(std::make_unique<Shared>(std::move(source))) {
    shared_->thread.setObjectName(QStringLiteral("sound"));
}

SoundPlayer::~SoundPlayer() {
    // The worker, and with it the device whose callback reads the mixer, goes before the mixer does. A
    // sound server that stopped answering can keep the device's close waiting for ever.
    shared_->thread.quit();
    if (!shared_->thread.wait(QDeadlineTimer(kLongestExitWait.count()))) {
        leftRunning.store(shared_.release());
    }
}

std::string SoundPlayer::trouble() const {
    const std::lock_guard lock(shared_->troubleLock);
    return shared_->trouble;
}

void SoundPlayer::onTroubleChange(std::function<void()> onChange) {
    shared_->onTroubleChange = std::move(onChange);
}

void SoundPlayer::keepReady(const std::string& path) {
    loadOnSoundThread(path);
    openWhen(shared_->use.hold(AudioDeviceUse::Clock::now()));
}

void SoundPlayer::letGo() {
    shared_->use.letGo(AudioDeviceUse::Clock::now());
}

void SoundPlayer::play(const std::string& path, std::chrono::milliseconds delay) {
    loadOnSoundThread(path);
    // The pop first, so that a device opened for this activity finds it waiting.
    if (!holdPlayWhileLoading()) {
        shared_->mixer.requestPlay(delay);
    }
    openWhen(shared_->use.markActive(AudioDeviceUse::Clock::now()));
}

bool SoundPlayer::holdPlayWhileLoading() noexcept {
    int held = shared_->playsWhileLoading.load();
    while (held >= 0 && !shared_->playsWhileLoading.compare_exchange_weak(held, held + 1)) {
    }
    return held >= 0;
}

void SoundPlayer::openWhen(bool askedToOpen) {
    if (askedToOpen) {
        Worker* worker = shared_->worker;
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
    Shared& shared = *shared_;
    int none = -1;
    shared.playsWhileLoading.compare_exchange_strong(none, 0);
    if (!shared.worker) {
        shared.worker =
            new Worker(shared.mixer, shared.use, *shared.source, [&shared](const std::string& error) {
                {
                    const std::lock_guard lock(shared.troubleLock);
                    if (shared.trouble == error) {
                        return;
                    }
                    shared.trouble = error;
                }
                QMetaObject::invokeMethod(
                    &shared.troubleContext,
                    [&shared] {
                        if (shared.onTroubleChange) {
                            shared.onTroubleChange();
                        }
                    },
                    Qt::QueuedConnection);
            });
        shared.worker->moveToThread(&shared.thread);
        QObject::connect(&shared.thread, &QThread::finished, shared.worker, &QObject::deleteLater);
        shared.thread.start();
    }
    Worker* worker = shared.worker;
    QMetaObject::invokeMethod(
        worker,
        [&shared, worker, path] {
            worker->load(path);
            // Whatever play comes from now on goes to the mixer itself.
            for (int held = shared.playsWhileLoading.exchange(-1); held > 0; --held) {
                shared.mixer.requestPlay();
            }
        },
        Qt::QueuedConnection);
}

}  // namespace zipglow
