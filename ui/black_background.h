// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace zipglow {

/// Gives `widget` a black background that fills every part its children leave uncovered.
void fillBlack(QWidget& widget);

}  // namespace zipglow
