#pragma once

#include <QWidget>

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

    BoardView* boardView() const { return board_; }
    CreditsWindow* creditsWindow() const { return credits_; }
    PictureButton* newGameButton() const { return newGame_; }
    PictureButton* resumeButton() const { return resume_; }
    PictureButton* creditsButton() const { return creditsButton_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    /// Runs one handler of the game, then shows what it left behind.
    template <typename Handler>
    void handle(Handler handler);

    Game& game_;
    PictureButton* menuPicture_ = nullptr;
    PictureButton* newGame_ = nullptr;
    PictureButton* resume_ = nullptr;
    PictureButton* creditsButton_ = nullptr;
    BoardView* board_ = nullptr;
    ScorePanelView* panel_ = nullptr;
    CreditsWindow* credits_ = nullptr;
};

}  // namespace zipglow
