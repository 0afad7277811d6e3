// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game killed while it saves: whatever the moment, save.dat holds the whole old save or the whole new
// one. A child process saves and is killed at a random moment of the write; ZIPGLOW_KILL_TRIALS sets how
// many times (200 by default, for CI).

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "save/save_store.h"
#include "save_fixture.h"
#include "temp_folder.h"

namespace zipglow {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kTrialsByDefault = 200;
// A padded save takes long enough to write and sync that many kills land inside the write itself.
constexpr std::size_t kPaddedSize = 4 << 20;

int trialsToRun() {
    const char* text = std::getenv("ZIPGLOW_KILL_TRIALS");
    const int trials = text ? std::atoi(text) : kTrialsByDefault;
    return trials > 0 ? trials : kTrialsByDefault;
}

// A padded save carries filler after the 103 values, which the reader ignores.
std::string saveScoring(std::int32_t highScore, bool padded) {
    std::string text = zipglow::saveScoring(highScore);
    if (padded) {
        text.resize(kPaddedSize, '\n');
    }
    return text;
}

struct Outcome {
    bool killed = false;
    Clock::duration took{};
};

// Saves `text` in a child process and kills it `delay` after it says it is about to write; a negative
// delay lets it finish.
Outcome saveInChild(SaveStore& store, const std::string& text, Clock::duration delay) {
    int ready[2];
    if (::pipe(ready) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        const char go = 'g';
        const bool told = ::write(ready[1], &go, 1) == 1;
        const bool saved = !store.write(text).has_value();
        ::_exit(told && saved ? 0 : 1);
    }
    ::close(ready[1]);
    char go = 0;
    const bool told = child > 0 && ::read(ready[0], &go, 1) == 1;
    ::close(ready[0]);
    const Clock::time_point start = Clock::now();
    if (told && delay >= Clock::duration::zero()) {
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "the saving child was lost";
        return {};
    }
    const Outcome outcome{WIFSIGNALED(status), Clock::now() - start};
    EXPECT_TRUE(outcome.killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;
    return outcome;
}

TEST(KillDuringSaveTest, SaveDatIsAlwaysTheWholeOldSaveOrTheWholeNewOne) {
    TempFolder temp;
    const std::string program = temp / "program";
    fs::create_directory(program);
    SaveStore store(program, temp / "user");
    const std::string saveDat = store.writePath();

    // Each child writes as another copy of the game would: this one reads what the last child left, as a
    // game does at its start, so that its own next save, and the next child's, go over it.
    // How long a whole save takes here, small and padded, so that kills spread over all of it.
    ASSERT_EQ(store.write(saveScoring(0, false)), std::nullopt);
    const Clock::duration small = saveInChild(store, saveScoring(1, false), Clock::duration(-1)).took;
    store.load();
    const Clock::duration padded = saveInChild(store, saveScoring(2, true), Clock::duration(-1)).took;

    std::mt19937_64 random(20240613);
    const int trials = trialsToRun();
    int run = 0;
    int killed = 0;
    int keptOld = 0;
    int tookNew = 0;
    int leftTemporary = 0;
    for (int trial = 0; trial < trials && !testing::Test::HasFailure(); ++trial) {
        // Small and padded saves, old and new, in all four pairings.
        const bool newPadded = trial % 2 == 1;
        const std::string before = saveScoring(2 * trial + 10, (trial / 2) % 2 == 1);
        const std::string after = saveScoring(2 * trial + 11, newPadded);
        store.load();
        ASSERT_EQ(store.write(before), std::nullopt) << "a save after a killed one still works";
        const Clock::duration whole = newPadded ? padded : small;
        const auto delay = std::chrono::duration_cast<Clock::duration>(
            whole * std::uniform_real_distribution<double>(0.0, 1.2)(random));

        const Outcome outcome = saveInChild(store, after, delay);

        const std::string found = readFile(saveDat);
        SCOPED_TRACE("trial " + std::to_string(trial) + (outcome.killed ? ", killed" : ", finished"));
        EXPECT_TRUE(found == before || found == after) << found.size() << " bytes, neither save";
        if (!outcome.killed) {
            EXPECT_EQ(found, after) << "a save that finished is there";
        }
        EXPECT_EQ(parseSave(found).status, SaveReadStatus::Read);
        ++run;
        killed += outcome.killed ? 1 : 0;
        keptOld += found == before ? 1 : 0;
        tookNew += found == after ? 1 : 0;
        leftTemporary = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(program)) {
            // A killed save may leave its temporary file, named save.dat.new. and six random characters.
            const std::string name = entry.path().filename().string();
            const bool temporary = name.size() == 19 && name.starts_with("save.dat.new.");
            EXPECT_TRUE(name == "save.dat" || temporary) << name;
            leftTemporary += temporary ? 1 : 0;
        }
    }
    std::cout << "saves killed: " << killed << " of " << run << " trials; old save kept " << keptOld
              << ", new save in place " << tookNew << ", temporary files left behind " << leftTemporary
              << "\n";
}

}  // namespace
}  // namespace zipglow
