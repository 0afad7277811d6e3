// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sound_output.h"

namespace zipglow {

/// The audio device that plays a `PopMixer`, through SDL's audio subsystem and nothing else of SDL. The
/// device is opened and closed as the player comes and goes; its callback only mixes. The subsystem stays up
/// in between, so that opening again takes milliseconds, unless the device stopped or would not open: then
/// it is started afresh at the next open, which finds a sound server that has come back.
class SdlPopOutput : public SoundOutput {
  public:
    /// `mixer` must outlive this object.
    explicit SdlPopOutput(PopMixer& mixer);
    ~SdlPopOutput() override;
    SdlPopOutput(const SdlPopOutput&) = delete;
    SdlPopOutput& operator=(const SdlPopOutput&) = delete;

    std::string load(const std::vector<unsigned char>& wavBytes, const std::string& name) override;
    std::string open() override;
    bool playing() const override;
    void close() override;

  private:
    /// The loaded sound as the mixer plays it, with its rate.
    struct Samples {
        std::vector<std::int16_t> sound;
        int rate = 0;
    };
    /// Decodes `wavBytes` into the mixer's format; an empty string or why it cannot be played.
    static std::string decode(const std::vector<unsigned char>& wavBytes, const std::string& name,
                              Samples& samples);
    /// Hands `samples` to the mixer, keeping the device's callback out meanwhile.
    void giveToMixer(Samples samples);
    /// The device's callback: `output` is this object.
    static void mixInto(void* output, Uint8* stream, int bytes);
    /// Starts SDL's audio subsystem unless it is up; an empty string or why it cannot be.
    std::string startSubsystem();
    void stopSubsystem();
    /// After the first way out SDL chose had no device: switches SDL's audio to PipeWire's own, unless the
    /// player chose one or it is in use already. True when PipeWire is there to try.
    bool switchToPipeWire();

    PopMixer& mixer_;
    bool subsystemUp_ = false;
    bool restartSubsystem_ = false;
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 0;  // of the loaded sound, and of the device while open
    int silentBlocksLeft_ =
        0;  // of a new stream, before the mixer plays; touched by the callback only once open
};

}  // namespace zipglow
