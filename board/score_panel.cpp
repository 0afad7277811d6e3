#include "score_panel.h"

#include "platform/platform_services.h"
#include "scoring.h"

namespace zipglow {

std::string formatNumber(std::int32_t value) {
    return value >= 0 ? " " + std::to_string(value) : std::to_string(value);
}

void refreshScore(GameState& game, ScorePanel& panel, PlatformServices& platform) {
    game.stageTarget = getTargetScore(game.stage);
    panel.highScoreText = formatNumber(game.highScore);
    panel.stageText = formatNumber(game.stage);
    panel.scoreText = formatNumber(game.score);
    panel.stageTargetText = formatNumber(game.stageTarget);
    // The indicator's own shown state decides whether a beep is due, so it beeps once per crossing.
    if (game.score >= game.stageTarget && !panel.stageClearShown) {
        panel.stageClearShown = true;
        platform.beep();
    } else if (game.score < game.stageTarget && panel.stageClearShown) {
        panel.stageClearShown = false;
    }
}

}  // namespace zipglow
