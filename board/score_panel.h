// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "game_state.h"
#include "palette.h"

namespace zipglow {

class PlatformServices;

/// The decimal text of a number on screen: one leading blank for zero and positive values, "-" otherwise.
std::string formatNumber(std::int32_t value);

/// What the score panel shows; the panel view paints these, the rules write them. Each field is named
/// after its label, as listed with the window's Screen: the text of the number it shows, or whether it is
/// shown.
struct ScorePanel {
    std::string LHighScore = "0";
    std::string LStage = "0";
    std::string LStageTarget = "0";
    std::string LScore = "0";
    /// The colour of `LScore`'s text, which flashes at the end of a stage.
    Rgb LScoreColour = rgb(255, 255, 255);
    /// The Stage Clear indicator; shown when the window is created.
    bool LstageClear = true;
};

/// Brings the panel up to date from the game: recomputes the target, writes the four numbers, and shows
/// the Stage Clear indicator with one beep when the score first reaches the target (hides it silently
/// when the score falls below). Draws nothing itself.
void refreshScore(GameState& game, ScorePanel& panel, PlatformServices& platform);

}  // namespace zipglow
