// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include <array>

namespace zipglow::art {

/// The five colours the game paints its cells in, in colour-index order 1 to 5.
inline const std::array<QColor, 5> kCellColours = {
    QColor(49, 116, 200), QColor(207, 25, 25),  QColor(23, 169, 16),
    QColor(200, 190, 29), QColor(171, 19, 166),
};

/// The warm orange family shared by the icon, the title and the menu plates.
inline const QColor kOrangeLight(255, 190, 92);
inline const QColor kOrange(255, 141, 26);
inline const QColor kOrangeDeep(222, 96, 8);
inline const QColor kOrangeEdge(138, 58, 6);
inline const QColor kBrownDark(84, 38, 8);

}  // namespace zipglow::art
