// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "save/settings.h"
#include "save/text_slot.h"

namespace zipglow {

/// The player's settings, read once from their file and written back at each change.
class SettingsKeeper {
  public:
    /// Reads the settings from `slot`, which must outlive the keeper; a missing or damaged file gives the
    /// defaults.
    explicit SettingsKeeper(TextSlot& slot);

    const Settings& settings() const { return settings_; }
    /// Applies `change` and writes the settings when it changed anything. A file that cannot be written
    /// costs only the memory of the choice at the next start: the game goes on with it.
    void change(const std::function<void(Settings&)>& change);

  private:
    TextSlot& slot_;
    Settings settings_;
};

}  // namespace zipglow
