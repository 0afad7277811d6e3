// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QKeyEvent;

namespace zipglow {

/// Tells a press that the keyboard repeats while the player holds a key down from one made anew. Qt marks a
/// repeat only when, as it reads the release that comes before it, the repeated press is already waiting
/// behind it; input that arrives during an animation is read later and apart, and its repeats go unmarked.
/// The X server gives a repeat's release and press the same time stamp, which no player's fingers do.
class KeyRepeat {
  public:
    /// Whether the key press `press` repeats a key held down.
    bool repeats(const QKeyEvent& press) const;
    /// Notes a key release, which a repeated press may follow.
    void released(const QKeyEvent& release);

  private:
    bool released_ = false;
    quint32 releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

}  // namespace zipglow
