#pragma once

#include <QString>
#include <QThread>

#include <functional>

class QObject;

namespace zipglow {

class SoundVoices;

/// Plays one short sound file asynchronously on a thread of its own, so that pops keep sounding while
/// the event thread is busy drawing an animation. The thread starts, and the sound module (Qt Multimedia)
/// is loaded on it, at `prepare` or the first pop, so that none of it delays the first frame. A missing
/// module, or a missing or undecodable file, is silently not played.
class SoundPlayer {
  public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    /// Starts the thread and loads the module and `path` on it, without playing; returns at once.
    void prepare(const QString& path);
    /// Starts `path` playing and returns at once; the file is loaded on first use and kept.
    void play(const QString& path);

  private:
    void start();
    /// Runs `task` with the voices on the sound thread, starting it and loading the module when needed.
    void onSoundThread(std::function<void(SoundVoices&)> task);

    QThread thread_;
    /// Lives on `thread_` once started, and owns the voices.
    QObject* worker_ = nullptr;
};

}  // namespace zipglow
