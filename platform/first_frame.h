// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>

namespace zipglow {

/// Runs `then` once, on the event loop's first turn after `window` (a window, or a control in one) or one
/// of its controls is next painted (first painted, if not shown yet), when that frame is already on its way
/// to the screen: for work that frame does not need. `then` does not run if the window or the application
/// ends first.
void afterFirstFrame(QWidget& window, std::function<void()> then);

}  // namespace zipglow
