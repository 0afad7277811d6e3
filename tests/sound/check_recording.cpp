// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks a recording of play_pops: every event it printed is heard as one onset, near its time, no other
// onset is heard, nothing clipped, no burst is louder than the pop, every single pop keeps the pop's own
// level, and an event of several pops (a clear, its pops spread out) is heard as more than one pop. Times are
// taken from the onset heard for the event before, so that a late moment of a busy machine (a stream that ran
// dry is late from then on) is not taken for a missing pop, and an onset may be off by up to half the time to
// the nearer neighbouring event, so that it can never be taken for its neighbour's.
//
// It also counts breaks, a moment of silence inside sound (a stream that ran dry for a moment: a crackle),
// and, given the steady-clock time of the recording's first sample (record_clock's "start="), says how long
// after it was asked for each event was heard. Both are figures, printed, not checked.
//
//   check_recording RECORDING POP EVENTS [RECORDING_START]
// RECORDING and POP are raw 16-bit little-endian mono samples at 44.1 kHz; EVENTS is play_pops' output.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kWindow = kRate / 1000;  // the level is looked at in windows of 1 ms
constexpr int kQuietMsBeforeOnset = 40;
constexpr int kToleranceMs = 30;    // the device's block, the scheduler's jitter
constexpr double kLoudOnset = 0.1;  // of the pop's peak
constexpr int kFullScale = 32767;

std::vector<int> readSamples(const char* path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<int> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
    return samples;
}

// A break is a run of exact zeros this long or longer, with sound before and after it within
// kQuietMsBeforeOnset: the pop itself never holds more than one zero in a row.
constexpr int kBreakSamples = kRate / 2000;

struct Event {
    double atMs;
    int pops;
    double lateMs = 0;  // how late play_pops asked for the first pop
};

struct Events {
    std::vector<Event> list;
    long long clockNs = 0;  // the steady-clock time of the event at 0 ms
};

Events readEvents(const char* path) {
    Events events;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        Event event{};
        long long lateUs = 0;
        if (std::sscanf(line.c_str(), "event=%lf pops=%d late=%lld", &event.atMs, &event.pops, &lateUs) >=
            2) {
            event.lateMs = static_cast<double>(lateUs) / 1000;
            events.list.push_back(event);
        } else {
            std::sscanf(line.c_str(), "clock=%lld", &events.clockNs);
        }
    }
    return events;
}

