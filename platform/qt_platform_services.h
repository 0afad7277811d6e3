// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <random>

#include "board/platform_services.h"
#include "frame_pacer.h"
#include "pacing_clock.h"
#include "sound/sound_player.h"

namespace zipglow {

/// The platform services on Qt 6: paced repaints of one top-level window, sound on its own thread,
/// plain message boxes, and a standard-library random generator.
/// Carries out its part of the game's rules of time, stated once in docs/architecture.md.
class QtPlatformServices : public PlatformServices {
  public:
    /// Shows a modal box over `parent`, titled `title`, holding `text` in the player's language and
    /// `buttons`, and no icon; true when OK was chosen.
    using ShowMessage = std::function<bool(QWidget* parent, const PlayerText& text, const std::string& title,
                                           QMessageBox::StandardButtons buttons)>;
    /// Holds the caller for `milliseconds`, serving the window system but handling no input.
    using Hold = std::function<void(int milliseconds)>;
    /// Holds the caller in the same way, up to `milliseconds`, until the player clicks or presses a key,
    /// which goes no further; true when the player did.
    using HoldUntilInput = std::function<bool(int milliseconds)>;

    /// Paces repaints on the system's steady clock.
    QtPlatformServices();
    /// Paces repaints on `clock`, which must outlive this object.
    explicit QtPlatformServices(PacingClock& clock);
    /// The same, with the message boxes shown by `showMessage` and the pauses held by `hold` (tests answer
    /// and wait from a script; the animation is still flushed before each). Pauses the player may end are
    /// held by `hold` too, and never ended, unless `setHoldUntilInput` says otherwise.
    QtPlatformServices(PacingClock& clock, ShowMessage showMessage, Hold hold);
    ~QtPlatformServices() override;
    QtPlatformServices(const QtPlatformServices&) = delete;
    QtPlatformServices& operator=(const QtPlatformServices&) = delete;

    /// The window that `repaintNow` redraws. `syncView` runs first, so the widgets copy the model
    /// (and mark themselves dirty) before the window is drawn; it also runs before every message box.
    /// From here on, whenever the event loop is about to wait, the animation in progress is flushed.
    void setWindow(QWidget* window, std::function<void()> syncView);

    /// One step of an animation, standing for a fixed slice of time (0.2 ms). While the window is on
    /// screen the first step is drawn at once and then at most one per display frame, waiting when ahead
    /// of the schedule; every change is on screen by the next frame, or by `flush`. Off screen it does
    /// nothing. Never runs the event loop, so no input is handled.
    void repaintNow() override;
    /// Ends the current animation, drawing its last step now if that is not on screen yet.
    void flush();

    /// Flushes the animation, then pauses, serving the window system meanwhile but handling no input.
    void pauseMs(int milliseconds) override;
    /// Flushes the animation, then pauses until a click or key, which goes no further, or the time is up.
    bool pauseUntilInput(int milliseconds) override;
    /// Holds the pauses that the player may end with `hold` from now on.
    void setHoldUntilInput(HoldUntilInput hold) { holdUntilInput_ = std::move(hold); }
    void playPop(const std::string& path, int delayMs) override;
    /// The player is at the board, so a pop of `path` may come at any moment: the sound is loaded and the
    /// audio device opened in the background, unless they are already, and the device held open until
    /// `letSoundRest`, or until the program's windows lose the focus (it is held again when they get it
    /// back).
    void keepSoundReady(const std::string& path);
    /// The player has left the board: the device closes after a quiet spell.
    void letSoundRest();
    /// The player's sound switch: while off, pops are dropped and no device is opened (one open closes
    /// after its quiet spell).
    void setSoundOn(bool on);
    /// Why the game is silent although the switch is on, in the system's words; empty while it is not.
    std::string soundTrouble() const;
    /// `onChange` runs on the event thread whenever soundTrouble() changes.
    void onSoundTroubleChange(std::function<void()> onChange);
    void beep() override;
    /// Both flush the animation before the box opens.
    bool askOkCancel(const PlayerText& text, const std::string& title) override;
    void tellOk(const PlayerText& text, const std::string& title) override;
    void reseedFromClock() override;
    double randomUnit() override;
    std::string programFolder() const override;
    std::string userDataFolder() const override;
    std::string dataFilePath(const std::string& name) const override;

  private:
    void syncView();
    void drawWindow();
    void flushWhenIdle();
    bool windowOnScreen() const;
    FramePacer::Duration frameInterval() const;
    void followActivation(Qt::ApplicationState state);

    SteadyPacingClock steadyClock_;
    FramePacer pacer_;
    QMetaObject::Connection idleFlush_;
    bool drawLater_ = false;
    QPointer<QWidget> window_;
    std::function<void()> syncView_;
    ShowMessage showMessage_;
    Hold hold_;
    HoldUntilInput holdUntilInput_;
    SoundPlayer sound_;
    std::string soundPath_;
    bool atBoard_ = false;
    bool soundOn_ = true;
    QMetaObject::Connection activation_;
    std::mt19937_64 random_;
};

}  // namespace zipglow
