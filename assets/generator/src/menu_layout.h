// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <array>

namespace zipglow::art {

/// The game stretches the menu picture over a 330 × 387 frame and lays its three buttons over it there.
/// The menu is drawn in those frame units, so its plates land exactly under the buttons whatever size the
/// picture itself has.
inline constexpr QSizeF kMenuFrame(330, 387);
inline constexpr QSize kMenuPicture(504, 720);

/// Where the three menu buttons lie in the frame; the button pictures are stretched to these boxes, so each
/// plate is drawn to its own button's width (New Game is a pixel narrower than the other two).
inline constexpr std::array<QRectF, 3> kButtonBoxes = {QRectF(64, 168, 191, 57), QRectF(64, 232, 193, 57),
                                                       QRectF(64, 296, 193, 57)};

/// The title artwork keeps to the upper two fifths of the frame.
inline constexpr qreal kTitleBottom = kMenuFrame.height() * 2 / 5;

inline QRectF buttonRect(int index) {
    return kButtonBoxes[static_cast<size_t>(index)];
}

}  // namespace zipglow::art
