// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/leaderboard_keeper.h"

namespace zipglow {

LeaderboardKeeper::LeaderboardKeeper(TextSlot& slot) : slot_(slot) {}

bool LeaderboardKeeper::load() {
    std::optional<Leaderboard> read;
    // The callback's answer tells the slot whether the text was a table. Any status but Read, or a
    // failed parse, leaves an empty table. Only Unreadable makes load return true.
    const TextReadResult result = slot_.readText([&read](const std::string& text) {
        read = Leaderboard::parse(text);
        return read.has_value();
    });
    table_ = result.status == TextReadStatus::Read && read ? *read : Leaderboard();
    return result.status == TextReadStatus::Unreadable;
}

std::optional<int> LeaderboardKeeper::enter(const LeaderboardEntry& entry) {
    const std::optional<int> place = table_.enter(entry);
    if (place) {
        // The write's result is not looked at; the game stays in table_ either way.
        slot_.write(table_.text());
    }
    return place;
}

}  // namespace zipglow
