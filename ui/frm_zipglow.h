// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "flow/hint_finder.h"
#include "flow/input_queue.h"
#include "flow/keyboard_focus.h"
#include "key_repeat.h"

namespace zipglow {

class BoardView;
class CreditsWindow;
class FocusRing;
class Game;
class PictureButton;
class PictureDecoder;
class ScorePanelView;
class StageNoticeView;

/// The main window: the menu pictures, the board and the score panel, all painted from the game.
/// Each click and key goes to the game, and the window shows the result once the handler has returned; one
/// handler runs at a time.
/// Carries out its part of the game's rules of time, stated once in docs/architecture.md.
class FrmZipGlow : public QWidget {
    Q_OBJECT

  public:
    /// The size of the window's inside, fixed, before any scaling.
    static constexpr QSize kClientSize{330, 453};

    explicit FrmZipGlow(Game& game);
    ~FrmZipGlow() override;

    /// Copies the game's screen, numbers and board, and the keyboard focus mark, into the controls and
    /// marks the board for drawing.
    void syncFromModel();

    const KeyboardFocus& keyboardFocus() const { return focus_; }
    /// Brings the window, and a message box open over it, to the front, as when the player starts the
    /// game again while it runs.
    void bringToFront();
    /// `onActivity` runs whenever pops may soon follow: the game screen comes up, or the player moves the
    /// mouse over the board, clicks or presses a key while it is up.
    void onBoardActivity(std::function<void()> onActivity);
    /// `onLeft` runs when the game screen goes away.
    void onBoardLeft(std::function<void()> onLeft);

    BoardView* Pgame() const { return Pgame_; }
    CreditsWindow* FHelp() const { return FHelp_.get(); }
    PictureButton* imgMenu() const { return imgMenu_; }
    PictureButton* btNewGame() const { return btNewGame_; }
    PictureButton* btResume() const { return btResume_; }
    PictureButton* btList() const { return btList_; }
    StageNoticeView* stageNotice() const { return notice_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// Keys anywhere in the window, mouse presses that hide the focus mark, the player's activity at the
    /// board, and close requests that arrive while a handler runs.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// Runs one handler of the game through the input queue, then shows what it left behind.
    void handle(InputKind kind, std::function<void()> handler);
    /// Shows what a handler left behind: the focus settled, the controls, Qt's keyboard focus.
    void showHandled();
    /// The menu picture, the focus ring and the three buttons, with their pictures decoded ahead.
    void buildMenu();
    /// Connects the clicks on the buttons and the board, and watches the controls for keys and presses.
    void connectInput();
    /// Gives Qt's keyboard focus to the control that has the game's, so that assistive technology
    /// follows it, and tells it about the focused cell.
    void followFocus();
    PictureButton* menuButton(MenuButton button) const;
    /// Names and describes the controls for assistive technology.
    void nameControls();
    /// Marks the group a click would pop: the one under the keyboard's frame while it shows, otherwise the
    /// one under the pointer; none while a handler runs, on the menu, or over a lone cell.
    void refreshMarks();
    /// Starts the hint's search of the board, on the game screen only; its answer comes back in takeHint.
    void askHint();
    /// On the event thread, when the hint's answer waits: marks the suggested group, unless a handler runs.
    void takeHint();
    /// Shows or hides the score panel, building it the first time it is shown.
    void showScorePanel(bool shown);
    /// Opens or closes the credits window, building it the first time it opens.
    void showCredits(bool shown);

    Game& game_;
    KeyboardFocus focus_;
    // The menu's controls take their pictures from it when they are first drawn.
    std::unique_ptr<PictureDecoder> pictures_;
    PictureButton* imgMenu_ = nullptr;
    FocusRing* menuRing_ = nullptr;
    PictureButton* btNewGame_ = nullptr;
    PictureButton* btResume_ = nullptr;
    PictureButton* btList_ = nullptr;
    /// The three buttons in the order of MenuButton.
    std::array<PictureButton*, 3> menuButtons_{};
    BoardView* Pgame_ = nullptr;
    ScorePanelView* pGame2_ = nullptr;
    StageNoticeView* notice_ = nullptr;
    // A window of its own, so no parent widget deletes it.
    std::unique_ptr<CreditsWindow> FHelp_;
    std::function<void()> onBoardActivity_;
    std::function<void()> onBoardLeft_;
    bool boardShown_ = false;
    /// Where the pointer was last seen over the board, in board pixels.
    QPointF pointer_;
    bool pointerOnBoard_ = false;
    bool watchingCloseRequests_ = false;
    KeyRepeat keyRepeat_;
    InputQueue input_;
    std::unique_ptr<HintFinder> hint_;
};

}  // namespace zipglow
