#pragma once

#include <QWidget>

#include <memory>

namespace zipglow {

class BoardView;
class CreditsWindow;
class Game;
class PictureButton;
class ScorePanelView;

/// The main window: the menu pictures, the board and the score panel, all painted from the game.
/// Each event goes to the game, and the window shows the result once the handler has returned.
class FrmZipGlow : public QWidget {
    Q_OBJECT

  public:
    explicit FrmZipGlow(Game& game);
    ~FrmZipGlow() override;

    /// Copies the game's screen, numbers and board into the controls and marks the board for drawing.
    void syncFromModel();

    BoardView* Pgame() const { return Pgame_; }
    CreditsWindow* FHelp() const { return FHelp_.get(); }
    PictureButton* btNewGame() const { return btNewGame_; }
    PictureButton* btResume() const { return btResume_; }
    PictureButton* btList() const { return btList_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    /// Runs one handler of the game, then shows what it left behind.
    template <typename Handler>
    void handle(Handler handler);
    /// Shows or hides the score panel, building it the first time it is shown.
    void showScorePanel(bool shown);
    /// Opens or closes the credits window, building it the first time it opens.
    void showCredits(bool shown);

    Game& game_;
    PictureButton* imgMenu_ = nullptr;
    PictureButton* btNewGame_ = nullptr;
    PictureButton* btResume_ = nullptr;
    PictureButton* btList_ = nullptr;
    BoardView* Pgame_ = nullptr;
    ScorePanelView* pGame2_ = nullptr;
    // A window of its own, so no parent widget deletes it.
    std::unique_ptr<CreditsWindow> FHelp_;
};

}  // namespace zipglow
