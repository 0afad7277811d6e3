// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace zipglow {

/// Builds the game's application object, named so that desktops match its window to the menu entry.
/// With no display to reach it prints one plain line and ends the program with exit status 1, instead of
/// the toolkit's abort; what the toolkit said while it looked for a window system is passed on once one
/// was found. A scale factor (QT_SCALE_FACTOR, or one of QT_SCREEN_SCALE_FACTORS) that is not a number
/// from 0.5 to 8, or a font DPI that is not a positive number, is ignored, with one line on stderr, and a
/// window of `windowSize` that would not fit the screen at the scale asked for is scaled down to the largest
/// scale at which it fits. `argc` and `argv` must outlive the application.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const QSize& windowSize);

/// Why `window`, just shown, cannot be seen whole: the window system did not take it, or its scale is no
/// number or it is larger than its screen. Nothing when it is shown as it should be. A copy of the game
/// whose window cannot be seen must end rather than keep the save from the next start.
std::optional<std::string> whyWindowIsNotShown(const QWidget& window);

}  // namespace zipglow
