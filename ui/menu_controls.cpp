// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu_controls.h"

#include "design_layout.h"
#include "frm_zipglow.h"
#include "icon_button.h"

namespace zipglow {

MenuControls::MenuControls(QWidget& window, DesignLayout& layout) : window_(window), layout_(layout) {}

IconButton* MenuControls::addButton(const QString& iconPath, const QString& name,
                                    const QString& description) {
    // Each button is a child of `window_`, which deletes it; `buttons_` only points at them.
    auto* button = new IconButton(iconPath, name, description, &window_);
    buttons_.push_back(button);
    // Each addition lays the whole row out again, so the row is re-centred for the new count.
    arrange();
    return button;
}

void MenuControls::arrange() {
    const int count = static_cast<int>(buttons_.size());
    // Three buttons give 3 × 40 + 2 × 14 = 148 design pixels; the left edge is then half of what
    // remains of the client width.
    const int width = count * kSide + (count - 1) * kGap;
    const int left = (FrmZipGlow::kClientSize.width() - width) / 2;
    for (int slot = 0; slot < count; ++slot) {
        layout_.place(buttons_[static_cast<std::size_t>(slot)],
                      QRect(left + slot * (kSide + kGap), kTop, kSide, kSide));
    }
}

void MenuControls::setVisible(bool shown) {
    for (IconButton* button : buttons_) {
        button->setVisible(shown);
    }
}

}  // namespace zipglow
