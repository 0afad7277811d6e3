#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <random>

#include "platform/platform_services.h"
#include "sound_player.h"

namespace zipglow {

/// The platform services on Qt 6: synchronous repaints of one top-level window, sound on its own thread,
/// plain message boxes, and a standard-library random generator.
class QtPlatformServices : public PlatformServices {
  public:
    QtPlatformServices();

    /// The window that `repaintNow` redraws. `syncView` runs first, so the widgets copy the model
    /// (and mark themselves dirty) before the window is drawn; it also runs before every message box.
    void setWindow(QWidget* window, std::function<void()> syncView);

    void repaintNow() override;
    void playPop(const std::string& path) override;
    void pauseMs(int milliseconds) override;
    void beep() override;
    bool askOkCancel(const std::string& text, const std::string& title) override;
    void tellOk(const std::string& text, const std::string& title) override;
    void reseedFromClock() override;
    double randomUnit() override;
    std::string programFolder() const override;
    std::string userDataFolder() const override;
    std::string locateDataFile(const std::string& name) const override;

  private:
    void syncView();

    QPointer<QWidget> window_;
    std::function<void()> syncView_;
    SoundPlayer sound_;
    std::mt19937_64 random_;
};

}  // namespace zipglow
