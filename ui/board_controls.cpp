// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_controls.h"

#include "design_layout.h"
#include "icon_button.h"

namespace zipglow {

BoardControls::BoardControls(QWidget& window, DesignLayout& layout) : window_(window), layout_(layout) {}

// Slots fill a column top to bottom before moving one column left. Slot 5 is column 1, row 1:
// right edge 325 - 28 = 297, top 4 + 28 = 32, giving QRect(273, 32, 24, 24).
QRect BoardControls::slotRect(int slot) {
    const int column = slot / kRows;
    const int row = slot % kRows;
    const int right = kTopRight.x() - column * (kSide + kGap);
    return QRect(right - kSide, kTopRight.y() + row * (kSide + kGap), kSide, kSide);
}

IconButton* BoardControls::addButton(const QString& iconPath, const QString& name,
                                     const QString& description) {
    auto* button = new IconButton(iconPath, name, description, &window_);
    // Stays hidden until setVisible shows the whole strip at once.
    button->hide();
    layout_.place(button, slotRect(static_cast<int>(buttons_.size())));
    buttons_.push_back(button);
    return button;
}

void BoardControls::setVisible(bool shown) {
    for (IconButton* button : buttons_) {
        button->setVisible(shown);
        if (shown) {
            // Raised each time it is shown, so a sibling raised since then does not cover it.
            button->raise();
        }
    }
}

}  // namespace zipglow
