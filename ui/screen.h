#pragma once

namespace zipglow {

/// Which controls of the main window are shown; the window view copies this, the play flow writes it.
struct Screen {
    bool menuPicture = true;     // imgMenu
    bool newGameButton = true;   // btNewGame
    bool resumeButton = true;    // btResume
    bool creditsButton = true;   // btList
    bool board = false;          // Pgame
    bool scorePanel = false;     // pGame2
    bool creditsWindow = false;  // FHelp

    bool operator==(const Screen&) const = default;
};

}  // namespace zipglow
