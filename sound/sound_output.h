// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace zipglow {

class PopMixer;

/// The audio device the pops are played on. It lives in a module of its own, zipglow_sound.so, loaded on the
/// sound thread, so that SDL and the sound server's libraries cost the first frame nothing. Created, used and
/// destroyed on that thread.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    /// Decodes the WAV file `name`, held in `wavBytes`, and gives it to the mixer. Returns an empty string,
    /// or why it cannot be played.
    virtual std::string load(const std::vector<unsigned char>& wavBytes, const std::string& name) = 0;
    /// Opens the device for the loaded sound, unless it is open or nothing is loaded; the pops waiting in
    /// the mixer start at once. Returns an empty string, or why nothing will sound.
    virtual std::string open() = 0;
    /// Closes the device; the sound stays loaded, and pops asked for meanwhile wait in the mixer.
    virtual void close() = 0;
};

}  // namespace zipglow

/// The module's one entry point: a new output that plays `mixer`, owned by the caller. `mixer` must outlive
/// it.
extern "C" zipglow::SoundOutput* zipglowCreateSoundOutput(zipglow::PopMixer& mixer);
