// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QThread>

#include <string>

#include "pop_mixer.h"

class QObject;

namespace zipglow {

/// Plays one short sound file, as often as asked and overlapping itself, without ever making the caller
/// wait. The file is read, the sound module loaded and the audio device opened on a thread of its own, at
/// `prepare` or the first play, so that none of it delays the first frame; from then on a play only hands
/// the pop to the mixer, which the device's own thread drains. A file that cannot be played, or no audio
/// device, leaves the game silent and says why in one line on stderr, once.
class SoundPlayer {
  public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    /// Loads `path` in the background, without playing; returns at once.
    void prepare(const std::string& path);
    /// Plays `path` and returns at once. A file other than the last prepared one is loaded first, in the
    /// background, and then played; plays asked for while a file loads are dropped.
    void play(const std::string& path);

  private:
    /// Has the sound thread load `path`, then play it when `thenPlay`; starts the thread when needed.
    void loadOnSoundThread(const std::string& path, bool thenPlay);

    PopMixer mixer_;
    std::string preparedPath_;
    bool prepared_ = false;
    QThread thread_;
    /// Lives on `thread_` once started, and owns the audio device.
    QObject* worker_ = nullptr;
};

}  // namespace zipglow
