#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's real playback against a real sound server: starts a private PulseAudio server with a null sink,
# records the sink's monitor while play_pops plays a script of single pops, clears, a pause and end-of-stage
# counts, and has check_recording find every pop in the recording and nothing clipped, each clear heard as
# more than one pop (its pops are spread out), the pop after the
# pop after the player comes back from another window included, for which the device must open again. Then a
# pop.wav that cannot be played, no server at all, a server that stopped answering, and no sound module: the
# program must go on and end normally with at most one line on stderr. Last, the game itself in an X server,
# quit while its device is open on a server that stopped answering: it must still end.
# Usage: pop_recording.sh PLAY_POPS CHECK_RECORDING POP_WAV ZIPGLOW CLOSE_REQUEST
set -euo pipefail
play_pops=$1 check_recording=$2 pop_wav=$3 zipglow=$4 close_request=$5

for tool in pulseaudio pactl parecord sox Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "FAILED: $tool is missing (scripts/install-deps.sh test)"; exit 1; }
done

server=
recorder=
game=
xvfb=
. "$(dirname "${BASH_SOURCE[0]}")/../scratch_folder.sh"
. "$(dirname "${BASH_SOURCE[0]}")/pulse_server.sh"
start_scratch zipglow-sound recorder game server xvfb

# The server's log names every stream it creates and frees, which the checks below read.
start_pulse_server --log-level=info

# --- The scripted pops, recorded.
# A null sink renders in blocks as long as its streams allow, up to seconds: a recorder that asks for little
# latency keeps them short, as a sound card's are, so that a new stream is heard from its first block.
parecord -d s.monitor --latency-msec=10 --raw --format=s16le --rate=44100 --channels=1 "$work/recording.raw" &
recorder=$!
# The recording begins when the server first hands it samples.
for ((try = 0; try < 100; try++)); do
    (($(stat -c %s "$work/recording.raw" 2>/dev/null || echo 0) >= 44100)) && break
    sleep 0.1
done
"$play_pops" "$pop_wav" >"$work/events" 2>"$work/play.err"
sleep 0.5
kill -INT "$recorder"
wait "$recorder" || true
recorder=
if [[ -s $work/play.err ]]; then
    echo "FAILED: play_pops wrote to stderr:"
    cat "$work/play.err"
    exit 1
fi
sox "$pop_wav" -t raw -e signed-integer -b 16 -L -c 1 -r 44100 "$work/pop.raw"
failures=0
"$check_recording" "$work/recording.raw" "$work/pop.raw" "$work/events" || failures=$((failures + 1))
# The device is open only while pops may come: it closes in the player's pause and opens again for the pop
# after it, so the server sees two streams of the game's, the first gone before the second comes.
streams=$(grep -c 'Created input [0-9]* "pops"' "$work/server.log" || true)
first_freed=$(grep -n -m1 'Freeing input [0-9]* "pops"' "$work/server.log" | cut -d: -f1)
second_created=$(grep -n 'Created input [0-9]* "pops"' "$work/server.log" | sed -n 2p | cut -d: -f1)
if [[ $streams -ne 2 || -z $first_freed || -z $second_created || $first_freed -gt $second_created ]]; then
    echo "FAILED: the game opened $streams streams, not one before the pause and one after it"
    grep '"pops"' "$work/server.log"
    failures=$((failures + 1))
else
    echo "ok: the stream closed in the pause and opened again for the next pop"
fi

# --- What cannot be played: play goes on and ends normally, and says so in one line at most.
mkdir "$work/bad" "$work/bad/a folder"
echo "this is not a sound" >"$work/bad/not a sound"
mkfifo "$work/bad/a fifo"
truncate -s 64M "$work/bad/a huge file"
# The pop itself, said to be one sample a second: a device at that rate would take minutes to close.
cp "$pop_wav" "$work/bad/one sample a second"
printf '\x01\x00\x00\x00\x02\x00\x00\x00' | dd of="$work/bad/one sample a second" bs=1 seek=24 conv=notrunc 2>/dev/null
cases=("missing" "not a sound" "a folder" "a fifo" "a huge file" "one sample a second")
silent() {  # name program pop.wav [environment...]
    local name=$1 program=$2 path=$3 status=0
    shift 3
    env "$@" timeout 20 "$program" --once "$path" >/dev/null 2>"$work/err" || status=$?
    local lines
    lines=$(wc -l <"$work/err")
    if [[ $status -ne 0 || $lines -gt 1 ]]; then
        echo "FAILED: $name: exit status $status, $lines lines on stderr:"
        cat "$work/err"
        failures=$((failures + 1))
    else
        echo "ok: $name: $(cat "$work/err")"
    fi
}
for name in "${cases[@]}"; do
    silent "$name" "$play_pops" "$work/bad/$name"
