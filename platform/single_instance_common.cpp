// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a later copy does alike on every system; how the copies find each other is in single_instance.cpp
// and single_instance_windows.cpp.

#include "single_instance.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace zipglow {
namespace {

// The later copy is gone within a second of its start either way.
constexpr std::chrono::milliseconds kAnswerWait{800};

}  // namespace

int SingleInstance::handOverToFirst() const {
    if (askFirstToShow(kAnswerWait)) {
        return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "zipglow: the game is already running for %s but does not answer\n",
                 savePath_.c_str());
    return EXIT_FAILURE;
}

}  // namespace zipglow
