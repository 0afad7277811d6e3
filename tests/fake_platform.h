// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "board/platform_services.h"

namespace zipglow {

/// Random numbers whose deals leave pairs in every row, so that a dealt board is playable.
inline const std::vector<double> kPlayableDeals = {0.1, 0.1, 0.3, 0.5, 0.5, 0.7, 0.9};

/// A platform that records every call in order, answers dialogs from a script and hands out a fixed
/// sequence of random numbers, so tests can assert the exact animation contract.
class FakePlatform : public PlatformServices {
  public:
    enum class Kind { Repaint, Pop, Pause, Beep, AskOkCancel, TellOk, Reseed, Random };
    struct Call {
        Kind kind;
        std::string text;  // sound path, or the source text of a dialog
        std::string title;
        int milliseconds = 0;
        std::vector<std::string> arguments = {};  // the values for the dialog text's placeholders; a text of
                                                  // the game's own as its source text
    };

    void repaintNow() override;
    /// Recorded with its delay as the milliseconds.
    void playPop(const std::string& path, int delayMs) override;
    void pauseMs(int milliseconds) override;
    /// Recorded as a pause; ended by the player when `hurries` says so.
    bool pauseUntilInput(int milliseconds) override;
    void beep() override;
    bool askOkCancel(const PlayerText& text, const std::string& title) override;
    void tellOk(const PlayerText& text, const std::string& title) override;
    void reseedFromClock() override;
    double randomUnit() override;
    std::string programFolder() const override { return folder; }
    std::string userDataFolder() const override { return userFolder; }
    /// Every data file lies in the program folder.
    std::string dataFilePath(const std::string& name) const override { return folder + "/" + name; }

    int countOf(Kind kind) const;
    /// The calls of one kind, in order; or every call when no kind is given.
    std::vector<Call> callsOf(Kind kind) const;
    void clear() { calls.clear(); }

    std::vector<Call> calls;
    /// Random numbers handed out in turn, wrapping around; 0 when empty.
    std::vector<double> randomSequence;
    std::size_t nextRandom = 0;
    /// Whether the player ends each pauseUntilInput in turn, as a click or key would; none when the script
    /// has run out.
    std::deque<bool> hurries;
    /// Answers for askOkCancel in turn; OK when the script has run out.
    std::deque<bool> okAnswers;
    std::string folder = "/opt/zipglow";
    std::string userFolder = "/home/player/.local/share/zipglow";
    /// Runs at every repaint, for tests that look at what the screen would show at that moment.
    std::function<void()> onRepaint;
};

}  // namespace zipglow
