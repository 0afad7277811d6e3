// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zipglow {

/// A text the player reads, in the words the game is written in (Chinese), under the name of the part of
/// the game it belongs to. lupdate collects every one marked with ZIPGLOW_TRANSLATE_NOOP.
struct SourceText {
    const char* context;
    const char* text;
};

/// The value of a placeholder: words shown as they are (a path, the system's own words), or a text of the
/// game's own, shown in the player's language like the text around it.
struct TextArgument {
    TextArgument(std::string words) : words(std::move(words)) {}
    TextArgument(const char* words) : words(words) {}
    TextArgument(SourceText text) : text(text) {}

    std::string words;
    std::optional<SourceText> text;
};

/// A text for a message box: its source text, and the values of the placeholders %1, %2, ... in it. The
/// platform shows it in the player's language, and fills the values in only after translating, so that
/// each language can put them where its sentence needs them.
struct PlayerText {
    SourceText source;
    std::vector<TextArgument> arguments = {};
};

}  // namespace zipglow

/// Marks a text for translation without any toolkit: lupdate is told to read this as QT_TRANSLATE_NOOP.
#define ZIPGLOW_TRANSLATE_NOOP(context, text) (::zipglow::SourceText{(context), (text)})
