// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zipglow {

class IconButton;

/// Draws `button` as the sound switch, with its tooltip and screen-reader name and description in the
/// player's language: on, off, or on while no sound can be played, crossed out, with `trouble` (why, in
/// the system's words) on hover.
void showSoundSwitch(IconButton& button, bool on, const QString& trouble);

}  // namespace zipglow
