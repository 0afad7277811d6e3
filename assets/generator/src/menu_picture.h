// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <array>

#include "fonts.h"

namespace zipglow::art {

/// The main menu backdrop at kMenuPicture pixels: title artwork above, three plates below that sit under
/// the game's buttons once it stretches the picture to kMenuFrame, captioned from top to bottom, and
/// `edition` on the tag under the title.
QImage drawMenu(const std::array<Words, 3>& captions, const Words& edition);

}  // namespace zipglow::art