done
silent "no sound server" "$play_pops" "$pop_wav" PULSE_SERVER=unix:$work/nowhere
# A server that takes the connection and never answers: the program must still end, within a second of its
# last pop rather than never.
kill -STOP "$server"
started=$SECONDS
silent "a server that stopped answering" "$play_pops" "$pop_wav"
kill -CONT "$server"
echo "   (ended after $((SECONDS - started)) s)"
# A copy of the program without the sound module beside it, none installed: the game's own silence.
mkdir "$work/alone" && cp "$play_pops" "$work/alone/"
silent "no sound module" "$work/alone/$(basename "$play_pops")" "$pop_wav"

# --- The game quit at the board's menu with its device open, the server stopped: the sound thread may wait on
# the server for ever, the game not. At the board the device is held open, and back at the menu it stays
# open for a while yet, so the quit that follows at once finds it open.
start_xvfb
mkdir "$work/game"
cp "$zipglow" "$(dirname "$zipglow")/zipglow_sound.so" "$pop_wav" "$work/game/"
streams=$(grep -c 'Created input [0-9]* "pops"' "$work/server.log" || true)
(cd "$work/game" && QT_QPA_PLATFORM=xcb exec ./zipglow >"$work/game.log" 2>&1 </dev/null) &
game=$!
windows() {
    xdotool search --onlyvisible --pid "$game" 2>/dev/null || true
}
# Waits up to a minute for $1 to succeed; fails the game's part and ends the test when it does not.
await() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        if ((SECONDS >= deadline)) || ! kill -0 "$game" 2>/dev/null; then
            echo "FAILED: the game: never came to: $*"
            cat "$work/game.log"
            exit 1
        fi
        sleep 0.1
    done
}
main_window_shown() { main=$(windows | head -n 1) && [[ -n $main ]]; }
stream_opened() { (($(grep -c 'Created input [0-9]* "pops"' "$work/server.log" || true) > streams)); }
box_focused() { box=$(windows | grep -vx "$main" | head -n 1) && [[ -n $box && $(xdotool getwindowfocus) == "$box" ]]; }
box_gone() { ! windows | grep -qx "$box"; }
answer_box() {
    await box_focused
    xdotool key Return
    await box_gone
}
await main_window_shown
xdotool mousemove --window "$main" 159 196 click 1  # New Game
await stream_opened
kill -STOP "$server"
"$close_request" "$main"  # back to the menu, asked once the deal is over
answer_box
"$close_request" "$main"  # quit: the question, then the farewell
answer_box
answer_box
main_gone() { ! windows | grep -qx "$main"; }
await main_gone
closed=$(date +%s%N)
deadline=$((SECONDS + 20))
while kill -0 "$game" 2>/dev/null && ((SECONDS < deadline)); do
    sleep 0.01
done
lived=$((($(date +%s%N) - closed) / 1000000))
status=0
if kill -0 "$game" 2>/dev/null; then
    echo "FAILED: the game quit on a stopped server was still running 20 s after its window closed"
    failures=$((failures + 1))
else
    wait "$game" || status=$?
    game=
    if ((status != 0)); then
        echo "FAILED: the game quit on a stopped server ended with exit status $status"
        cat "$work/game.log"
        failures=$((failures + 1))
    else
        echo "ok: the game quit on a stopped server ended $lived ms after its window closed"
    fi
fi
kill -CONT "$server"

((failures == 0)) && echo "sound: all passed"
exit $((failures != 0))
