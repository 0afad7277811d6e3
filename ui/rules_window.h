// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "side_window.h"

namespace zipglow {

/// How to play: the rules in a few lines, the keys, and a small drawn example of a group popping.
class RulesWindow : public SideWindow {
    Q_OBJECT

  public:
    /// `onClosed` runs when the window closes.
    explicit RulesWindow(std::function<void()> onClosed);
};

}  // namespace zipglow
