#include "sound_player.h"

#include <QSoundEffect>
#include <QUrl>

#include <array>

namespace zipglow {
namespace {

// Pops follow each other faster than one lasts; a few voices let them overlap instead of cutting off.
constexpr int kVoiceCount = 4;

class Voices : public QObject {
  public:
    void play(const QString& path) {
        if (voices_[0] == nullptr || path != loadedPath_) {
            load(path);
        }
        QSoundEffect* voice = voices_[next_];
        next_ = (next_ + 1) % kVoiceCount;
        if (voice->status() != QSoundEffect::Error) {
            voice->play();
        }
    }

  private:
    void load(const QString& path) {
        loadedPath_ = path;
        for (QSoundEffect*& voice : voices_) {
            delete voice;
            voice = new QSoundEffect(this);
            voice->setSource(QUrl::fromLocalFile(path));
        }
    }

    QString loadedPath_;
    std::array<QSoundEffect*, kVoiceCount> voices_{};
    int next_ = 0;
};

}  // namespace

SoundPlayer::SoundPlayer() {
    thread_.setObjectName(QStringLiteral("sound"));
    voices_ = new Voices;
    voices_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, voices_, &QObject::deleteLater);
    thread_.start();
}

SoundPlayer::~SoundPlayer() {
    thread_.quit();
    thread_.wait();
}

void SoundPlayer::play(const QString& path) {
    auto* voices = static_cast<Voices*>(voices_);
    QMetaObject::invokeMethod(
        voices, [voices, path] { voices->play(path); }, Qt::QueuedConnection);
}

}  // namespace zipglow
