// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "save/save_format.h"

namespace zipglow {

/// The reason write() gives when the save is no longer the one the slot last read or wrote.
inline constexpr const char* kSaveChangedByAnotherCopy = "another copy of the game has changed it";

/// The one saved game as the play flow sees it: read once at start-up, saved as play goes on and written
/// at a confirmed quit. The store on disk is the real one; tests of the play flow keep theirs in memory.
class SaveSlot {
  public:
    /// Reads the saved game; NoSave when there is none, Unreadable when what is there is not a save.
    virtual SaveReadResult load() = 0;
    /// Where the save that the last load() found unreadable is now: the name it was kept aside under, or
    /// its own name when it could not be moved.
    virtual std::string unreadablePath() const = 0;
    /// Replaces the saved game with `text` now, after any earlier save. Returns nothing on success,
    /// otherwise a short reason.
    virtual std::optional<std::string> write(const std::string& text) = 0;
    /// Saves `text`, the game as it stands once the board has settled, while play goes on: the write may
    /// happen a little later, and a newer text that comes before it is written takes its place.
    virtual void autosave(const std::string& text) = 0;
    /// Why the latest autosave that was written failed; nothing when it worked or none was written yet.
    virtual std::optional<std::string> autosaveFailure() const = 0;
    /// Where write() puts the save, for telling the player when it fails.
    virtual const std::string& writePath() const = 0;

  protected:
    // Never deleted through this interface: the play flow only borrows the slot.
    ~SaveSlot() = default;
};

}  // namespace zipglow
