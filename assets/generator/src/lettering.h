// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>

#include "fonts.h"

namespace zipglow::art {

/// The glowing game name with the `edition` tag and the maker's credit under it, in menu frame units.
void paintLettering(QPainter& painter, const Words& edition);

}  // namespace zipglow::art
