// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
        if (!readError.empty()) {
            return {SaveReadStatus::Unreadable, {}, readError};
        }
        return text ? parseSave(*text) : SaveReadResult{};
    }
    std::string unreadablePath() const override { return keptAside; }
    std::optional<std::string> write(const std::string& newText) override {
        ++saves;
        lastSaved = newText;
        return keep(newText);
    }
    void autosave(const std::string& newText) override {
        ++autosaves;
        ++saves;
        lastAutosave = newText;
        lastSaved = newText;
        lastAutosaveFailure = keep(newText);
    }
    std::optional<std::string> autosaveFailure() const override { return lastAutosaveFailure; }
    const std::string& writePath() const override { return path; }

    /// What the save holds; none when there is no save.
    std::optional<std::string> text;
    /// When set, the save is there but cannot be read, for this reason.
    std::string readError;
    /// When set, every write fails with this reason and keeps the old save.
    std::optional<std::string> failure;
    std::string path = "/opt/zipglow/save.dat";
    std::string keptAside = "/opt/zipglow/save.dat.unreadable";
    int loads = 0;
    /// How many texts were autosaved, and the last of them, whether or not its write worked.
    int autosaves = 0;
    std::string lastAutosave;
    std::optional<std::string> lastAutosaveFailure;
    /// How many texts were saved either way, and the last of them, whether or not its write worked.
    int saves = 0;
    std::string lastSaved;

  private:
    std::optional<std::string> keep(const std::string& newText) {
        if (!failure) {
            text = newText;
        }
        return failure;
    }
};

}  // namespace zipglow
