#pragma once

#include <QString>
#include <QThread>

class QObject;

namespace zipglow {

/// Plays one short sound file asynchronously on a thread of its own, so that pops keep sounding while
/// the event thread is busy drawing an animation. A missing or undecodable file is silently not played.
class SoundPlayer {
  public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    /// Starts `path` playing and returns at once; the file is loaded on first use and kept.
    void play(const QString& path);

  private:
    QThread thread_;
    /// Lives on `thread_` and owns the loaded sound effects.
    QObject* voices_ = nullptr;
};

}  // namespace zipglow
