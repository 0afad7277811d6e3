#pragma once

#include <QWidget>

#include <deque>
#include <functional>

namespace zipglow {

class BoardView;
class CreditsWindow;
class Game;
class PictureButton;
class ScorePanelView;

/// The main window: the menu pictures, the board and the score panel, all painted from the game.
/// Each event goes to the game, and the window shows the result once the handler has returned; one handler
/// runs at a time.
class FrmZipGlow : public QWidget {
  public:
    explicit FrmZipGlow(Game& game);
    ~FrmZipGlow() override;

    /// Copies the game's screen, numbers and board into the controls and marks the board for drawing.
    void syncFromModel();

    /// Brings the window, and a message box open over it, to the front, as when the player starts the
    /// game again while it runs.
    void bringToFront();

    BoardView* Pgame() const { return Pgame_; }
    CreditsWindow* FHelp() const { return FHelp_; }
    PictureButton* btNewGame() const { return btNewGame_; }
    PictureButton* btResume() const { return btResume_; }
    PictureButton* btList() const { return btList_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    /// Runs one handler of the game, then shows what it left behind. The window keeps answering the window
    /// system while a handler runs, so an event may arrive in the middle of one: its handler is held and
    /// runs, in order, once the running one has returned.
    void handle(const std::function<void()>& handler);
    void deliverHeld();

    Game& game_;
    PictureButton* imgMenu_ = nullptr;
    PictureButton* btNewGame_ = nullptr;
    PictureButton* btResume_ = nullptr;
    PictureButton* btList_ = nullptr;
    BoardView* Pgame_ = nullptr;
    ScorePanelView* pGame2_ = nullptr;
    CreditsWindow* FHelp_ = nullptr;
    bool busy_ = false;
    bool delivering_ = false;
    std::deque<std::function<void()>> held_;
};

}  // namespace zipglow
