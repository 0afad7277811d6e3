// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu_picture.h"

#include <QPainter>

#include <algorithm>

#include "menu_layout.h"
#include "plate.h"
#include "title_art.h"

namespace zipglow::art {

qreal menuCaptionSize(const std::array<Words, 3>& plates, const std::array<Words, 3>& buttons) {
    qreal size = captionSize(buttonRect(0), plates[0]);
    for (int index = 0; index < 3; ++index) {
        const auto at = static_cast<size_t>(index);
        size = std::min(
            {size, captionSize(buttonRect(index), plates[at]), captionSize(buttonRect(index), buttons[at])});
    }
    return size;
}

QImage drawMenu(const std::array<Words, 3>& captions, qreal captionSize, const Words& edition) {
    QImage image(kMenuPicture, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Draw in the frame the game shows the picture in: the stretch then cancels out on screen.
    painter.scale(kMenuPicture.width() / kMenuFrame.width(), kMenuPicture.height() / kMenuFrame.height());
    paintTitleArt(painter, edition);
    paintPlate(painter, buttonRect(0), captions[0], captionSize, PlateStyle::Lit);
    // The Continue button is hidden when there is no saved game; this dull plate shows through then.
    paintPlate(painter, buttonRect(1), captions[1], captionSize, PlateStyle::Dull);
    paintPlate(painter, buttonRect(2), captions[2], captionSize, PlateStyle::Lit);
    return image;
}

}  // namespace zipglow::art
