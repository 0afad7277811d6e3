// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "key_repeat.h"

#include <QKeyEvent>

namespace zipglow {

bool KeyRepeat::repeats(const QKeyEvent& press) const {
    if (press.isAutoRepeat()) {
        return true;
    }
    // A press right after its own key's release, at the same moment: the repeat's pair, unmarked.
    return released_ && press.nativeScanCode() != 0 && press.nativeScanCode() == releasedKey_ &&
           press.timestamp() == releasedAt_;
}

void KeyRepeat::released(const QKeyEvent& release) {
    released_ = true;
    releasedKey_ = release.nativeScanCode();
    releasedAt_ = release.timestamp();
}

}  // namespace zipglow
