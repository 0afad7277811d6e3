#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program in an X server of its own (Xvfb), played roughly with xdotool: bursts of clicks and
# close requests while a board is dealt and while a stage-end count runs, a pop sound that is missing or
# not a sound, and no display at all. Each time the program must stay alive, and after a confirmed quit
# leave a save.dat that holds a game.
# Usage: hostile_play.sh ZIPGLOW POP_WAV CLOSE_REQUEST CHECK_SAVE
set -euo pipefail
zipglow=$1 pop_wav=$2 close_request=$3 check_save=$4

. "$(dirname "${BASH_SOURCE[0]}")/../scratch_folder.sh"
start_scratch zipglow-hostile game xvfb

private_home

# --- No display: one plain line and exit status 1, never an abort.
no_display() {
    local name=$1 status=0
    shift
    env "$@" "$zipglow" >"$work/out" 2>"$work/err" </dev/null || status=$?
    local lines
    lines=$(wc -l <"$work/err")
    if [[ $status -ne 1 || $lines -ne 1 || -s $work/out ]]; then
        fail "$name: exit status $status, $lines lines on stderr:"
        cat "$work/err"
    else
        echo "ok: $name: $(cat "$work/err")"
    fi
}
nowhere=99
while [[ -e /tmp/.X11-unix/X$nowhere || -e /tmp/.X$nowhere-lock ]]; do
    nowhere=$((nowhere + 1))
done
no_display "no display" -u DISPLAY
no_display "a display that is not there" DISPLAY=:$nowhere

# --- An X server of our own, on the first free display.
start_xvfb

# Starts the game in folder $1; its main window id lands in $main.
start_game() {
    (cd "$1" && exec ./zipglow >"$1/game.log" 2>&1 </dev/null) &
    game=$!
    if ! await_window "$game" 120; then
        cat "$1/game.log"
        echo "FAILED: the game in $1 showed no window"
        exit 1
    fi
    main=$window
}

# Input for a game that may be busy or gone: whether it survived is looked at afterwards.
click() {  # x y inside the main window
    xdotool mousemove --window "$main" "$1" "$2" click 1 2>/dev/null || true
}
close() {
    "$close_request" "$main" 2>/dev/null || true
}
click_cell() {  # column row
    click $((33 * $1 + 16)) $((120 + 33 * $2 + 16))
}

# Clicks and close requests as fast as they go, $1 rounds; the cells clicked lie in columns $2.
burst() {
    local round columns=($2)
    for ((round = 0; round < $1; round++)); do
        click_cell "${columns[RANDOM % ${#columns[@]}]}" $((RANDOM % 10))
        click_cell "${columns[RANDOM % ${#columns[@]}]}" $((RANDOM % 10))
        close
    done
}

# Fails the scenario $1 when the game has ended.
alive() {
    kill -0 "$game" 2>/dev/null && return 0
    local status=0
    wait "$game" || status=$?
    fail "$1: the game ended with exit status $status"
    tail -n 40 "$folder/game.log"
    game=
    return 1
}

# Answers every box with Return and asks again to close until the game ends; its exit status must be 0
# and its save.dat must hold a game, whose "highScore score stage" land in $saved.
quit_and_check() {
    local name=$1 folder=$2 deadline=$((SECONDS + 180)) status=0
    while kill -0 "$game" 2>/dev/null && ((SECONDS < deadline)); do
        if windows | grep -qvx "$main"; then
            sleep 0.2
            xdotool key --clearmodifiers Return 2>/dev/null || true
        else
            close
        fi
        sleep 0.3
    done
    if kill -0 "$game" 2>/dev/null; then
        fail "$name: still running after three minutes of close requests"
        end_process "$game"
    else
        wait "$game" || status=$?
    fi
    game=
    if [[ $status -ne 0 ]]; then
        fail "$name: exit status $status"
        tail -n 40 "$folder/game.log"
    fi
    if ! saved=$("$check_save" "$folder/save.dat"); then
        fail "$name: save.dat holds no game"
        saved=
    fi
}

# --- A new game in an empty folder, with clicks and close requests while the board is dealt.
folder=$work/fresh
mkdir "$folder" && cp "$zipglow" "$pop_wav" "$folder/"
start_game "$folder"
click 160 196  # New Game
burst 15 "0 1 2 3 4 5 6 7 8 9"
saved=
alive "new game" && quit_and_check "new game" "$folder"
[[ -n $saved ]] && echo "ok: new game: saved $saved (at ${SECONDS}s)"

# --- A saved game whose stage ends with the next click, a pop.wav that is no sound, and clicks and
# close requests while the eight cells left are counted. Only cells outside the menu buttons are
# clicked, so nothing but the close requests may reach the menu that follows the lost stage.
folder=$work/stage-end
mkdir "$folder" && cp "$zipglow" "$folder/"
echo "this is not a sound" >"$folder/pop.wav"
{
    printf '0,0,1\r\n'
    for ((cell = 0; cell < 90; cell++)); do printf '0\r\n'; done
    for colour in 1 1 2 3 4 5 2 3 4 5; do printf '%s\r\n' "$colour"; done
} >"$folder/save.dat"
start_game "$folder"
click 160 260  # Continue
click_cell 0 9  # the pair of 1s: 20 points, then 720 for the eight cells left, short of 1000
burst 15 "0 8 9"
saved=
alive "stage end" && quit_and_check "stage end" "$folder"
if [[ $saved == "740 740 1" ]]; then
    echo "ok: stage end: the count ran to its end before the close request: saved $saved (at ${SECONDS}s)"
elif [[ -n $saved ]]; then
    fail "stage end: saved \"$saved\", not \"740 740 1\""
fi

# --- No pop.wav anywhere: a silent game. The cells clicked lie outside the menu buttons, in case the
# stage ends.
folder=$work/silent
mkdir "$folder" && cp "$zipglow" "$folder/"
start_game "$folder"
click 160 196  # New Game
columns=(0 8 9)
for ((round = 0; round < 30; round++)); do
    click_cell "${columns[RANDOM % 3]}" $((RANDOM % 10))
done
saved=
alive "no pop.wav" && quit_and_check "no pop.wav" "$folder"
[[ -n $saved ]] && echo "ok: no pop.wav: saved $saved (at ${SECONDS}s)"

if ((failures > 0)); then
    echo "hostile play: $failures failures"
    exit 1
fi
echo "hostile play: all passed"
