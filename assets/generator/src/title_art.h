// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>

#include "fonts.h"

namespace zipglow::art {

/// The title artwork: a warm halo, an arch of tiles, twinkles and the lettering, drawn in menu frame
/// units above kTitleBottom, with `edition` on the tag under the name.
void paintTitleArt(QPainter& painter, const Words& edition);

}  // namespace zipglow::art
