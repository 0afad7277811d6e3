// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays pops through the game's own platform services as the game makes them: single pops far apart,
// bursts as a clear makes them (each group's pops spread out as the game spreads them), a pop the moment the
// player comes back from another window (the device closed meanwhile), and end-of-stage counts of one pop
// every 200 ms. Prints one line per event that must be heard as one onset, "event=<ms after the first event>
// pops=<n> late=<us>", for check_recording, where late is how long after its time the event's first pop was
// asked for (a busy machine wakes us late). With
// --once it only prepares the sound, plays three pops and ends, for the checks of a sound that cannot be
// played. With --many=N it plays N single pops 100 to 200 ms apart, for the benchmark's count of whole pops.
//
//   play_pops [--once | --long | --idle | --many=N] POP_WAV

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "board/pop_stagger.h"
#include "platform/qt_platform_services.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr milliseconds kAway{6000};

struct Event {
    milliseconds at;  // after the first event
    int pops;
    microseconds apart;
    bool back = false;  // the player comes back from another window just before
};

std::vector<Event> script() {
    std::vector<Event> events;
    milliseconds at{0};
    // Single pops, one a second.
    for (int single = 0; single < 6; ++single, at += milliseconds(1000)) {
        events.push_back({at, 1, {}});
    }
    // Clears: the pops of a group follow each other within a frame or two, and overlap.
    const Event clears[] = {{{}, 2, microseconds(200)},  {{}, 5, microseconds(8000)},
                            {{}, 10, microseconds(200)}, {{}, 20, microseconds(8000)},
                            {{}, 20, microseconds(0)},   {{}, 40, microseconds(2000)}};
    for (Event clear : clears) {
        clear.at = at;
        events.push_back(clear);
        at += milliseconds(1200);
    }
    // A player who goes to another window, long enough for the device to close, and clicks the board the
    // moment the window is back: the device opens for that pop.
    at += kAway - milliseconds(1200);
    events.push_back({at, 1, {}, true});
    at += milliseconds(1000);
    // Two stages ending: the last clear, then one pop per cell left, 200 ms apart.
    for (int stage = 0; stage < 2; ++stage) {
        events.push_back({at, 12, microseconds(4000)});
        at += milliseconds(700);
        for (int cell = 0; cell < 15; ++cell, at += milliseconds(200)) {
            events.push_back({at, 1, {}});
        }
        at += milliseconds(1000);
    }
    return events;
}

std::vector<Event> longScript() {
    std::vector<Event> events;
    milliseconds at{0};
    for (const milliseconds pause : {milliseconds(2000), milliseconds(10000), milliseconds(60000)}) {
        at += pause;
        events.push_back({at, 1, {}});
    }
    at += milliseconds(4000);
    events.push_back({at, 1, {}, true});
    for (int clear = 0; clear < 25; ++clear) {
        at += milliseconds(1000);
        events.push_back({at, 2 + clear % 7 * 3, microseconds(4000)});
    }
    for (int stage = 0; stage < 2; ++stage) {
        at += milliseconds(1000);
        for (int cell = 0; cell < 40; ++cell, at += milliseconds(200)) {
            events.push_back({at, 1, {}});
        }
    }
    return events;
}

/// `count` single pops, 100 to 200 ms apart, as a player clicking on and on: the device stays open.
std::vector<Event> manyScript(int count) {
    std::vector<Event> events;
    milliseconds at{0};
    for (int pop = 0; pop < count; ++pop) {
        at += milliseconds(100 + pop * 37 % 101);
        events.push_back({at, 1, {}});
    }
    return events;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const std::string mode = argc == 3 ? argv[1] : "";
    const bool once = mode == "--once";
    const int many = mode.rfind("--many=", 0) == 0 ? std::atoi(mode.c_str() + 7) : 0;
    if ((argc != 2 && argc != 3) ||
        (argc == 3 && mode != "--once" && mode != "--long" && mode != "--idle" && many <= 0)) {
        std::fprintf(stderr, "usage: %s [--once | --long | --idle | --many=N] POP_WAV\n", argv[0]);
        return 2;
    }
    const std::string popPath = argv[argc - 1];
    zipglow::QtPlatformServices platform;
    platform.keepSoundReady(popPath);
    if (once) {
        for (int play = 0; play < 3; ++play) {
            platform.playPop(popPath, 0);
        }
        std::this_thread::sleep_for(milliseconds(500));
        return 0;
    }
    if (mode == "--idle") {
        std::this_thread::sleep_for(milliseconds(12000));
        return 0;
    }

    // A key pressed the moment the game screen is up: the pop is asked for while the sound still loads,
    // and must wait for it. The rest comes later, as a player's moves do.
    const Clock::time_point first = Clock::now();
    platform.playPop(popPath, 0);
    std::printf("clock=%lld\nevent=0 pops=1 late=0\n",
                static_cast<long long>(std::chrono::nanoseconds(first.time_since_epoch()).count()));
    for (Event event : many > 0 ? manyScript(many) : mode == "--long" ? longScript() : script()) {
        event.at += milliseconds(1500);
        Clock::time_point next = first + event.at;
        if (event.back) {
            platform.letSoundRest();
            std::this_thread::sleep_until(next);
            platform.keepSoundReady(popPath);
        }
        std::this_thread::sleep_until(next);
        const auto late = std::chrono::duration_cast<microseconds>(Clock::now() - next);
        for (int play = 0; play < event.pops; ++play, next += event.apart) {
            std::this_thread::sleep_until(next);
            platform.playPop(popPath, zipglow::popDelayMs(play, event.pops));
        }
        std::printf("event=%lld pops=%d late=%lld\n", static_cast<long long>(event.at.count()), event.pops,
                    static_cast<long long>(late.count()));
        std::fflush(stdout);
    }
    std::this_thread::sleep_for(milliseconds(500));
    return 0;
}
