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
    /// Decodes the WAV file `name`, held in `wavBytes`, converts it to the device's format and gives it to
    /// the mixer, opening the device first if it is not open yet. Returns an empty string, or why nothing
    /// will sound.
    virtual std::string load(const std::vector<unsigned char>& wavBytes, const std::string& name) = 0;
};

}  // namespace zipglow

/// The module's one entry point: a new output that plays `mixer`, owned by the caller. `mixer` must outlive
/// it.
extern "C" zipglow::SoundOutput* zipglowCreateSoundOutput(zipglow::PopMixer& mixer);
