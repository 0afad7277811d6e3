// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zipglow {

/// Missing: no file. Unreadable: a file whose bytes were not good (it has been kept aside). Read: `text`
/// holds them.
enum class TextReadStatus { Missing, Unreadable, Read };

/// What reading a small file gave.
struct TextReadResult {
    TextReadStatus status = TextReadStatus::Missing;
    std::string text;
    /// Why a file that is there could not be read at all, in the system's words; empty otherwise.
    std::string readError = {};
};

/// One of the game's small files beside the save (the best games, the settings), read and replaced as
/// safely as the save itself. The store on disk is the real one; tests keep theirs in memory.
class TextSlot {
  public:
    /// Reads the file; `readable` judges its bytes, and a file it refuses is kept aside.
    virtual TextReadResult readText(const std::function<bool(const std::string&)>& readable) = 0;
    /// Replaces the file with `text`: the old one or the new one survives a crash, never a mix. Returns
    /// nothing on success, otherwise a short reason.
    virtual std::optional<std::string> write(const std::string& text) = 0;
    /// Where the file that the last read found unreadable is now.
    virtual std::string unreadablePath() const = 0;
    /// Where write() puts the file.
    virtual const std::string& filePath() const = 0;

  protected:
    ~TextSlot() = default;
};

}  // namespace zipglow
