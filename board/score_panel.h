#pragma once

#include <cstdint>
#include <string>

#include "game_state.h"
#include "palette.h"

namespace zipglow {

class PlatformServices;

/// The decimal text of a number on screen: one leading blank for zero and positive values, "-" otherwise.
std::string formatNumber(std::int32_t value);

/// What the score panel shows; the panel view paints these, the rules write them.
struct ScorePanel {
    std::string highScoreText = "0";
    std::string stageText = "0";
    std::string stageTargetText = "0";
    std::string scoreText = "0";
    Rgb scoreColour = rgb(255, 255, 255);
    /// The Stage Clear indicator; shown when the window is created.
    bool stageClearShown = true;
};

/// Brings the panel up to date from the game: recomputes the target, writes the four numbers, and shows
/// the Stage Clear indicator with one beep when the score first reaches the target (hides it silently
/// when the score falls below). Draws nothing itself.
void refreshScore(GameState& game, ScorePanel& panel, PlatformServices& platform);

}  // namespace zipglow
