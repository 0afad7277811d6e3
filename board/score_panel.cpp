// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_panel.h"

#include "board/platform_services.h"
#include "scoring.h"

namespace zipglow {

std::string formatNumber(std::int32_t value) {
    // Inserted rather than written as " " + text, which GCC 12's optimiser takes for an overlapping copy and
    // warns about (-Wrestrict) in Release builds.
    std::string text = std::to_string(value);
    if (value >= 0) {
        text.insert(text.begin(), ' ');
    }
    return text;
}

void refreshScore(GameState& game, ScorePanel& panel, PlatformServices& platform) {
    game.stageTarget = getTargetScore(game.stage);
    panel.LHighScore = formatNumber(game.highScore);
    panel.LStage = formatNumber(game.stage);
    panel.LScore = formatNumber(game.score);
    panel.LStageTarget = formatNumber(game.stageTarget);
    // The indicator's own shown state decides whether a beep is due, so it beeps once per crossing.
    if (game.score >= game.stageTarget && !panel.LstageClear) {
        panel.LstageClear = true;
        platform.beep();
    } else if (game.score < game.stageTarget && panel.LstageClear) {
        panel.LstageClear = false;
    }
}

}  // namespace zipglow
