// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/small_file.h"

#include <gtest/gtest.h>

#include <string>

#include "temp_folder.h"

namespace zipglow {
namespace {

// A file is read whole however the reads split it, and a huge stray file only up to the limit, which
// is told apart from a file that holds exactly the limit.
TEST(SmallFileTest, ReadsTheWholeFileUpToTheLimit) {
    const TempFolder temp;
    const std::size_t limit = 10000;
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{309}, std::size_t{4096},
                                   std::size_t{4097}, limit, limit + 1, 3 * limit}) {
        std::string bytes(size, '\0');
        for (std::size_t at = 0; at < size; ++at) {
            bytes[at] = static_cast<char>('0' + at % 43);
        }
        const std::string path = temp / ("file" + std::to_string(size));
        writeFile(path, bytes);
        const SmallFile read = readSmallFile(path, limit);
        EXPECT_EQ(read.error, "") << size << " bytes";
        EXPECT_EQ(read.bytes, bytes.substr(0, limit)) << size << " bytes";
        EXPECT_EQ(read.larger, size > limit) << size << " bytes";
    }
}

}  // namespace
}  // namespace zipglow
