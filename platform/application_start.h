// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <memory>

namespace zipglow {

/// Builds the game's application object, named so that desktops match its window to the menu entry.
/// With no display to reach it prints one plain line and ends the program with exit status 1, instead of
/// the toolkit's abort; what the toolkit said while it looked for a window system is passed on once one
/// was found. `argc` and `argv` must outlive the application.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

}  // namespace zipglow
