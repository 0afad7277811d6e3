// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace zipglow {

class SoundOutputSource;

/// Plays one short sound file, as often as asked and overlapping itself, without ever making the caller
/// wait. The file is read, the output made and the audio device opened on a thread of its own, when pops
/// may first come; a play only hands the pop to the mixer, which the device's own thread drains. The device
/// is opened at every sign of the player at the board (`keepReady`), before the click that pops, and
/// closes after a short quiet spell: an open device costs the game and the sound server CPU time many
/// times a second, silence included, while opening one takes milliseconds. A play finding it closed opens
/// it and waits for it. A device that stops (the sound server went away) or would not open is tried again
/// every few seconds while held. A file that cannot be played, or no audio device, leaves the game silent
/// and says why in one line on stderr, once. Destroying the player never waits long, whatever the sound
/// server does.
///
/// Used from one thread, the one that made it.
class SoundPlayer {
  public:
    /// How long it stays quiet after `letGo` or a play, unless held, before the device is closed.
    static constexpr std::chrono::milliseconds kQuietBeforeClose{2000};
    /// How long the player may stay still at the board, with no pop, before the device is closed all the
    /// same; the next sign of the player opens it again. As short as the quiet after a pop: a pop on a
    /// device opened for it was heard within 30 ms, on a busy machine too.
    static constexpr std::chrono::milliseconds kStillAtBoard{2000};
    /// How long a device that stopped or would not open rests before it is tried again.
    static constexpr std::chrono::milliseconds kRetryAfter{2000};
    /// The longest the destructor waits for the sound thread to close the device; a thread still busy
    /// then is left to end with the process.
    static constexpr std::chrono::milliseconds kLongestExitWait{500};

    /// Makes its output from `source` on the sound thread.
    explicit SoundPlayer(std::unique_ptr<SoundOutputSource> source);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    /// The player is at the board and pops of `path` may come at any moment: loads it and opens the device
    /// in the background, unless done already, and holds the device open until `letGo`, or until the player
    /// has been still for `kStillAtBoard`. Call it again at every sign of the player. Returns at once.
    void keepReady(const std::string& path);
    /// The player has left the board: the device closes once it has been quiet for `kQuietBeforeClose`.
    void letGo();
    /// Plays `path`, `delay` from now (up to PopMixer::kLongestDelay), and returns at once. A file other than
    /// the last one asked for is loaded first, in the background; plays asked for while it loads start as
    /// soon as it is loaded, their delays dropped.
    void play(const std::string& path, std::chrono::milliseconds delay = {});
    /// Why the game is silent now (no device, a device that stopped, a sound that cannot be played), or
    /// empty while the sound works or has not been tried. `onChange` runs on the thread that made the
    /// player whenever that changes.
    std::string trouble() const;
    void onTroubleChange(std::function<void()> onChange);

  private:
    struct Shared;

    /// Hands `path` to the sound thread to load, unless it is the file handed over last; starts the thread
    /// when needed.
    void loadOnSoundThread(const std::string& path);
    /// Has the sound thread open the device when `askedToOpen`.
    void openWhen(bool askedToOpen);
    /// Counts one more play for the file being loaded; false when no file is loading.
    bool holdPlayWhileLoading() noexcept;

    /// On the heap, so that a sound thread stuck in the sound server at exit can be left with it.
    std::unique_ptr<Shared> shared_;
    std::string loadedPath_;
    bool loadAsked_ = false;
};

}  // namespace zipglow