/// Runs of at least kBreakSamples zeros that have sound within kQuietMsBeforeOnset on both sides; the
/// first few are listed.
int breaks(const std::vector<int>& samples) {
    const std::size_t near = static_cast<std::size_t>(kQuietMsBeforeOnset) * kRate / 1000;
    int found = 0;
    std::size_t lastSound = 0;
    bool heardSound = false;
    for (std::size_t at = 0; at < samples.size();) {
        if (samples[at] != 0) {
            lastSound = at++;
            heardSound = true;
            continue;
        }
        std::size_t end = at;
        while (end < samples.size() && samples[end] == 0) {
            ++end;
        }
        if (heardSound && end - at >= kBreakSamples && end - lastSound <= near && end < samples.size()) {
            if (++found <= 10) {
                std::printf("break at %.1f ms, %.1f ms long\n", 1000.0 * static_cast<double>(at) / kRate,
                            1000.0 * static_cast<double>(end - at) / kRate);
            }
        }
        at = end;
    }
    return found;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int peakOf(const std::vector<int>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

/// Where sound starts after at least kQuietMsBeforeOnset of quiet, in samples.
std::vector<std::size_t> onsets(const std::vector<int>& samples, int loud) {
    std::vector<std::size_t> found;
    int quietMs = kQuietMsBeforeOnset;
    for (std::size_t at = 0; at + kWindow <= samples.size(); at += kWindow) {
        if (peakOf(samples, at, at + kWindow) < loud) {
            ++quietMs;
            continue;
        }
        if (quietMs >= kQuietMsBeforeOnset) {
            found.push_back(at);
        }
        quietMs = 0;
    }
    return found;
}

double ms(std::size_t samples) {
    return 1000.0 * static_cast<double>(samples) / kRate;
}

// A pop heard inside sound: the level climbs near the pop's peak from well below it within a few ms, which a
// pop's own decay never does; two such climbs are at least the time of a pop's attack apart.
constexpr double kPopTop = 0.85;
constexpr double kPopFoot = 0.6;
constexpr int kClimbMs = 6;
constexpr int kPopsApartMs = 10;

/// Whether the single pop heard at `onset` is the pop whole, sample for sample within a little: neither its
/// start cut nor a gap in it. The pop's own first sample is looked for a few ms either side of the onset.
bool wholePop(const std::vector<int>& samples, std::size_t onset, const std::vector<int>& pop) {
    constexpr std::size_t kSearch = kRate / 200;  // 5 ms
    long long popSize = 0;
    for (const int sample : pop) {
        popSize += std::abs(sample);
    }
    long long best = -1;
    for (std::size_t start = onset > kSearch ? onset - kSearch : 0; start <= onset + kSearch / 5; ++start) {
        if (start + pop.size() > samples.size()) {
            break;
        }
        long long off = 0;
        for (std::size_t i = 0; i < pop.size() && (best < 0 || off < best); ++i) {
            off += std::abs(samples[start + i] - pop[i]);
        }
        best = best < 0 ? off : std::min(best, off);
    }
    return best >= 0 && best * 20 <= popSize;
}

/// How many pops are heard from `start` (an onset) until the next onset or `lastMs` later.
int popsHeard(const std::vector<int>& samples, std::size_t start, std::size_t end, int popPeak) {
    std::vector<int> level;  // per ms
    for (std::size_t at = start; at + kWindow <= std::min(end, samples.size()); at += kWindow) {
        level.push_back(peakOf(samples, at, at + kWindow));
    }
    int found = 0;
    int last = -kPopsApartMs;
    for (int t = 0; t < static_cast<int>(level.size()); ++t) {
        const auto from = level.begin() + std::max(0, t - kClimbMs);
        const int foot = t == 0 ? 0 : *std::min_element(from, level.begin() + t);
        if (level[static_cast<std::size_t>(t)] >= kPopTop * popPeak && foot < kPopFoot * popPeak &&
            t - last >= kPopsApartMs) {
            ++found;
            last = t;
        }
    }
    return found;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s RECORDING POP EVENTS [RECORDING_START]\n", argv[0]);
        return 2;
    }
    const std::vector<int> recording = readSamples(argv[1]);
    const std::vector<int> pop = readSamples(argv[2]);
    const Events read = readEvents(argv[3]);
    const std::vector<Event>& events = read.list;
    // Where the event at 0 ms falls in the recording, in ms, when the recording's start is known.
    const bool timed = argc == 5 && read.clockNs != 0;
    const double eventsInRecordingMs =
        timed ? static_cast<double>(read.clockNs - std::atoll(argv[4])) / 1e6 : 0;
    std::vector<double> delays;
    std::vector<double> heardAt;  // the time of the event of each delay
    int pops = 0;
    const int popPeak = peakOf(pop, 0, pop.size());
    if (events.empty() || popPeak == 0) {
        std::fprintf(stderr, "no events, or a silent pop\n");
        return 2;
    }
    const std::vector<std::size_t> heard = onsets(recording, static_cast<int>(popPeak * kLoudOnset));
    const int peak = peakOf(recording, 0, recording.size());
    const auto clipped = std::count_if(recording.begin(), recording.end(),
                                       [](int sample) { return std::abs(sample) >= kFullScale; });
    std::printf(
        "recorded %.1f s: %zu onsets heard for %zu events; peak %d (the pop's %d), %td samples at full "
        "scale\n",
        ms(recording.size()) / 1000, heard.size(), events.size(), peak, popPeak, clipped);

    int failures = 0;
    double shift = heard.empty() ? 0 : ms(heard.front()) - events.front().atMs;
    std::vector<bool> matched(heard.size(), false);
    double latest = 0;         // the most an onset came after the time the one before it set
    std::string severalHeard;  // "heard/played" for each event of several pops
    int singles = 0;
    int notWhole = 0;
    for (std::size_t e = 0; e < events.size(); ++e) {
        const Event& event = events[e];
        const double expected = event.atMs + shift;
        const double tolerance = std::min(e > 0 ? event.atMs - events[e - 1].atMs : 1000.0,
                                          e + 1 < events.size() ? events[e + 1].atMs - event.atMs : 1000.0) /
                                 2;
        const auto near = std::find_if(heard.begin(), heard.end(), [&](std::size_t onset) {
            return std::abs(ms(onset) - expected) < tolerance;
        });
        if (near == heard.end()) {
            std::printf("MISSING: %d pop(s) at %.0f ms\n", event.pops, event.atMs);
            ++failures;
            continue;
        }
        matched[static_cast<std::size_t>(near - heard.begin())] = true;
        delays.push_back(ms(*near) - eventsInRecordingMs - event.atMs - event.lateMs);
        heardAt.push_back(event.atMs);
        pops += event.pops;
        latest = std::max(latest, ms(*near) - expected);
        shift = ms(*near) - event.atMs;
        const std::size_t start = *near;
        const int level = peakOf(recording, start, start + pop.size() + kRate / 20);
        if (event.pops > 1) {
            // Up to the next onset, a second at most: the spread and the last pop's sound.
            const std::size_t next = near + 1 < heard.end() ? *(near + 1) : recording.size();
            const int apart = popsHeard(recording, start, std::min(next, start + kRate), popPeak);
            severalHeard +=
                (severalHeard.empty() ? "" : ", ") + std::to_string(apart) + "/" + std::to_string(event.pops);
            if (apart < 2) {
                std::printf("ONE SOUND: the %d pops at %.0f ms were heard as %d\n", event.pops, event.atMs,
                            apart);
                ++failures;
            }
        }
        if (event.pops == 1) {
            ++singles;
            if (!wholePop(recording, start, pop)) {
                ++notWhole;
                if (notWhole <= 10) {
                    std::printf("not whole: the pop at %.0f ms\n", event.atMs);
                }
            }
        }
        if (event.pops == 1 && std::abs(level - popPeak) > popPeak / 20) {
            std::printf("LEVEL: the single pop at %.0f ms peaks at %d, not at the pop's %d\n", event.atMs,
                        level, popPeak);
            ++failures;
        }
    }
    for (std::size_t i = 0; i < heard.size(); ++i) {
        if (!matched[i]) {
            std::printf("EXTRA: an onset %.0f ms into the recording that no event explains\n", ms(heard[i]));
            ++failures;
        }
    }
    if (clipped > 0 || peak > popPeak + popPeak / 50) {
        std::printf("TOO LOUD: peak %d, %td samples at full scale\n", peak, clipped);
        ++failures;
    }
    std::printf("an onset came at most %.1f ms later than the one before it set\n", latest);
    std::printf("pops heard in each clear, of those played: %s\n", severalHeard.c_str());
    std::printf("%d breaks in the sound of %d pops\n", breaks(recording), pops);
    std::printf("%d of %d single pops not whole (a cut start or a gap)\n", notWhole, singles);
    // The first event waits for the sound to load and the device to open; the rest is what a player hears.
    if (timed && delays.size() > 1) {
        const std::vector<double> later(delays.begin() + 1, delays.end());
        std::printf(
            "asked for to heard: median %.1f ms, worst %.1f ms; the first, with the sound loading, %.1f ms\n",
            median(later), *std::max_element(later.begin(), later.end()), delays.front());
        for (std::size_t e = 0; e < delays.size(); ++e) {
            std::printf("delay of the event at %.0f ms: %.1f ms\n", heardAt[e], delays[e]);
        }
    }
    std::printf(failures == 0 ? "every pop heard, nothing clipped\n" : "%d failures\n", failures);
    return failures == 0 ? 0 : 1;
}
