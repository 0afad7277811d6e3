// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "key_repeat.h"

namespace zipglow {

/// Keeps a held key from answering a question the player has not seen: while a message box or any other
/// modal window is open, the presses that the keyboard repeats are dropped before they reach it, so that
/// Escape or Enter held on the board does not close the box it opened. A key pressed anew goes through.
/// Watches the whole application's input from construction to destruction.
class HeldKeyGuard : public QObject {
  public:
    HeldKeyGuard();
    ~HeldKeyGuard() override;

    HeldKeyGuard(const HeldKeyGuard&) = delete;
    HeldKeyGuard& operator=(const HeldKeyGuard&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    KeyRepeat repeat_;
};

}  // namespace zipglow
