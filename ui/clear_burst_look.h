// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

#include <vector>

#include "flow/clear_bursts.h"

class QPainter;

namespace zipglow {

/// Draws `bursts` on the board, in board pixels, over the cells: each a flash of its cell, the cell's white
/// star swelling out of it and fading, and small stars of its colour flung outwards.
void drawBursts(QPainter& painter, const std::vector<ClearBursts::Burst>& bursts);

/// Draws each group's points ("+500") rising over where the group was and fading at the end, in board
/// pixels, kept inside `inSight`.
void drawRisingPoints(QPainter& painter, const std::vector<ClearBursts::Points>& points,
                      const QRect& inSight);

}  // namespace zipglow
