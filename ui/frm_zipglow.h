// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "board_controls.h"
#include "design_layout.h"
#include "flow/hint_finder.h"
#include "flow/input_queue.h"
#include "flow/keyboard_focus.h"
#include "held_key_guard.h"
#include "key_repeat.h"
#include "menu_controls.h"

namespace zipglow {

class BoardView;
class CreditsWindow;
class FocusRing;
class Game;
class IconButton;
class LeaderboardKeeper;
class LeaderboardWindow;
class PictureButton;
class RulesWindow;
class SettingsKeeper;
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
    /// The designed size of the window's inside, before any scaling: the smallest it can be made. The whole
    /// picture grows with the window, keeping its proportions, centred on black.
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

    /// The player's settings: the window takes its size, the sound switch and the colour marks from them,
    /// and writes the player's changes back. Must outlive the window.
    void keepSettings(SettingsKeeper& settings);
    /// `onSound` runs with the switch's new state whenever the player turns the sound on or off.
    void onSoundSwitch(std::function<void(bool on)> onSound);
    /// Shows on the sound switches why no sound can be played (empty: it can).
    void showSoundTrouble(const QString& reason);
    /// The table of best games the leaderboard window shows; must outlive the window.
    void keepBestGames(const LeaderboardKeeper& table);

    /// The player's own controls beyond the three designed buttons, each also reached by its key: M, F1,
    /// F2, F3, F11.
    void switchSound();
    void openRules();
    void openBestGames();
    void switchColourMarks();
    void switchFullScreen();

    BoardView* Pgame() const { return Pgame_; }
    CreditsWindow* FHelp() const;
    RulesWindow* rulesWindow() const;
    LeaderboardWindow* bestGamesWindow() const;
    /// The strip of small picture buttons at the right of the score panel; other controls of the game
    /// screen are added to it.
    BoardControls& boardControls() { return boardControls_; }
    /// Lays every control out at its designed place, scaled with the window.
    DesignLayout& layout() { return layout_; }
    IconButton* btSound() const { return btSound_; }
    IconButton* btHint() const { return btHint_; }
    IconButton* btUndo() const { return btUndo_; }
    IconButton* btRedo() const { return btRedo_; }
    IconButton* btMenuSound() const { return btMenuSound_; }
    IconButton* btBestGames() const { return btBestGames_; }
    IconButton* btRules() const { return btRules_; }
    IconButton* btMarks() const { return btMarks_; }
    PictureButton* imgMenu() const { return imgMenu_; }
    PictureButton* btNewGame() const { return btNewGame_; }
    PictureButton* btResume() const { return btResume_; }
    PictureButton* btList() const { return btList_; }
    StageNoticeView* stageNotice() const { return notice_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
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
    /// Opens or closes the credits window, building it as it opens.
    void showCredits(bool shown);
    /// The small picture buttons of the menu and of the board, and what they do.
    void buildControls();
    /// The keys of the player's own controls; true when `key` was one.
    bool pressControlKey(const QKeyEvent& key);
    /// Shows the sound switches as the settings and the sound device have them.
    void showSoundState();
    /// Greys the Undo and Redo buttons while there is no move to take back or to play again.
    void showHistoryButtons();
    /// Shows the colour marks on the board, or not, and the switch as it is.
    void showColourMarks(bool on);
    /// Writes the window's size and state into the settings.
    void rememberWindow();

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
    // Windows of their own, each deleted as it closes.
    QPointer<CreditsWindow> FHelp_;
    QPointer<RulesWindow> rules_;
    QPointer<LeaderboardWindow> bestGamesWindow_;
    DesignLayout layout_{kClientSize};
    BoardControls boardControls_{*this, layout_};
    MenuControls menuControls_{*this, layout_};
    IconButton* btSound_ = nullptr;
    IconButton* btHint_ = nullptr;
    IconButton* btUndo_ = nullptr;
    IconButton* btRedo_ = nullptr;
    IconButton* btMenuSound_ = nullptr;
    IconButton* btBestGames_ = nullptr;
    IconButton* btRules_ = nullptr;
    IconButton* btMarks_ = nullptr;
    SettingsKeeper* settings_ = nullptr;
    const LeaderboardKeeper* bestGames_ = nullptr;
    std::function<void(bool)> onSoundSwitch_;
    QString soundTrouble_;
    /// How often the credits had been asked for when the window last looked.
    int creditsAsked_ = 0;
    std::function<void()> onBoardActivity_;
    std::function<void()> onBoardLeft_;
    bool boardShown_ = false;
    /// Where the pointer was last seen over the board, in board pixels.
    QPointF pointer_;
    bool pointerOnBoard_ = false;
    bool watchingCloseRequests_ = false;
    KeyRepeat keyRepeat_;
    /// A held key answers no message box the game opens.
    HeldKeyGuard heldKeys_;
    InputQueue input_;
    std::unique_ptr<HintFinder> hint_;
};

}  // namespace zipglow
