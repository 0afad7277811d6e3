// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "save/text_slot.h"

namespace zipglow {

/// A file beside the save, kept in memory: an unreadable one is dropped as the store keeps it aside.
class MemoryTextSlot : public TextSlot {
  public:
    TextReadResult readText(const std::function<bool(const std::string&)>& readable) override {
        if (!text) {
            return {};
        }
        if (!readable(*text)) {
            text.reset();
            return {TextReadStatus::Unreadable, {}};
        }
        return {TextReadStatus::Read, *text};
    }
    std::optional<std::string> write(const std::string& newText) override {
        ++writes;
        text = newText;
        return std::nullopt;
    }
    std::string unreadablePath() const override { return path + ".unreadable"; }
    const std::string& filePath() const override { return path; }

    /// What the file holds; none when there is no file.
    std::optional<std::string> text;
    int writes = 0;
    std::string path = "/opt/zipglow/leaderboard.dat";
};

}  // namespace zipglow
