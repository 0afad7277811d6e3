// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <array>

#include "fonts.h"

namespace zipglow::art {

/// The one size, in menu frame units, for every caption of the menu's `plates` and of the `buttons` laid
/// over them: the smallest that any of them needs on its plate, so that no word looks smaller than its
/// neighbours, whichever plates and buttons are showing.
qreal menuCaptionSize(const std::array<Words, 3>& plates, const std::array<Words, 3>& buttons);

/// The main menu backdrop at kMenuPicture pixels: title artwork above, three plates below that sit under
/// the game's buttons once it stretches the picture to kMenuFrame, captioned from top to bottom at
/// `captionSize`, and `edition` on the tag under the title.
QImage drawMenu(const std::array<Words, 3>& captions, qreal captionSize, const Words& edition);

}  // namespace zipglow::art
