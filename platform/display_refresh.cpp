// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_refresh.h"

#include <QScreen>

namespace zipglow {
namespace {

// What nearly every display shows, for a screen that reports no rate (some virtual ones report 0 or 1).
constexpr double kDefaultRefreshHz = 60;

}  // namespace

double displayRefreshHz(const QScreen* screen) {
    return screen && screen->refreshRate() > 1 ? screen->refreshRate() : kDefaultRefreshHz;
}

}  // namespace zipglow
