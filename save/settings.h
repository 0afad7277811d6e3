// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace zipglow {

/// What the player chose and the game remembers across starts.
struct Settings {
    bool soundOn = true;
    /// Each colour's own mark inside the star.
    bool colourMarks = false;
    /// The window's inside in design pixels before the desktop's scaling; 0 for the designed size.
    int windowWidth = 0;
    int windowHeight = 0;
    bool maximised = false;
    bool fullScreen = false;

    bool operator==(const Settings&) const = default;

    /// The file's text: "name=value" lines, each ended by LF.
    std::string text() const;
    /// Reads a file's text. Unknown names are passed over and a value that does not read keeps its
    /// default, so no text, however damaged, does more than give defaults.
    static Settings parse(std::string_view text);
    /// Whether `text` could be a settings file at all: every line empty or "name=value". Anything else
    /// (another file of the player's behind a link, say) is kept aside rather than written over.
    static bool looksLikeSettings(std::string_view text);
};

}  // namespace zipglow
