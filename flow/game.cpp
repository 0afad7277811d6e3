// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "board/platform_services.h"
#include "board/scoring.h"
#include "flow/save_failure_reason.h"
#include "save/leaderboard_keeper.h"
#include "save/save_format.h"
#include "save/save_slot.h"

namespace zipglow {
namespace {

constexpr const char* kPopSoundFile = "pop.wav";

constexpr const char* kDialogTitle = "Zipglow";
// The texts of the message boxes, shown in the player's language; %1 is the save's path and %2 the reason
// where a message has them.
constexpr SourceText kBackToMenuQuestion = ZIPGLOW_TRANSLATE_NOOP("Game", "返回菜单？游戏将被保存");
constexpr SourceText kQuitQuestion = ZIPGLOW_TRANSLATE_NOOP("Game", "确定退出？");
constexpr SourceText kNewGameQuestion = ZIPGLOW_TRANSLATE_NOOP("Game", "开始新游戏？当前游戏将会丢失");
constexpr SourceText kFarewell = ZIPGLOW_TRANSLATE_NOOP("Game", "感谢使用！by Mossfen");
constexpr SourceText kSaveFailedQuestion = ZIPGLOW_TRANSLATE_NOOP(
    "Game", "无法保存游戏：\n%1\n%2\n\n按“确定”不保存直接退出，按“取消”不退出，留在菜单。");
constexpr SourceText kAutosaveFailedNotice =
    ZIPGLOW_TRANSLATE_NOOP("Game", "无法自动保存游戏：\n%1\n%2\n\n可以继续游戏，之后会再次尝试保存。");
constexpr SourceText kUnreadableSaveNotice =
    ZIPGLOW_TRANSLATE_NOOP("Game", "存档无法读取（%2），已保留在：\n%1\n\n将开始新游戏。");
// Why a save that could be read is none.
constexpr SourceText kNotASave = ZIPGLOW_TRANSLATE_NOOP("Game", "内容不是本游戏的存档");
constexpr SourceText kUnreadableLeaderboardNotice =
    ZIPGLOW_TRANSLATE_NOOP("Game", "排行榜文件无法读取，已保留在：\n%1\n\n排行榜将重新开始。");

constexpr int kCountStepMs = 200;
// A hurried stage end flashes the score once, briefly.
constexpr int kHurriedFlashMs = 150;
constexpr int kWonNoticeMs = 2000;
constexpr int kLostNoticeMs = 4000;

/// Today's date in UTC, "YYYY-MM-DD", for a table kept without a clock of the desktop's own.
std::string utcDate() {
    const std::chrono::year_month_day day{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}
constexpr Rgb kWhite = rgb(255, 255, 255);
constexpr Rgb kLostFlash = rgb(255, 0, 0);
constexpr Rgb kWonFlash = rgb(255, 255, 0);

}  // namespace

Game::Game(PlatformServices& platform, SaveSlot& store)
    : platform_(platform), store_(store), rules_(board_, state_, panel_, platform) {}

void Game::startUp() {
    state_.popSound = platform_.dataFilePath(kPopSoundFile);
    board_.createCells();
    const SaveReadResult loaded = loadGame();
    if (state_.stage < 2) {
        state_.stage = 1;
    }
    state_.stageTarget = getTargetScore(state_.stage);
    highScoreRaised_ = state_.score > 0 && state_.score == state_.highScore;
    initMenu();
    // Otherwise the high score would simply be gone, without a word.
    if (loaded.status == SaveReadStatus::Unreadable) {
        const TextArgument why =
            loaded.readError.empty() ? TextArgument(kNotASave) : saveFailureReason(loaded.readError);
        platform_.tellOk({kUnreadableSaveNotice, {store_.unreadablePath(), why}}, kDialogTitle);
    }
    if (bestGames_ && bestGames_->load()) {
        platform_.tellOk({kUnreadableLeaderboardNotice, {bestGames_->unreadablePath()}}, kDialogTitle);
    }
}

void Game::keepBestGames(LeaderboardKeeper& table, std::function<std::string()> today) {
    bestGames_ = &table;
    today_ = std::move(today);
}

void Game::enterBestGames(const GameState& game) {
    lastGameEntered_ = false;
    if (!bestGames_) {
        return;
    }
    const std::optional<int> place =
        bestGames_->enter({game.score, game.stage, today_ ? today_() : utcDate()});
    lastGameEntered_ = place.has_value();
    if (place) {
        latestPlace_ = *place;
    }
}

SaveReadResult Game::loadGame() {
    const SaveReadResult saved = store_.load();
    if (saved.status == SaveReadStatus::Read) {
        applySave(saved.game, state_, board_);
        return saved;
    }
    // Nothing to read (an unreadable save has been kept aside): deal while the stage is still what it
    // was, then start the player afresh.
    rules_.newGame();
    state_.highScore = 0;
    state_.stage = 1;
    state_.score = 0;
    return saved;
}

bool Game::saveGame() {
    const std::optional<std::string> failure = store_.write(saveText(state_, board_));
    autosaveFailureTold_ = failure.has_value();
    if (!failure) {
        return true;
    }
    // Never lose the game in silence: say where and why, and let the player stay (the close is
    // cancelled) or leave without saving.
    return platform_.askOkCancel({kSaveFailedQuestion, {store_.writePath(), saveFailureReason(*failure)}},
                                 kDialogTitle);
}

void Game::saveSettled() {
    store_.autosave(saveText(state_, board_));
    if (!store_.autosaveFailure()) {
        autosaveFailureTold_ = false;
    }
}

void Game::tellAutosaveFailure() {
    tellSaveFailure(store_.autosaveFailure());
}

void Game::tellSaveFailure(const std::optional<std::string>& failure) {
    if (!failure) {
        autosaveFailureTold_ = false;
        return;
    }
    // Told between screens rather than in the middle of play, and once until saving works again.
    if (!autosaveFailureTold_) {
        autosaveFailureTold_ = true;
        platform_.tellOk({kAutosaveFailedNotice, {store_.writePath(), saveFailureReason(*failure)}},
                         kDialogTitle);
    }
}

void Game::saveLeavingBoard() {
    // The player who leaves the board may quit next: whether this save worked is told now, not what an
    // earlier autosave came to, nor only at a later screen.
    tellSaveFailure(store_.write(saveText(state_, board_)));
}

void Game::initMenu() {
    screen_.Pgame = false;
    screen_.pGame2 = false;
    screen_.btNewGame = true;
    screen_.btList = true;
    screen_.btResume = !(rules_.isStageOver() && state_.score < getTargetScore(state_.stage));
    screen_.imgMenu = true;
}

void Game::initGame() {
    panel_.LstageClear = false;
    screen_.Pgame = true;
    screen_.pGame2 = true;
    screen_.btNewGame = false;
    screen_.btList = false;
    screen_.btResume = false;
    screen_.imgMenu = false;
    refreshScore(state_, panel_, platform_);
    platform_.repaintNow();
}

void Game::gameOver() {
    initMenu();
    screen_.btResume = false;
}

void Game::nextStage() {
    bursts_.clear();
    state_.stage = saturatingAdd(state_.stage, 1);
    initGame();
    rules_.newGame();
}

bool Game::playedGameOffered() const {
    // Every clear scores, and no stage after the first is reached without points: a game at stage 1 with
    // no points is a deal nobody has played yet, and nothing is lost with it.
    return screen_.btResume && (state_.score != 0 || state_.stage > 1);
}

void Game::clickNewGame() {
    // The game is saved as it is played, so a slip on New Game would end it for good.
    if (playedGameOffered()) {
        if (!platform_.askOkCancel({kNewGameQuestion}, kDialogTitle)) {
            return;
        }
        enterBestGames(state_);
    }
    state_.score = 0;
    state_.stage = 1;
    state_.stageTarget = getTargetScore(1);
    history_.clear();
    highScoreRaised_ = false;
    bursts_.clear();
    initGame();
    rules_.newGame();
    ++newGames_;
    saveSettled();
    tellAutosaveFailure();
}

void Game::clickResume() {
    initGame();
    // initGame's refresh has already raised the indicator again, with its one beep; this second refresh
    // finds nothing left to change, so Continue never beeps twice.
    refreshScore(state_, panel_, platform_);
    tellAutosaveFailure();
}

void Game::clickCredits() {
    screen_.FHelp = true;
    ++creditsAsked_;
}

void Game::clickMenuButton(MenuButton button) {
    // In the order of MenuButton.
    constexpr std::array<void (Game::*)(), 3> kClicks = {&Game::clickNewGame, &Game::clickResume,
                                                         &Game::clickCredits};
    (this->*kClicks[static_cast<std::size_t>(button)])();
}

void Game::clickCell(int index) {
    if (index < 0 || index >= kCellCount || !board_[index].visible || rules_.isAlone(index)) {
        return;
    }
    MoveHistory::Position before = position();
    const int stageEndsBefore = stageEnds_;
    const Rgb colour = board_[index].colour;
    const ClearBursts::Clock::time_point clearedAt = clock_();
    rules_.countScore(index);
    state_.lastGain = groupPoints(state_.count);
    // Before the fall, so that the bursts show while the board settles.
    bursts_.addClear(rules_.clearedCells(), colour, state_.lastGain, clearedAt);
    state_.score = saturatingAdd(state_.score, state_.lastGain);
    if (state_.score > state_.highScore) {
        state_.highScore = state_.score;
        highScoreRaised_ = true;
    }
    refreshScore(state_, panel_, platform_);
    rules_.dropBlock();
    if (rules_.isStageOver()) {
        endStage();
    }
    // A move that ended the stage cannot be taken back: its board is counted away.
    if (stageEnds_ == stageEndsBefore) {
        history_.played(std::move(before));
    }
    if (!screen_.Pgame) {  // the stage was lost: back at the menu
        saveLeavingBoard();
    } else {
        saveSettled();
    }
}

int Game::cellsClearedBy(int index) const {
    if (index < 0 || index >= kCellCount || !board_[index].visible || rules_.isAlone(index)) {
        return 0;
    }
    return rules_.groupSize(index);
}

GroupPreview Game::previewAt(int index) const {
    if (cellsClearedBy(index) == 0) {
        return {};
    }
    GroupPreview preview{rules_.groupCells(index), 0};
    preview.points = groupPoints(static_cast<std::int32_t>(preview.cells.size()));
    return preview;
}

void Game::endStage() {
    history_.clear();
    stageResult_ = stageResult();
    stageLossEntered_ = false;
    stageEndingStage_ = state_.stage;
    const auto [remaining, hurried] = countLeftovers();
    state_.score = saturatingAdd(state_.score, getBonus(remaining));
    // The bonus counts towards the high score too, even when the stage is lost or the player quits now;
    // the panel shows it at once, so that it never reads below the score beside it.
    if (state_.score > state_.highScore) {
        state_.highScore = state_.score;
        highScoreRaised_ = true;
        panel_.LHighScore = formatNumber(state_.highScore);
    }
    platform_.repaintNow();
    panel_.LScore = formatNumber(state_.score);
    const bool won = state_.score >= state_.stageTarget;
    if (hurried) {
        flashScore(won ? kWonFlash : kLostFlash, 1, kHurriedFlashMs);
    } else if (won) {
        flashScore(kWonFlash, 7, 100);
    } else {
        flashScore(kLostFlash, 3, 500);
    }
    if (!won && !stageLossEntered_) {
        enterBestGames(state_);
        stageLossEntered_ = true;
    }
    showNotice({won, state_.stage, getBonus(remaining), state_.score,
                highScoreRaised_ && state_.score == state_.highScore,
                !won && lastGameEntered_ ? latestPlace_ : 0});
    if (won) {
        platform_.repaintNow();
        nextStage();
    } else {
        gameOver();
    }
    stageResult_.reset();
    ++stageEnds_;
}

std::pair<int, bool> Game::countLeftovers() {
    std::vector<int> left;
    for (int index = 0; index < kCellCount; ++index) {
        if (board_[index].visible) {
            left.push_back(index);
        }
    }
    const int total = static_cast<int>(left.size());
    for (int counted = 1; counted <= total; ++counted) {
        platform_.playPop(state_.popSound, 0);
        board_[left[static_cast<std::size_t>(counted - 1)]].visible = false;  // the colour stays
        panel_.LScore = formatNumber(state_.score) + "+" + formatNumber(getBonus(counted));
        platform_.repaintNow();
        if (platform_.pauseUntilInput(kCountStepMs)) {
            if (counted < total) {
                platform_.playPop(state_.popSound, 0);
                for (std::size_t rest = static_cast<std::size_t>(counted); rest < left.size(); ++rest) {
                    board_[left[rest]].visible = false;
                }
                panel_.LScore = formatNumber(state_.score) + "+" + formatNumber(getBonus(total));
                platform_.repaintNow();
            }
            return {total, true};
        }
    }
    return {total, false};
}

GameState Game::stageResult() const {
    int remaining = 0;
    for (int index = 0; index < kCellCount; ++index) {
        remaining += board_[index].visible ? 1 : 0;
    }
    GameState result = state_;
    result.score = saturatingAdd(state_.score, getBonus(remaining));
    result.highScore = std::max(result.highScore, result.score);
    if (result.score >= state_.stageTarget) {
        result.stage = saturatingAdd(state_.stage, 1);
    }
    return result;
}

void Game::saveForSessionEnd() {
    if (!stageResult_) {
        return;
    }
    if (stageResult_->stage == stageEndingStage_) {
        // Lost: the counting hides cells but keeps their colours, so the board is the one the game leaves;
        // and the game ends here, so it takes its place among the best games as it would have at the end.
        store_.autosave(saveText(*stageResult_, board_));
        if (!stageLossEntered_) {
            enterBestGames(*stageResult_);
            stageLossEntered_ = true;
        }
        return;
    }
    // Won: the next stage's board is dealt here, in one go, as its deal would have dealt it.
    Board next = board_;
    for (int index = 0; index < kCellCount; ++index) {
        next.setBlockColor(index, rules_.dealtColour());
    }
    store_.autosave(saveText(*stageResult_, next));
}

bool Game::flashScore(Rgb colour, int times, int milliseconds) {
    bool stopped = false;
    for (int flash = 0; flash < times && !stopped; ++flash) {
        panel_.LScoreColour = colour;
        platform_.repaintNow();
        stopped = platform_.pauseUntilInput(milliseconds);
        panel_.LScoreColour = kWhite;
        platform_.repaintNow();
        stopped = stopped || platform_.pauseUntilInput(milliseconds);
    }
    return stopped;
}

void Game::showNotice(StageEndNotice notice) {
    const int milliseconds = notice.won ? kWonNoticeMs : kLostNoticeMs;
    notice_ = notice;
    platform_.repaintNow();
    platform_.pauseUntilInput(milliseconds);
    notice_.reset();
    platform_.repaintNow();
}

MoveHistory::Position Game::position() const {
    return {board_, state_.score, state_.highScore};
}

void Game::moveTo(MoveHistory::Position position) {
    bursts_.clear();
    board_ = std::move(position.board);
    state_.score = position.score;
    state_.highScore = position.highScore;
    refreshScore(state_, panel_, platform_);
    platform_.repaintNow();
    saveSettled();
}

void Game::undoMove() {
    if (canUndo()) {
        moveTo(history_.undo(position()));
    }
}

void Game::redoMove() {
    if (canRedo()) {
        moveTo(history_.redo(position()));
    }
}

bool Game::requestClose() {
    if (screen_.Pgame) {
        if (platform_.askOkCancel({kBackToMenuQuestion}, kDialogTitle)) {
            initMenu();
            saveLeavingBoard();
        }
        return false;
    }
    if (!platform_.askOkCancel({kQuitQuestion}, kDialogTitle)) {
        return false;
    }
    screen_.FHelp = false;
    // Saved before the goodbye: a player who is told the game could not be saved may still stay.
    if (!saveGame()) {
        return false;
    }
    platform_.tellOk({kFarewell}, kDialogTitle);
    return true;
}

}  // namespace zipglow
