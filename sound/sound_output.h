// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zipglow {

class PopMixer;

/// The audio device the pops are played on: the game's own lives in a module of its own, zipglow_sound.so,
/// loaded on the sound thread, so that SDL and the sound server's libraries cost the first frame nothing.
/// Created, used and destroyed on the sound thread; any call may block for as long as the sound server
/// makes it.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    /// Decodes the WAV file `name`, held in `wavBytes`, and gives it to the mixer. Returns an empty string,
    /// or why it cannot be played.
    virtual std::string load(const std::vector<unsigned char>& wavBytes, const std::string& name) = 0;
    /// Opens the device for the loaded sound, unless it is open or nothing is loaded; the pops waiting in
    /// the mixer start at once. Returns an empty string, or why nothing will sound.
    virtual std::string open() = 0;
    /// False once an open device has stopped playing on its own (the sound server went away); it stays so
    /// until it is closed and opened again. True while closed.
    virtual bool playing() const = 0;
    /// Closes the device; the sound stays loaded, and pops asked for meanwhile wait in the mixer.
    virtual void close() = 0;
};

/// Where the sound thread gets its output from, when the first sound is loaded.
class SoundOutputSource {
  public:
    virtual ~SoundOutputSource() = default;
    /// A new output that plays `mixer`, which outlives it; null, with `error` saying why, when there is
    /// none. Called on the sound thread.
    virtual std::unique_ptr<SoundOutput> make(PopMixer& mixer, std::string& error) = 0;
};

}  // namespace zipglow

/// The module's one entry point: a new output that plays `mixer`, owned by the caller. `mixer` must outlive
/// it.
extern "C" zipglow::SoundOutput* zipglowCreateSoundOutput(zipglow::PopMixer& mixer);
