/*
 * Plays the pop through a ring of four Qt sound effects, each loaded with the same file and handed
 * out by the exported entry point. prepare reloads all voices when none exists yet or the path
 * changed; play prepares first, then starts the next voice in turn.
 */
#include "sound_voices.h"

#include <QSoundEffect>
#include <QUrl>

#include <array>
#include <memory>

namespace zipglow {
namespace {

// Pops follow each other faster than one lasts; a few voices let them overlap instead of cutting off.
constexpr int kVoiceCount = 4;

class QtSoundVoices : public SoundVoices {
  public:
    void prepare(const QString& path) override {
        if (!voices_[0] || path != loadedPath_) {
            load(path);
        }
    }

    void play(const QString& path) override {
        prepare(path);
        QSoundEffect& voice = *voices_[next_];
        // The index runs 0, 1, 2, 3 and back to 0, so the fifth pop goes to the first pop's voice.
        next_ = (next_ + 1) % kVoiceCount;
        // A voice whose file failed to load is skipped.
        if (voice.status() != QSoundEffect::Error) {
            voice.play();
        }
    }

  private:
    void load(const QString& path) {
        loadedPath_ = path;
        for (std::unique_ptr<QSoundEffect>& voice : voices_) {
            voice = std::make_unique<QSoundEffect>();
            voice->setSource(QUrl::fromLocalFile(path));
        }
    }

    QString loadedPath_;
    std::array<std::unique_ptr<QSoundEffect>, kVoiceCount> voices_{};
    int next_ = 0;
};

}  // namespace
}  // namespace zipglow

extern "C" Q_DECL_EXPORT zipglow::SoundVoices* zipglowCreateSoundVoices() {
    return new zipglow::QtSoundVoices;
}
