// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace zipglow::art {

/// The side the window icon is designed at.
inline constexpr int kIconDesignSide = 64;

/// The window icon at `side` pixels: a faceted orange and white star on a rounded, orange-brown striped
/// square, drawn from the same geometry at every size.
QImage drawIcon(int side);

}  // namespace zipglow::art
