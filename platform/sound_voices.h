#pragma once

#include <QString>

namespace zipglow {

/// The voices that play the pop sound. They are built on Qt Multimedia in a module of their own,
/// zipglow_sound, loaded at the first pop, so that Qt Multimedia and the audio libraries under it cost
/// nothing at start-up. Created, used and destroyed on the sound thread.
class SoundVoices {
  public:
    virtual ~SoundVoices() = default;
    /// Loads `path` into the voices, so that the first pop plays at once.
    virtual void prepare(const QString& path) = 0;
    /// Starts `path` playing on the next voice; the file is loaded on first use and kept. A missing or
    /// undecodable file is silently not played.
    virtual void play(const QString& path) = 0;
};

}  // namespace zipglow

/// The module's one entry point: a new set of voices, owned by the caller.
extern "C" zipglow::SoundVoices* zipglowCreateSoundVoices();
