// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "fake_platform.h"
#include "flow/game.h"
#include "save/save_store.h"
#include "temp_folder.h"

namespace zipglow {

/// A platform whose program folder and per-user folder lie in `folder`; only the program folder exists.
inline FakePlatform platformIn(const TempFolder& folder) {
    FakePlatform platform;
    platform.folder = folder / "program";
    platform.userFolder = folder / "user";
    std::filesystem::create_directory(platform.folder);
    return platform;
}

/// The same, with deals that give a playable board.
inline FakePlatform playablePlatformIn(const TempFolder& folder) {
    FakePlatform platform = platformIn(folder);
    platform.randomSequence = kPlayableDeals;
    return platform;
}

/// Successive starts of the program over the platform's folders, each with a save store and a game of
/// its own, as quitting and starting again would give; earlier games stay alive for comparison.
class ProgramRuns {
  public:
    explicit ProgramRuns(FakePlatform& platform) : platform_(platform) {}

    /// A new start: clears the platform's record, then loads whatever the folders hold.
    Game& restart() {
        platform_.clear();
        stores_.push_back(std::make_unique<SaveStore>(platform_.folder, platform_.userFolder));
        games_.push_back(std::make_unique<Game>(platform_, *stores_.back()));
        games_.back()->startUp();
        return *games_.back();
    }

  private:
    FakePlatform& platform_;
    std::vector<std::unique_ptr<SaveStore>> stores_;
    std::vector<std::unique_ptr<Game>> games_;
};

}  // namespace zipglow
