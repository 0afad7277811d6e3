// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound_output.h"

namespace zipglow {

/// The game's audio output: the sound module that may be loaded (beside the program, or installed), loaded
/// once and kept for the life of the program.
class ModuleOutputSource : public SoundOutputSource {
  public:
    std::unique_ptr<SoundOutput> make(PopMixer& mixer, std::string& error) override;
};

}  // namespace zipglow
