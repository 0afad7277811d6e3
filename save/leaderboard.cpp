// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/leaderboard.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "save/text_lines.h"

namespace zipglow {
namespace {

// Exactly ten characters with digits in the YYYY-MM-DD places; month must be 1..12 and day 1..31,
// whatever the month.
bool isDate(std::string_view date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') {
        return false;
    }
    for (const std::size_t digit : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (date[digit] < '0' || date[digit] > '9') {
            return false;
        }
    }
    const int month = (date[5] - '0') * 10 + (date[6] - '0');
    const int day = (date[8] - '0') * 10 + (date[9] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// A whole field of decimal digits, 0 to INT32_MAX.
std::optional<std::int32_t> number(std::string_view field) {
    std::int32_t value = 0;
    // from_chars takes a leading '-' but not '+', so both signs are refused here. Eleven or more
    // characters cannot be an int32. "2147483648" has ten digits but is refused by from_chars as
    // out of range, and "007" reads as 7.
    if (field.empty() || field.size() > 10 || field.front() == '-' || field.front() == '+') {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // A trailing non-digit, as in "12a", leaves end short of the field, so the field fails.
    if (error != std::errc() || end != field.data() + field.size()) {
        return std::nullopt;
    }
    return value;
}

// Example: "120,3,2026-01-05" splits at the commas at 3 and 5 into score 120, stage 3 and date
// "2026-01-05". A third comma ends up in the date, which then fails its length check.
std::optional<LeaderboardEntry> parseLine(std::string_view line) {
    const std::size_t first = line.find(',');
    const std::size_t second = first == std::string_view::npos ? first : line.find(',', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> score = number(line.substr(0, first));
    const std::optional<std::int32_t> stage = number(line.substr(first + 1, second - first - 1));
    const std::string_view date = line.substr(second + 1);
    // A score of 0 passes here; only the stage must be at least 1.
    if (!score || !stage || *stage < 1 || !isDate(date)) {
        return std::nullopt;
    }
    return LeaderboardEntry{*score, *stage, std::string(date)};
}

}  // namespace

bool Leaderboard::wouldEnter(std::int32_t score) const {
    // A tie with the tenth game of a full table does not enter. With ten games and the last at 40,
    // a score of 40 is refused and 41 enters.
    return score > 0 && (entries_.size() < kSize || score > entries_.back().score);
}

std::optional<int> Leaderboard::enter(const LeaderboardEntry& entry) {
    if (!wouldEnter(entry.score)) {
        return std::nullopt;
    }
    // After every game of the same score: the earlier one keeps its place.
    const auto place = std::upper_bound(
        entries_.begin(), entries_.end(), entry.score,
        [](std::int32_t score, const LeaderboardEntry& listed) { return score > listed.score; });
    // The rank is taken before inserting, since insert may move the elements and invalidate the
    // iterators. With scores 50,40,40,30, a new 40 lands at index 3 and gets place 4.
    const auto rank = place - entries_.begin();
    entries_.insert(place, entry);
    // When the table is full, wouldEnter has made sure its last game scores below the new one, so
    // the game dropped is never the one just entered.
    if (entries_.size() > kSize) {
        entries_.pop_back();
    }
    return static_cast<int>(rank) + 1;
}

std::string Leaderboard::text() const {
    std::string text;
    for (const LeaderboardEntry& entry : entries_) {
        text += std::to_string(entry.score) + ',' + std::to_string(entry.stage) + ',' + entry.date + '\n';
    }
    return text;
}

// Each line must parse, and at most ten are taken: an eleventh finds the table full. Each score
// must not exceed the one before it; equal neighbours are allowed.
std::optional<Leaderboard> Leaderboard::parse(std::string_view text) {
    Leaderboard board;
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        const std::optional<LeaderboardEntry> entry = parseLine(line);
        if (!entry || board.entries_.size() == kSize ||
            (!board.entries_.empty() && entry->score > board.entries_.back().score)) {
            return std::nullopt;
        }
        board.entries_.push_back(*entry);
    }
    return board;
}

}  // namespace zipglow
