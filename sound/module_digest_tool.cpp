// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Run at build time: writes the digest of the sound module just built into a source file of the program,
// which loads no module whose digest differs. The file is rewritten only when the digest changed.
// Usage: module_digest_tool MODULE OUTPUT.cpp

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "module_digest.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: module_digest_tool MODULE OUTPUT.cpp\n", stderr);
        return 2;
    }
    const int module = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    const std::string digest = module >= 0 ? zipglow::loadedPartsSha256(module) : std::string();
    if (digest.empty()) {
        std::fprintf(stderr, "module_digest_tool: %s is no shared object that can be read\n", argv[1]);
        return 1;
    }
    ::close(module);
    const std::string text =
        "// Written at build time by module_digest_tool from the sound module built.\n"
        "#include \"sound/sound_module.h\"\n\n"
        "namespace zipglow {\n\n"
        "const char* const kSoundModuleDigest = \"" +
        digest + "\";\n\n}  // namespace zipglow\n";
    std::ifstream old(argv[2], std::ios::binary);
    std::ostringstream was;
    was << old.rdbuf();
    if (was.str() != text) {
        std::ofstream(argv[2], std::ios::binary | std::ios::trunc) << text;
    }
    return 0;
}
