#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program in an X server of its own (Xvfb), played twice from the same saved game: once from the
# keyboard alone, its keys typed at once so that they arrive while a group is still clearing, and once
# with the mouse clicks those keys stand for, one at a time. Both games go back to the menu and quit; the
# two save files must be the same, and hold the four pairs cleared. Then Enter is held down on a board of
# pairs, repeated by the X server itself: it must clear one pair, not pair after pair.
# Usage: keyboard_play.sh ZIPGLOW POP_WAV CLOSE_REQUEST CHECK_SAVE
set -euo pipefail
zipglow=$1 pop_wav=$2 close_request=$3 check_save=$4

. "$(dirname "${BASH_SOURCE[0]}")/../scratch_folder.sh"
start_scratch zipglow-keys game xvfb

private_home
start_xvfb

# The bottom rows of the board, the rest empty: by default rows 7 to 9, pairs everywhere, and a lone 3 in
# the bottom right corner.
write_save() {
    local rows=("$@")
    ((${#rows[@]} > 0)) || rows=(1122334455 2233445511 3344551123)
    printf '0,0,1\r\n'
    for ((cell = 0; cell < 100 - 10 * ${#rows[@]}; cell++)); do printf '0\r\n'; done
    local row colour
    for row in "${rows[@]}"; do
        for colour in $(echo "$row" | grep -o .); do printf '%s\r\n' "$colour"; done
    done
}

# Waits until the game shows $1 windows (the main window, and a box over it or not).
wait_windows() {
    local deadline=$((SECONDS + 60))
    while (($(windows | wc -l) != $1)); do
        if ((SECONDS >= deadline)) || ! kill -0 "$game" 2>/dev/null; then
            echo "FAILED: the game never showed $1 windows"
            cat "$folder/game.log"
            exit 1
        fi
        sleep 0.1
    done
}

# Starts the game in a fresh folder $1 with the saved game (its bottom rows $2..., or the default ones); its
# main window id lands in $main.
start_game() {
    folder=$work/$1
    shift
    mkdir "$folder" && cp "$zipglow" "$pop_wav" "$folder/"
    write_save "$@" >"$folder/save.dat"
    (cd "$folder" && exec ./zipglow >"$folder/game.log" 2>&1 </dev/null) &
    game=$!
    wait_windows 1
    main=$(windows | head -n 1)
    xdotool windowfocus --sync "$main"
}

# Answers the box that the game shows now with Enter (OK).
answer_box() {
    wait_windows 2
    sleep 0.3
    xdotool key Return
    wait_windows 1
}

# Quits from the menu: the window's close request, then Enter (OK) to each box, the question and the
# farewell, until the game has ended.
quit_game() {
    "$close_request" "$main"
    local deadline=$((SECONDS + 60)) status=0
    while kill -0 "$game" 2>/dev/null && ((SECONDS < deadline)); do
        if (($(windows | wc -l) > 1)); then
            sleep 0.3
            xdotool key Return
        fi
        sleep 0.2
    done
    if kill -0 "$game" 2>/dev/null; then
        echo "FAILED: the game was still running a minute after the close request"
        exit 1
    fi
    wait "$game" || status=$?
    game=
    if [[ $status -ne 0 ]]; then
        echo "FAILED: the game ended with exit status $status"
        cat "$folder/game.log"
        exit 1
    fi
}

# --- The keyboard alone: the first key shows the frame, the next two press Continue (Space, since a release
# and a press of one key sent in the same millisecond are what the X server's own repeat looks like); then
# eleven keys on the board typed at once, so that all but the first arrive while the first group is still
# clearing; then Escape back to the menu, which the game reads only after every key before it.
start_game keys
xdotool key --delay 100 Down Down space
xdotool key --delay 0 Return Right Right Return Up Return End Prior Return Down Return
xdotool key Escape
answer_box
quit_game

# --- The same game with the mouse: Continue, the five cells those keys pressed, the close request.
click() {  # x y inside the main window
    xdotool mousemove --window "$main" "$1" "$2" click 1
    sleep 1
}
start_game mouse
click 160 260  # Continue
for cell in 90 92 82 79 99; do
    click $((33 * (cell % 10) + 16)) $((120 + 33 * (cell / 10) + 16))
done
"$close_request" "$main"
answer_box
quit_game

keys_saved=$("$check_save" "$work/keys/save.dat")
mouse_saved=$("$check_save" "$work/mouse/save.dat")
if ! cmp -s "$work/keys/save.dat" "$work/mouse/save.dat"; then
    echo "FAILED: the keyboard saved \"$keys_saved\", the mouse \"$mouse_saved\"; the boards:"
    diff <(tr -d '\r' <"$work/keys/save.dat") <(tr -d '\r' <"$work/mouse/save.dat") || true
    exit 1
fi
if [[ $keys_saved != "80 80 1" ]]; then
    echo "FAILED: both saved \"$keys_saved\", not the four pairs' \"80 80 1\""
    exit 1
fi
echo "keyboard play: the keys saved what the clicks saved: $keys_saved"

# --- Enter held down on a board of pairs, after Continue: the X server repeats it (after 100 ms, 50 times a
# second) until it is let go, well after the first pair has been cleared and saved. Escape, read after
# every repeat, then goes back to the menu, which saves the game again.
start_game held 1122334455 2233445511 3344551122 4455112233 5511223344
xset r on
xset r rate 100 50
xdotool key --delay 100 Down Down space
xdotool keydown Return
deadline=$((SECONDS + 60))
until [[ $("$check_save" "$folder/save.dat") != "0 0 1" ]]; do
    if ((SECONDS >= deadline)); then
        xdotool keyup Return
        echo "FAILED: holding Enter never cleared a pair"
        exit 1
    fi
    sleep 0.1
done
sleep 1  # held on: some fifty repeats
xdotool keyup Return
xdotool key Escape
answer_box
quit_game
held_saved=$("$check_save" "$folder/save.dat")
if [[ $held_saved != "20 20 1" ]]; then
    echo "FAILED: Enter held down saved \"$held_saved\", not the one pair's \"20 20 1\""
    exit 1
fi
echo "keyboard play: Enter held down cleared one pair: $held_saved"
