// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QScreen;

namespace zipglow {

/// How many pictures a second `screen` shows; 60 when there is no screen or it does not say.
double displayRefreshHz(const QScreen* screen);

}  // namespace zipglow
