#pragma once

#include <SDL_audio.h>

#include <string>
#include <vector>

namespace zipglow {

class PopMixer;

/// The audio device that plays a `PopMixer`, through SDL's audio subsystem and nothing else of SDL. The
/// device is opened once, at the first sound loaded, and stays open: its callback only mixes. Created, used
/// and destroyed on one thread, which is never the event thread, as opening a device may take a while.
class SdlPopOutput {
  public:
    /// `mixer` must outlive this object.
    explicit SdlPopOutput(PopMixer& mixer);
    ~SdlPopOutput();
    SdlPopOutput(const SdlPopOutput&) = delete;
    SdlPopOutput& operator=(const SdlPopOutput&) = delete;

    /// Decodes the WAV file `name` held in `wavBytes`, converts it to the device's format and gives it to the
    /// mixer, opening the device first if it is not open yet. Returns an empty string, or why nothing will
    /// sound.
    std::string load(const std::vector<unsigned char>& wavBytes, const std::string& name);

  private:
    /// Opens the device, paused, at `sampleRate`.
    std::string open(int sampleRate);

    PopMixer& mixer_;
    bool subsystemUp_ = false;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
};

}  // namespace zipglow
