// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl_pop_output.h"

#include <SDL.h>
#ifdef __linux__
#include <alsa/asoundlib.h>
#include <sys/stat.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "pop_mixer.h"

namespace zipglow {
namespace {

// The device's block, in milliseconds (1024 samples at 44.1 kHz): the mixer runs once a block, and a pop
// waits at most one block to be mixed and about one more in the sound server, which SDL asks for a buffer
// of one block. Blocks of 256 samples broke pops up whenever the machine was busy; 2048 made the first
// sample come 60-70 ms after the click.
constexpr int kBlockMs = 23;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint8 kChannels = 1;
// Rates a sound card plays. A sound at another rate would need a device at a rate none has, whose blocks
// could last seconds.
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 192000;

/// The power of two nearest to `kBlockMs` at `sampleRate`.
Uint16 blockSamples(int sampleRate) {
    const int wanted = sampleRate * kBlockMs / 1000;
    Uint16 samples = 64;
    while (samples < 16384 && samples * 3 / 2 < wanted) {
        samples *= 2;
    }
    return samples;
}

// A new stream's first block is mixed by the sound server into what it has already rendered ahead (it
// rewinds to start the stream at once), and whatever of that block falls before the point it rewound to
// is lost: the first few milliseconds of a pop begun there were cut. The first block of every new stream
// is therefore silence, and the pops waiting start in the block after it, which the server appends.
constexpr int kSilentBlocksAtStart = 1;

#ifdef __linux__
// Without a sound card ALSA explains at length on stderr why it found none; the one line the game prints
// says it better.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

#ifdef __linux__
/// Whether a PipeWire server listens where its library would look for one: $PIPEWIRE_REMOTE (a socket name,
/// or a path), else "pipewire-0", in $PIPEWIRE_RUNTIME_DIR or else $XDG_RUNTIME_DIR. Without one, loading
/// the library only fills stderr with its complaints.
bool pipeWireServerListens() {
    const char* remote = std::getenv("PIPEWIRE_REMOTE");
    std::string socket = remote != nullptr && *remote != '\0' ? remote : "pipewire-0";
    if (socket.front() != '/') {
        const char* folder = std::getenv("PIPEWIRE_RUNTIME_DIR");
        if (folder == nullptr || *folder == '\0') {
            folder = std::getenv("XDG_RUNTIME_DIR");
        }
        if (folder == nullptr || *folder == '\0') {
            return false;
        }
        socket = std::string(folder) + '/' + socket;
    }
    struct stat status {};
    return ::stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}
#else
bool pipeWireServerListens() {
    return false;
}
#endif

std::string sdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

struct WavFree {
    void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};

}  // namespace

SdlPopOutput::SdlPopOutput(PopMixer& mixer) : mixer_(mixer) {}

void SdlPopOutput::mixInto(void* output, Uint8* stream, int bytes) {
    auto& self = *static_cast<SdlPopOutput*>(output);
    if (self.silentBlocksLeft_ > 0) {
        --self.silentBlocksLeft_;
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
        return;
    }
    self.mixer_.mix(
        {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

SdlPopOutput::~SdlPopOutput() {
    close();
    stopSubsystem();
}

std::string SdlPopOutput::load(const std::vector<unsigned char>& wavBytes, const std::string& name) {
    Samples samples;
    if (std::string error = decode(wavBytes, name, samples); !error.empty()) {
        return error;
    }
    // A device open at another rate would play the new sound at the wrong pitch.
    if (samples.rate != sampleRate_) {
        close();
    }
    giveToMixer(std::move(samples));
    return {};
}

std::string SdlPopOutput::decode(const std::vector<unsigned char>& wavBytes, const std::string& name,
                                 Samples& samples) {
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
    if (fileSpec.freq < kLowestRate || fileSpec.freq > kHighestRate) {
        return name + ": a WAV sound at " + std::to_string(fileSpec.freq) +
               " samples a second, which no device plays";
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
    samples.sound.resize(convertedBytes / sizeof(std::int16_t));
    std::memcpy(samples.sound.data(), converted.data(), samples.sound.size() * sizeof(std::int16_t));
    samples.rate = fileSpec.freq;
    return {};
}

void SdlPopOutput::giveToMixer(Samples samples) {
    if (device_ != 0) {
        SDL_LockAudioDevice(device_);
    }
    mixer_.load(std::move(samples.sound), samples.rate * kChannels);
    sampleRate_ = samples.rate;
    if (device_ != 0) {
        SDL_UnlockAudioDevice(device_);
    }
}

std::string SdlPopOutput::startSubsystem() {
    if (subsystemUp_) {
        return {};
    }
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
    return {};
}

void SdlPopOutput::stopSubsystem() {
    if (subsystemUp_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemUp_ = false;
    }
}

std::string SdlPopOutput::open() {
    if (device_ != 0 || sampleRate_ == 0) {
        return {};
    }
    // A sound server that went away leaves SDL's connection to it dead; starting afresh finds the one that
    // is there now, or another way out.
    if (restartSubsystem_) {
        stopSubsystem();
        restartSubsystem_ = false;
    }
    if (std::string error = startSubsystem(); !error.empty()) {
        return error;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate_;
    wanted.format = kFormat;
    wanted.channels = kChannels;
    wanted.samples = blockSamples(sampleRate_);
    wanted.callback = mixInto;
    wanted.userdata = this;
    silentBlocksLeft_ = kSilentBlocksAtStart;
    // Exactly this format (no changes allowed), which is the mixer's. SDL's device thread asks for a high
    // priority itself, through rtkit where the system offers it, and plays on without one.
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        const std::string error = sdlError("no audio device");
        if (switchToPipeWire()) {
            device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        }
        if (device_ == 0) {
            restartSubsystem_ = true;
            return error;
        }
    }
    SDL_PauseAudioDevice(device_, 0);
    return {};
}

bool SdlPopOutput::switchToPipeWire() {
    // SDL takes the first way out whose library loads, and ALSA's always does: on a system where PipeWire
    // serves the sound without its PulseAudio and ALSA bridges, SDL settles on ALSA, finds no card and
    // never looks further. A way out the player chose is left alone.
    const char* current = SDL_GetCurrentAudioDriver();
    if (std::getenv("SDL_AUDIODRIVER") != nullptr ||
        (current != nullptr && std::strcmp(current, "pipewire") == 0) || !pipeWireServerListens()) {
        return false;
    }
    SDL_AudioQuit();
    if (SDL_AudioInit("pipewire") == 0) {
        return true;
    }
    // Back to SDL's own choice, which the next open starts afresh anyway.
    SDL_AudioInit(nullptr);
    return false;
}

bool SdlPopOutput::playing() const {
    return device_ == 0 || SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING;
}

void SdlPopOutput::close() {
    if (device_ != 0) {
        restartSubsystem_ = restartSubsystem_ || !playing();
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
