#pragma once

#include <optional>
#include <string>

#include "save/save_format.h"
#include "save/save_slot.h"

namespace zipglow {

/// A saved game kept in memory, for tests of the play flow that are not about files.
class MemorySaveSlot : public SaveSlot {
  public:
    SaveReadResult load() override {
        ++loads;
        return text ? parseSave(*text) : SaveReadResult{};
    }
    std::optional<std::string> write(const std::string& newText) override {
        if (!failure) {
            text = newText;
        }
        return failure;
    }
    const std::string& writePath() const override { return path; }

    /// What the save holds; none when there is no save.
    std::optional<std::string> text;
    /// When set, every write fails with this reason and keeps the old save.
    std::optional<std::string> failure;
    std::string path = "/opt/zipglow/save.dat";
    int loads = 0;
};

}  // namespace zipglow
