// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <vector>

#include "fonts.h"

namespace zipglow::art {

/// The pictures with words on them in one language: the menu's three plates, the three buttons over
/// them and the edition tag under the title, each set in a family that has every glyph of its language.
struct PictureSet {
    /// Where the set goes under the output folder, named as the game's translation is; empty for the
    /// designed Simplified Chinese set, which lies in the folder itself.
    QString folder;
    std::array<Words, 3> plates;
    std::array<Words, 3> buttons;
    Words edition;
};

/// Every language's set, the designed one first.
std::vector<PictureSet> pictureSets();

}  // namespace zipglow::art
