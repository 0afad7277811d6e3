// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace zipglow {

class PopMixer;
class SoundOutput;

/// The sound module's one entry point: makes the audio output that plays what `mixer` mixes.
using CreateSoundOutput = SoundOutput* (*)(PopMixer&);

/// Loads the sound module at the full path `path`, searching nowhere else, and gives its entry point; the
/// module stays loaded for the life of the program. Nothing, with `error` set, when it cannot be loaded or
/// is no sound module.
CreateSoundOutput loadSoundModule(const std::string& path, std::string& error);

}  // namespace zipglow
