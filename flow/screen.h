// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zipglow {

/// Which controls of the main window are shown; the window view copies this, the play flow writes it.
///
/// The controls keep one name everywhere: the fields here, the score panel's fields and the window's
/// members are each named after the control they stand for. `imgMenu` is the menu picture, `btNewGame`,
/// `btResume` and `btList` the New Game, Continue and credits buttons, `Pgame` the board, `pGame2` the
/// score panel, `FHelp` the credits window; on the panel, `LHighScore`, `LStage`, `LStageTarget` and
/// `LScore` are the four numbers and `LstageClear` the Stage Clear indicator. Here a field is true while
/// its control is shown.
struct Screen {
    bool imgMenu = true;
    bool btNewGame = true;
    bool btResume = true;
    bool btList = true;
    bool Pgame = false;
    bool pGame2 = false;
    bool FHelp = false;

    bool operator==(const Screen&) const = default;
};

}  // namespace zipglow
