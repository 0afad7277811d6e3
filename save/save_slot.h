#pragma once

#include <optional>
#include <string>

#include "save/save_format.h"

namespace zipglow {

/// The one saved game as the play flow sees it: read once at start-up, written at a confirmed quit.
/// The store on disk is the real one; tests of the play flow keep theirs in memory.
class SaveSlot {
  public:
    /// Reads the saved game; NoSave when there is none, Unreadable when what is there is not a save.
    virtual SaveReadResult load() = 0;
    /// Replaces the saved game with `text`. Returns nothing on success, otherwise a short reason.
    virtual std::optional<std::string> write(const std::string& text) = 0;
    /// Where write() puts the save, for telling the player when it fails.
    virtual const std::string& writePath() const = 0;

  protected:
    // Never deleted through this interface: the play flow only borrows the slot.
    ~SaveSlot() = default;
};

}  // namespace zipglow
