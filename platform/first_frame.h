// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>

namespace zipglow {

/// Runs `then` once, on the event loop's first turn after `window` or one of its controls was first
/// painted, when that frame is already on its way to the screen: for work the first frame does not need.
/// `window` must outlive the wait; `then` does not run if the application ends first.
void afterFirstFrame(QWidget& window, std::function<void()> then);

}  // namespace zipglow
