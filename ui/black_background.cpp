// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "black_background.h"

#include <QPalette>
#include <QWidget>

namespace zipglow {

void fillBlack(QWidget& widget) {
    // Without auto-fill, the palette's Window colour is not painted behind the widget, so the
    // black would not show.
    widget.setAutoFillBackground(true);
    QPalette background = widget.palette();
    background.setColor(QPalette::Window, Qt::black);
    widget.setPalette(background);
}

}  // namespace zipglow
