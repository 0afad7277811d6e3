// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fake_platform.h"

#include <algorithm>

namespace zipglow {
namespace {

// A text of the game's own stands in the record as its source text.
std::vector<std::string> wordsOf(const PlayerText& text) {
    // Each argument adds the source text of the game text it points to, or its literal words when
    // it points to none. The record therefore keeps one entry per placeholder, in order.
    std::vector<std::string> words;
    for (const TextArgument& argument : text.arguments) {
        words.push_back(argument.text ? argument.text->text : argument.words);
    }
    return words;
}

}  // namespace

// The call is recorded before onRepaint runs, so the hook already finds this repaint at the end of
// calls.
void FakePlatform::repaintNow() {
    calls.push_back({Kind::Repaint, {}, {}, 0});
    if (onRepaint) {
        onRepaint();
    }
}

void FakePlatform::playPop(const std::string& path, int delayMs) {
    calls.push_back({Kind::Pop, path, {}, delayMs});
}

void FakePlatform::pauseMs(int milliseconds) {
    calls.push_back({Kind::Pause, {}, {}, milliseconds});
}

// Logged with the same Pause kind as pauseMs, so counts of pauses include both. Each call takes
// one scripted hurry from the front.
bool FakePlatform::pauseUntilInput(int milliseconds) {
    calls.push_back({Kind::Pause, {}, {}, milliseconds});
    if (hurries.empty()) {
        return false;
    }
    const bool hurried = hurries.front();
    hurries.pop_front();
    return hurried;
}

void FakePlatform::beep() {
    calls.push_back({Kind::Beep, {}, {}, 0});
}

// The dialog is recorded before its answer is taken, so even an unscripted question appears in
// calls.
bool FakePlatform::askOkCancel(const PlayerText& text, const std::string& title) {
    calls.push_back({Kind::AskOkCancel, text.source.text, title, 0, wordsOf(text)});
    if (okAnswers.empty()) {
        return true;
    }
    const bool answer = okAnswers.front();
    okAnswers.pop_front();
    return answer;
}

void FakePlatform::tellOk(const PlayerText& text, const std::string& title) {
    calls.push_back({Kind::TellOk, text.source.text, title, 0, wordsOf(text)});
}

void FakePlatform::reseedFromClock() {
    calls.push_back({Kind::Reseed, {}, {}, 0});
}

// Values are picked by nextRandom modulo the sequence length, so with the seven numbers of
// kPlayableDeals the eighth draw returns the first again. Every draw is logged as Random, even
// when the sequence is empty.
double FakePlatform::randomUnit() {
    calls.push_back({Kind::Random, {}, {}, 0});
    if (randomSequence.empty()) {
        return 0.0;
    }
    const double value = randomSequence[nextRandom % randomSequence.size()];
    ++nextRandom;
    return value;
}

int FakePlatform::countOf(Kind kind) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [kind](const Call& c) { return c.kind == kind; }));
}

// Returns copies of the matching calls, so the result does not change when calls grows or clear()
// runs later.
std::vector<FakePlatform::Call> FakePlatform::callsOf(Kind kind) const {
    std::vector<Call> result;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(result),
                 [kind](const Call& c) { return c.kind == kind; });
    return result;
}

}  // namespace zipglow
