// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Copies a recorder's raw samples from standard input to a file and works out when, on the steady clock,
// the recording's first sample was taken: a sample can only reach us after it was taken, so every read
// bounds the start from above, and the tightest bound is the one with the least delay in between. Prints
// "start=<nanoseconds>" at the end of the input, for check_recording to set each pop's onset against the
// moment play_pops asked for it.
//
//   parecord --raw ... | record_clock RECORDING_FILE
// The samples are 16-bit mono at 44.1 kHz.

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

constexpr std::int64_t kRate = 44100;
constexpr std::int64_t kBytesPerSample = 2;

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RECORDING_FILE < samples\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::int64_t bytes = 0;
    std::int64_t start = std::numeric_limits<std::int64_t>::max();
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count();
        bytes += got;
        const std::int64_t samples = bytes / kBytesPerSample;
        start = std::min(start, now - samples * 1'000'000'000 / kRate);
        std::fwrite(buffer, 1, static_cast<std::size_t>(got), out);
    }
    std::fclose(out);
    std::printf("start=%lld\n", static_cast<long long>(start));
    return 0;
}
