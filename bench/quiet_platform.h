// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "board/platform_services.h"

namespace zipglow {

/// A platform that draws nothing: counts repaint steps and hands out random numbers from a fixed seed, so
/// that the rules deal the same boards on every run.
class QuietPlatform : public PlatformServices {
  public:
    explicit QuietPlatform(std::uint64_t seed = 20240601) : random(seed) {}

    void repaintNow() override { ++repaints; }
    void playPop(const std::string&, int) override {}
    void pauseMs(int) override {}
    bool pauseUntilInput(int) override { return false; }
    void beep() override {}
    bool askOkCancel(const PlayerText&, const std::string&) override { return true; }
    void tellOk(const PlayerText&, const std::string&) override {}
    void reseedFromClock() override {}
    double randomUnit() override { return std::uniform_real_distribution<double>(0, 1)(random); }
    std::string programFolder() const override { return {}; }
    std::string userDataFolder() const override { return {}; }
    std::string dataFilePath(const std::string&) const override { return {}; }

    std::int64_t repaints = 0;
    std::mt19937_64 random;
};

}  // namespace zipglow
