// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

namespace zipglow {

/// The three buttons of the menu, named after their controls.
enum class MenuButton { btNewGame, btResume, btList };

/// The menu's buttons from top to bottom.
inline constexpr std::array<MenuButton, 3> kMenuButtons = {MenuButton::btNewGame, MenuButton::btResume,
                                                           MenuButton::btList};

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
    /// Whether the control of `button` is shown.
    bool shows(MenuButton button) const;
};

inline bool Screen::shows(MenuButton button) const {
    // In the order of MenuButton.
    constexpr std::array<bool Screen::*, 3> kFields = {&Screen::btNewGame, &Screen::btResume,
                                                       &Screen::btList};
    return this->*kFields[static_cast<std::size_t>(button)];
}

}  // namespace zipglow
