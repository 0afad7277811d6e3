// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL_audio.h>

#include <string>
#include <vector>

#include "sound_output.h"

namespace zipglow {

/// The audio device that plays a `PopMixer`, through SDL's audio subsystem and nothing else of SDL. The
/// device is opened and closed as the player comes and goes; its callback only mixes. The subsystem stays up
/// in between, so that opening again takes milliseconds.
class SdlPopOutput : public SoundOutput {
  public:
    /// `mixer` must outlive this object.
    explicit SdlPopOutput(PopMixer& mixer);
    ~SdlPopOutput() override;
    SdlPopOutput(const SdlPopOutput&) = delete;
    SdlPopOutput& operator=(const SdlPopOutput&) = delete;

    std::string load(const std::vector<unsigned char>& wavBytes, const std::string& name) override;
    std::string open() override;
    void close() override;

  private:
    PopMixer& mixer_;
    bool subsystemUp_ = false;
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 0;  // of the loaded sound, and of the device while open
};

}  // namespace zipglow
