// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "side_window.h"

namespace zipglow {

/// The credits window: six lines of credits in a box that can be read and copied from.
class CreditsWindow : public SideWindow {
    Q_OBJECT

  public:
    /// `onClosed` runs when the window closes.
    explicit CreditsWindow(std::function<void()> onClosed);
};

}  // namespace zipglow
