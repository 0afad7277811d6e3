// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "board/board.h"
#include "board/game_state.h"
#include "board/rules.h"
#include "board/score_panel.h"
#include "clear_bursts.h"
#include "group_preview.h"
#include "move_history.h"
#include "save/save_format.h"
#include "screen.h"
#include "stage_end_notice.h"

namespace zipglow {

class LeaderboardKeeper;
class PlatformServices;
class SaveSlot;

/// The whole game behind the main window: the board, the numbers, the score panel and which screen is
/// up, and every handler of the window's events. It knows no widget; the window paints from it.
/// Carries out its part of the game's rules of time, stated once in docs/architecture.md.
class Game {
  public:
    /// The game reads its save from `store` at start-up, saves it there whenever the board has settled
    /// after a change, and writes it at a confirmed quit.
    Game(PlatformServices& platform, SaveSlot& store);

    const Board& board() const { return board_; }
    const GameState& state() const { return state_; }
    const ScorePanel& panel() const { return panel_; }
    const Screen& screen() const { return screen_; }
    /// The notice at the end of a stage while it is shown; none otherwise.
    const std::optional<StageEndNotice>& stageEndNotice() const { return notice_; }
    /// The bursts and rising points the last clears left on the board, on the clock of `useClock`.
    const ClearBursts& bursts() const { return bursts_; }
    /// The clock the bursts are timed on: the steady clock unless a test gives another.
    void useClock(std::function<ClearBursts::Clock::time_point()> clock) { clock_ = std::move(clock); }
    /// For tests and tools that set up a particular game; the play flow changes it only in its handlers.
    Board& board() { return board_; }
    GameState& state() { return state_; }

    /// The table of best games, read at startUp(): a game enters it when it ends, lost at a stage's end or
    /// given up for New Game; `today` gives the date it ended, "YYYY-MM-DD". Both must outlive the game.
    void keepBestGames(LeaderboardKeeper& table, std::function<std::string()> today);
    /// The place from 1 of the game that entered the table last in this run, or 0.
    int latestPlace() const { return latestPlace_; }
    /// Whether the game that ended last made the table.
    bool lastGameEntered() const { return lastGameEntered_; }

    /// The window's load: finds the pop sound, creates the cells, restores the saved game (or deals a
    /// fresh board when there is none to read) and shows the menu. A save that could not be read is told
    /// to the player here, before the menu.
    void startUp();

    /// A click on a visible cell: clears its group, lets the board settle, and ends the stage when no
    /// move is left. Runs to the end, animations and pauses included, before returning. The game is
    /// saved once everything has settled, the next stage's board included.
    void clickCell(int index);
    /// New Game. When the menu offers a game to continue that has been played, the player is asked
    /// first: Cancel leaves everything as it was, the save included.
    void clickNewGame();
    void clickResume();
    void clickCredits();
    /// The click handler of `button`, one of the three above.
    void clickMenuButton(MenuButton button);
    /// How many times the credits have been asked for, so that a second press can bring them forward.
    int creditsAsked() const { return creditsAsked_; }
    /// The credits window was closed by its own close button.
    void creditsClosed() { screen_.FHelp = false; }
    /// How many cells a click on `index` would clear now: 0 for a hidden cell or one that is alone.
    int cellsClearedBy(int index) const;
    /// The group a click on `index` would pop now and its points; empty for a hidden or lone cell.
    GroupPreview previewAt(int index) const;

    /// Takes back the last move of the stage on the game screen: board, score and high score as they were
    /// before it, saved at once. Moves of an earlier stage, or of a game before New Game, are out of reach.
    void undoMove();
    /// Plays the last move taken back again, while no other move has been played since.
    void redoMove();
    bool canUndo() const { return screen_.Pgame && history_.canUndo(); }
    bool canRedo() const { return screen_.Pgame && history_.canRedo(); }

    /// A close request for the main window: from the game screen, back to the menu (and saved); from the
    /// menu, after a confirmation, the game is saved and then the farewell said; a save that fails is told
    /// first and lets the player stay. True when the program should end now.
    bool requestClose();

    /// The session is ending, and the save it leaves must be whole: during a stage end, the game as it
    /// will be once the stage has ended (bonus and high score counted, and the next stage dealt or the
    /// game lost) is handed to the save slot, since the stage end itself will not run to its end. Does
    /// nothing otherwise: the last settled game is already the slot's.
    void saveForSessionEnd();

    /// How many stages have ended, each counted once its next board (or the menu) is up.
    int stageEnds() const { return stageEnds_; }
    /// How many times the board before the player was replaced by another one: a stage ended, or New Game
    /// dealt. Input aimed at the board before that was aimed at a board that is gone.
    int boardChanges() const { return stageEnds_ + newGames_; }

  private:
    void initMenu();
    void initGame();
    void gameOver();
    /// Enters a game with these numbers into the table of best games.
    void enterBestGames(const GameState& game);
    void nextStage();
    /// Restores the saved game, or deals a fresh board when there is none to read; gives what reading came
    /// to.
    SaveReadResult loadGame();
    /// Writes the save. When that fails the player is told where and why; true when the program may end.
    bool saveGame();
    void saveSettled();
    void tellAutosaveFailure();
    /// Tells `failure` of a save, once until saving works again.
    void tellSaveFailure(const std::optional<std::string>& failure);
    /// Saves the game now, as the player leaves the board, and tells at once when that failed.
    void saveLeavingBoard();
    void endStage();
    /// Counts the cells left over away, one pop each, until the player hurries it: the rest then go at once
    /// with one pop. Returns how many were left and whether the count was hurried.
    std::pair<int, bool> countLeftovers();
    /// Flashes the score; a click or key stops it. True when one did.
    bool flashScore(Rgb colour, int times, int milliseconds);
    /// Shows `notice` over the board until the player dismisses it or its time is up.
    void showNotice(StageEndNotice notice);
    /// The numbers as they will be once the stage that ends now has ended.
    GameState stageResult() const;
    /// Whether New Game would throw away a game the player has played and could continue.
    bool playedGameOffered() const;
    MoveHistory::Position position() const;
    /// Puts the board and numbers at `position`, shows them and saves.
    void moveTo(MoveHistory::Position position);

    PlatformServices& platform_;
    SaveSlot& store_;
    Board board_;
    GameState state_;
    ScorePanel panel_;
    Screen screen_;
    Rules rules_;
    /// Whether the player already knows that saving as play goes on fails; a save that works again ends
    /// that, so a later failure is told anew.
    bool autosaveFailureTold_ = false;
    int stageEnds_ = 0;
    int newGames_ = 0;
    /// Whether the high score is this game's, raised since New Game (or the game continued holds it).
    bool highScoreRaised_ = false;
    std::optional<StageEndNotice> notice_;
    ClearBursts bursts_;
    std::function<ClearBursts::Clock::time_point()> clock_ = [] { return ClearBursts::Clock::now(); };
    /// While a stage ends: the numbers as they will be once it has ended, the next stage's included.
    std::optional<GameState> stageResult_;
    /// The stage that is ending.
    std::int32_t stageEndingStage_ = 0;
    /// Whether the game the ending stage loses is in the table of best games already.
    bool stageLossEntered_ = false;
    MoveHistory history_;
    int creditsAsked_ = 0;
    LeaderboardKeeper* bestGames_ = nullptr;
    std::function<std::string()> today_;
    int latestPlace_ = 0;
    bool lastGameEntered_ = false;
};

}  // namespace zipglow
