// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/settings.h"

#include <charconv>

#include "save/text_lines.h"

namespace zipglow {
namespace {

// Larger than any screen; a window size beyond it is not one the game wrote.
constexpr int kLargestSide = 100000;

// Only exactly "1" or "0" changes the flag, so "true", " 1" or an empty value leaves it as it was,
// normally its default.
void readFlag(std::string_view value, bool& flag) {
    if (value == "1" || value == "0") {
        flag = value == "1";
    }
}

// The whole value must read as a decimal number from 0 to kLargestSide. "800px" stops from_chars
// early, while "-5" and "200000" fall out of range, so each leaves the side unchanged.
void readSide(std::string_view value, int& side) {
    int read = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), read);
    if (error == std::errc() && end == value.data() + value.size() && read >= 0 && read <= kLargestSide) {
        side = read;
    }
}

}  // namespace

// Writes the same names that parse() looks for, so parse(text()) gives back equal settings while
// both sides stay within 0 to kLargestSide.
std::string Settings::text() const {
    const auto flag = [](bool on) { return on ? std::string("1") : std::string("0"); };
    return "sound=" + flag(soundOn) + "\ncolourMarks=" + flag(colourMarks) +
           "\nwindowWidth=" + std::to_string(windowWidth) + "\nwindowHeight=" + std::to_string(windowHeight) +
           "\nmaximised=" + flag(maximised) + "\nfullScreen=" + flag(fullScreen) + '\n';
}

// A single non-empty line without '=' refuses the whole text. Empty lines, including the one after
// a final LF, pass, and so does empty text.
bool Settings::looksLikeSettings(std::string_view text) {
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        if (!line.empty() && line.find('=') == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

Settings Settings::parse(std::string_view text) {
    Settings settings;
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        // The name ends at the first '=', so "sound=1=0" gives the value "1=0", which readFlag
        // refuses. When a name appears twice, the later valid line wins.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view name = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (name == "sound") {
            readFlag(value, settings.soundOn);
        } else if (name == "colourMarks") {
            readFlag(value, settings.colourMarks);
        } else if (name == "windowWidth") {
            readSide(value, settings.windowWidth);
        } else if (name == "windowHeight") {
            readSide(value, settings.windowHeight);
        } else if (name == "maximised") {
            readFlag(value, settings.maximised);
        } else if (name == "fullScreen") {
            readFlag(value, settings.fullScreen);
        }
    }
    return settings;
}

}  // namespace zipglow
