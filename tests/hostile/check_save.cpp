// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads a save file as the game does at start-up and says whether it holds a game.
// Usage: check_save FILE   prints "highScore score stage" and exits 0 for a game, otherwise exits 1.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "save/save_format.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: check_save FILE\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const zipglow::SaveReadResult read = zipglow::parseSave(text);
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "check_save: cannot read %s\n", argv[1]);
        return 1;
    }
    if (read.status != zipglow::SaveReadStatus::Read) {
        std::fprintf(stderr, "check_save: %s holds no game (%zu bytes)\n", argv[1], text.size());
        return 1;
    }
    for (const std::int32_t cell : read.game.cells) {
        if (cell < 0 || cell > zipglow::kColourCount) {
            std::fprintf(stderr, "check_save: %s has a cell of colour %d\n", argv[1], static_cast<int>(cell));
            return 1;
        }
    }
    std::printf("%d %d %d\n", static_cast<int>(read.game.highScore), static_cast<int>(read.game.score),
                static_cast<int>(read.game.stage));
    return 0;
}
