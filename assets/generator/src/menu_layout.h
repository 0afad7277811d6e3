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

/// Every menu button is this size in the frame; the button pictures are stretched to it too.
inline constexpr QSizeF kButtonSize(192, 57);
inline constexpr std::array<QPointF, 3> kButtonOrigins = {QPointF(64, 168), QPointF(64, 232),
                                                          QPointF(64, 296)};

/// The title artwork keeps to the upper two fifths of the frame.
inline constexpr qreal kTitleBottom = kMenuFrame.height() * 2 / 5;

inline QRectF buttonRect(int index) {
    return {kButtonOrigins[static_cast<size_t>(index)], kButtonSize};
}

}  // namespace zipglow::art
