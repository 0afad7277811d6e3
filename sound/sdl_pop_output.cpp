// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl_pop_output.h"

#include <SDL.h>
#ifdef __linux__
#include <alsa/asoundlib.h>
#endif

#include <cstdint>
#include <cstring>
#include <memory>

#include "pop_mixer.h"

namespace zipglow {
namespace {

// A pop waits at most one block to be mixed, and the sound server holds about one more: blocks of at most
// 10 ms (5.8 ms at 44.1 kHz) bring it to the device within 20 ms of being asked for.
constexpr int kBlockMs = 10;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint8 kChannels = 1;

/// The largest power of two that is no longer than `kBlockMs` at `sampleRate`, and at least 64 samples.
Uint16 blockSamples(int sampleRate) {
    Uint16 samples = 64;
    while (samples * 2 <= sampleRate * kBlockMs / 1000 && samples < 8192) {
        samples *= 2;
    }
    return samples;
}

void mixInto(void* mixer, Uint8* stream, int bytes) {
    static_cast<PopMixer*>(mixer)->mix(
        {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

#ifdef __linux__
// Without a sound card ALSA explains at length on stderr why it found none; the one line the game prints
// says it better.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

std::string sdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

struct WavFree {
    void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};

}  // namespace

SdlPopOutput::SdlPopOutput(PopMixer& mixer) : mixer_(mixer) {}

SdlPopOutput::~SdlPopOutput() {
    close();
    if (subsystemUp_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::string SdlPopOutput::load(const std::vector<unsigned char>& wavBytes, const std::string& name) {
    SDL_AudioSpec fileSpec{};
    Uint8* fileSamples = nullptr;
    Uint32 fileBytes = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wavBytes.data(), static_cast<int>(wavBytes.size())), 1, &fileSpec,
                        &fileSamples, &fileBytes)) {
        return sdlError(name + ": not a WAV sound");
    }
    const std::unique_ptr<Uint8, WavFree> owned(fileSamples);
    if (fileBytes == 0) {
        return name + ": a WAV sound without samples";
    }

    // Mixed as the device is opened: the file's own rate, 16 bits, one channel. Where the device differs,
    // SDL converts after the mixer.
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, fileSpec.format, fileSpec.channels, fileSpec.freq, kFormat, kChannels,
                          fileSpec.freq) < 0) {
        return sdlError(name + ": not a playable sound");
    }
    std::vector<Uint8> converted(static_cast<std::size_t>(fileBytes) *
                                 static_cast<std::size_t>(convert.len_mult));
    std::memcpy(converted.data(), fileSamples, fileBytes);
    convert.buf = converted.data();
    convert.len = static_cast<int>(fileBytes);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        return sdlError(name + ": not a playable sound");
    }
    const std::size_t convertedBytes = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : fileBytes;
    std::vector<std::int16_t> sound(convertedBytes / sizeof(std::int16_t));
    std::memcpy(sound.data(), converted.data(), sound.size() * sizeof(std::int16_t));

    // A device open at another rate would play the new sound at the wrong pitch.
    if (fileSpec.freq != sampleRate_) {
        close();
    }
    if (device_ != 0) {
        SDL_LockAudioDevice(device_);
    }
    mixer_.load(std::move(sound), fileSpec.freq * kChannels);
    sampleRate_ = fileSpec.freq;
    if (device_ != 0) {
        SDL_UnlockAudioDevice(device_);
    }
    return {};
}

std::string SdlPopOutput::open() {
    if (device_ != 0 || sampleRate_ == 0) {
        return {};
    }
    if (!subsystemUp_) {
        // The game handles its own signals; SDL must take none of them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "ZipGlow");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "pops");
#ifdef __linux__
        snd_lib_error_set_handler(quietAlsa);
#endif
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return sdlError("no audio");
        }
        subsystemUp_ = true;
    }

    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate_;
    wanted.format = kFormat;
    wanted.channels = kChannels;
    wanted.samples = blockSamples(sampleRate_);
    wanted.callback = mixInto;
    wanted.userdata = &mixer_;
    // Exactly this format (no changes allowed), which is the mixer's.
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        return sdlError("no audio device");
    }
    SDL_PauseAudioDevice(device_, 0);
    return {};
}

void SdlPopOutput::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
}

}  // namespace zipglow

// The one name the module gives out: exported from the DLL on Windows, the one visible symbol elsewhere.
#ifdef _WIN32
#define ZIPGLOW_MODULE_ENTRY __declspec(dllexport)
#else
#define ZIPGLOW_MODULE_ENTRY __attribute__((visibility("default")))
#endif

extern "C" ZIPGLOW_MODULE_ENTRY zipglow::SoundOutput* zipglowCreateSoundOutput(zipglow::PopMixer& mixer) {
    return new zipglow::SdlPopOutput(mixer);
}
