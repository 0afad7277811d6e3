// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QThread>

#include <atomic>
#include <chrono>
#include <string>

#include "audio_device_use.h"
#include "pop_mixer.h"

class QObject;

namespace zipglow {

/// Plays one short sound file, as often as asked and overlapping itself, without ever making the caller
/// wait. The file is read, the sound module loaded and the audio device opened on a thread of its own, when
/// pops may first come; a play only hands the pop to the mixer, which the device's own thread drains. The
/// device is open only while pops may come: it closes after a quiet spell, and opens again at the next sign
/// of the player, in a few milliseconds, or at the next play, which then waits for it. A file that cannot
/// be played, or no audio device, leaves the game silent and says why in one line on stderr, once.
///
/// Used from one thread, the one that made it.
class SoundPlayer {
  public:
    /// How long it stays quiet, with no play and no sign of the player, before the device is closed.
    static constexpr std::chrono::milliseconds kQuietBeforeClose{2000};

    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    /// A pop of `path` may come soon: loads it and opens the device in the background, unless done already,
    /// and keeps the device open for a while. Returns at once.
    void keepReady(const std::string& path);
    /// Plays `path` and returns at once. A file other than the last one asked for is loaded first, in the
    /// background; plays asked for while it loads start as soon as it is loaded.
    void play(const std::string& path);

  private:
    /// Hands `path` to the sound thread to load, unless it is the file handed over last; starts the thread
    /// when needed.
    void loadOnSoundThread(const std::string& path);
    /// Has the sound thread open the device when this activity finds it closed.
    void markActive();
    /// Counts one more play for the file being loaded; false when no file is loading.
    bool holdPlayWhileLoading() noexcept;

    PopMixer mixer_;
    AudioDeviceUse deviceUse_{kQuietBeforeClose};
    /// The plays asked for while a file loads, handed to the mixer once it is loaded; -1 when none loads.
    /// The mixer itself drops plays asked for before its sound is in.
    std::atomic<int> playsWhileLoading_{-1};
    std::string loadedPath_;
    bool loadAsked_ = false;
    QThread thread_;
    /// Lives on `thread_` once started, and owns the audio device.
    QObject* worker_ = nullptr;
};

}  // namespace zipglow
