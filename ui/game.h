#pragma once

#include "board/board.h"
#include "board/game_state.h"
#include "board/rules.h"
#include "board/score_panel.h"
#include "screen.h"

namespace zipglow {

class PlatformServices;
class SaveSlot;

/// The whole game behind the main window: the board, the numbers, the score panel and which screen is
/// up, and every handler of the window's events. It knows no widget; the window paints from it.
class Game {
  public:
    /// The game reads its save from `store` at start-up and writes it there at a confirmed quit.
    Game(PlatformServices& platform, SaveSlot& store);

    const Board& board() const { return board_; }
    const GameState& state() const { return state_; }
    const ScorePanel& panel() const { return panel_; }
    const Screen& screen() const { return screen_; }
    /// For tests and tools that set up a particular game; the play flow changes it only in its handlers.
    Board& board() { return board_; }
    GameState& state() { return state_; }

    /// The window's load: finds the pop sound, creates the cells, restores the saved game (or deals a
    /// fresh board when there is none to read) and shows the menu.
    void startUp();

    /// A click on a visible cell: clears its group, lets the board settle, and ends the stage when no
    /// move is left. Runs to the end, animations and pauses included, before returning.
    void clickCell(int index);
    void clickNewGame();
    void clickResume();
    void clickCredits();
    /// The credits window was closed by its own close button.
    void creditsClosed() { screen_.FHelp = false; }
    /// How many cells a click on `index` would clear now: 0 for a hidden cell or one that is alone.
    int cellsClearedBy(int index) const;

    /// A close request for the main window: from the game screen, back to the menu; from the menu, after a
    /// confirmation and a farewell, the game is saved. True when the program should end now.
    bool requestClose();

  private:
    void initMenu();
    void initGame();
    void gameOver();
    void nextStage();
    /// Restores the saved game, or deals a fresh board when there is none to read.
    void loadGame();
    /// Writes the save. When that fails the player is told where and why; true when the program may end.
    bool saveGame();
    void endStage();
    void flashScore(Rgb colour, int times, int milliseconds);

    PlatformServices& platform_;
    SaveSlot& store_;
    Board board_;
    GameState state_;
    ScorePanel panel_;
    Screen screen_;
    Rules rules_;
};

}  // namespace zipglow
