// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the sound module that plays nothing: when loaded it appends the path it was loaded from
// to the file named by ZIPGLOW_LOADED_LOG, so a test can tell which of several planted copies ran.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

[[gnu::constructor]] void recordWhereLoaded() {
    const char* log = std::getenv("ZIPGLOW_LOADED_LOG");
    Dl_info info{};
    if (!log || ::dladdr(reinterpret_cast<void*>(&recordWhereLoaded), &info) == 0 || !info.dli_fname) {
        return;
    }
    if (std::FILE* out = std::fopen(log, "a")) {
        std::fprintf(out, "%s\n", info.dli_fname);
        std::fclose(out);
    }
}

}  // namespace
