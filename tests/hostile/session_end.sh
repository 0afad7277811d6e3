#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under Xvfb and openbox, ended the ways a session ends it: SIGTERM, SIGKILL once the board
# has settled, its X server killed, and a second start while it runs. Each time the next start must show,
# behind Continue, the board the player saw last; a SIGTERM during a stage end saves the game as the stage
# end leaves it. Also a stage end with 98 cells left while openbox pings
# the window: it must never be marked as not responding; the click made during the count must be dropped
# (the board it was aimed at is gone) and the close request made then handled after it.
# Usage: session_end.sh ZIPGLOW POP_WAV CHECK_SAVE
set -euo pipefail
zipglow=$1 pop_wav=$2 check_save=$3
zipglow_dir=$(dirname "$zipglow")
. "$(dirname "${BASH_SOURCE[0]}")/../scratch_folder.sh"
start_scratch zipglow-session game

ok() {
    echo "ok: $* (at ${SECONDS}s)"
}

private_home
start_xvfb
# openbox finds its theme in the system data folders, which the game must not see.
XDG_DATA_DIRS=/usr/local/share:/usr/share openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml \
    >"$work/openbox.log" 2>&1 &
openbox=$!
for ((try = 0; try < 100; try++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
sleep 0.5
if ! kill -0 "$openbox" 2>/dev/null || ! xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; then
    cat "$work/openbox.log"
    echo "FAILED: openbox did not start"
    exit 1
fi

# A folder with the program, its sound module and pop.wav, and the save given as $2 (if any).
make_folder() {
    local folder=$work/$1
    mkdir -p "$folder"
    cp "$zipglow" "$zipglow_dir/zipglow_sound.so" "$pop_wav" "$folder/"
    [[ -n ${2:-} ]] && cp "$2" "$folder/save.dat"
    echo "$folder"
}

# Starts the game in folder $1; its pid lands in $game, its main window id in $main.
start_game() {
    (cd "$1" && exec ./zipglow >>"$1/game.log" 2>&1 </dev/null) &
    game=$! game_folder=$1
    if ! await_window "$game" 60; then
        cat "$1/game.log"
        echo "FAILED: the game in $1 showed no window"
        exit 1
    fi
    main=$window
    sleep 0.5  # mapped and drawn
}

click() {  # x y inside the main window
    xdotool mousemove --window "$main" "$1" "$2" click 1 2>/dev/null && return
    # The window is gone: say what became of the game.
    echo "FAILED: the game's window $main is gone (at ${SECONDS}s); the game $(kill -0 "$game" 2>/dev/null &&
        echo "still runs" || echo "has ended"); its windows now: $(windows | tr '\n' ' ')"
    cat "$game_folder/game.log" 2>/dev/null || true
    exit 1
}
click_cell() {  # column row
    click $((33 * $1 + 16)) $((120 + 33 * $2 + 16))
}
new_game() {
    click 160 196
    sleep 2  # the deal
}
continue_game() {
    click 160 260
    sleep 0.5
}
saved() {  # "highScore score stage" of the save in folder $1
    "$check_save" "$1/save.dat" 2>/dev/null || echo "no game"
}
shot() {  # the game window's picture into $1, once the board has settled
    # The pointer rests on the score panel, so that no group is marked under it in either picture.
    xdotool mousemove --window "$main" 5 5 2>/dev/null || true
    # On a busy machine an animation, or the first drawing after Continue, can outlast any fixed pause:
    # the picture counts once two taken a moment apart are the same.
    local deadline=$((SECONDS + 30))
    # The pointer rests on the score panel, off the board, where no group under it is marked.
    xdotool mousemove --window "$main" 5 112 2>/dev/null || true
    import -window "$main" "$1"
    while ((SECONDS < deadline)); do
        sleep 0.3
        import -window "$main" "$work/again.png"
        same_picture "$1" "$work/again.png" && return
        mv "$work/again.png" "$1"
    done
}
# The column of small buttons at the right of the score panel is left out: Undo and Redo are lit by the
# moves of this run only, which a new start does not have.
same_picture() {
    local a="$work/same.a.png" b="$work/same.b.png"
    convert "$1" -fill black -draw "rectangle 296,0,329,119" "$a" &&
        convert "$2" -fill black -draw "rectangle 296,0,329,119" "$b" &&
        [[ $(compare -metric AE "$a" "$b" null: 2>&1) == 0 ]]
}

# Clicks cells of the bottom rows until the score has changed three times, then lets the board settle.
play_moves() {
    local folder=$1 moves=0 before after round
    for ((round = 0; round < 60 && moves < 3; round++)); do
        before=$(saved "$folder")
        click_cell $((RANDOM % 10)) $((7 + RANDOM % 3))
        sleep 0.6
        after=$(saved "$folder")
        [[ $after != "$before" ]] && moves=$((moves + 1))
    done
    sleep 1
    ((moves == 3)) || fail "$folder: only $moves moves were made"
}

# Waits up to $2 seconds for process $1 to end; its exit status lands in $status, which is empty when it was
# still running then and has been killed.
await_end() {
    local deadline=$((SECONDS + $2))
    status=
    while kill -0 "$1" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.1
    done
    if kill -0 "$1" 2>/dev/null; then
        kill -9 "$1"
        wait "$1" 2>/dev/null || true
        return 0
    fi
    status=0
    wait "$1" || status=$?
}

# After the game in folder $1 was ended: a new start shows, behind Continue, the picture $2.
comes_back() {
    local name=$1 folder=$2 picture=$3
    start_game "$folder"
    continue_game
    shot "$work/after.png"
    if same_picture "$picture" "$work/after.png"; then
        ok "$name: Continue shows the board as it was: $(saved "$folder")"
    else
        fail "$name: Continue shows another board"
        # ZIPGLOW_TEST_KEEP names a folder that keeps the two pictures for a look.
        [[ -n ${ZIPGLOW_TEST_KEEP:-} ]] && cp "$picture" "$ZIPGLOW_TEST_KEEP/$name.before.png" &&
            cp "$work/after.png" "$ZIPGLOW_TEST_KEEP/$name.after.png"
    fi
    kill "$game"
    await_end "$game" 10
    [[ -n $status ]] || fail "$name: still running ten seconds after SIGTERM"
    game=
}

# --- SIGTERM and SIGKILL once the board has settled.
for signal in TERM KILL; do
    folder=$(make_folder "sig$signal")
    start_game "$folder"
    new_game
    play_moves "$folder"
    shot "$work/before.png"
    kill -s "$signal" "$game"
    await_end "$game" 5
    if [[ -z $status ]]; then
        fail "SIG$signal: still running five seconds later"
    elif [[ $signal == TERM && $status -ne 0 ]]; then
        fail "SIGTERM: exit status $status"
    elif [[ $signal == TERM ]] && ! flock -n "$folder/save.dat.lock" true; then
        fail "SIGTERM: the lock is still held"
    fi
    game=
    comes_back "SIG$signal" "$folder" "$work/before.png"
done

# --- The X server killed under the game.
folder=$(make_folder lost-display)
start_x lost
DISPLAY=:$started_display start_game "$folder"
DISPLAY=:$started_display new_game
DISPLAY=:$started_display play_moves "$folder"
DISPLAY=:$started_display shot "$work/before.png"
kill -9 "$started_x"
await_end "$game" 10
[[ -n $status ]] || fail "lost display: still running"
game=
comes_back "X server killed" "$folder" "$work/before.png"

# --- A second start while the game runs: the first comes to the front, the second ends.
folder=$(make_folder second-start)
start_game "$folder"
new_game
first_main=$main
xmessage -name other "another program" &
other_program=$!
await_window "$other_program" 5 || true
sleep 0.5
if [[ $(xprop -root _NET_ACTIVE_WINDOW) == *"$(printf '0x%x' "$first_main")" ]]; then
    fail "second start: the game kept the focus when another program opened"
fi
started=$(date +%s%N)
status=0
(cd "$folder" && exec timeout 20 ./zipglow >>"$folder/second.log" 2>&1 </dev/null) || status=$?
took=$((($(date +%s%N) - started) / 1000000))
active=
for ((try = 0; try < 30; try++)); do
    active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p')
    (($(printf '%d' "$active") == first_main)) && break
    sleep 0.1
done
if ((status != 0)); then
    fail "second start: exit status $status"
    cat "$folder/second.log"
elif ((took > 3000)); then
    fail "second start: took $took ms to end"
elif (($(printf '%d' "$active") != first_main)); then
    fail "second start: the first window was not brought to the front (active: $active)"
else
    ok "second start: ended with status 0 after $took ms, and the first window came to the front"
fi
kill "$other_program" 2>/dev/null || true
play_moves "$folder"
before=$(saved "$folder")
kill "$game"
await_end "$game" 5
game=
if [[ $(saved "$folder") == "$before" ]]; then
    ok "second start: the save holds the game played in the first: $before"
else
    fail "second start: the save holds $(saved "$folder"), not the game played: $before"
fi

# --- A stage that ends with 98 cells left: one pair on a board without any other.
{
    printf '0,0,1\r\n'
    for ((cell = 0; cell < 100; cell++)); do
        row=$((cell / 10)) column=$((cell % 10))
        ((cell == 99)) && column=8 row=9
        printf '%s\r\n' $(((row + 2 * column) % 5 + 1))
    done
} >"$work/save98.dat"

folder=$(make_folder stage-end "$work/save98.dat")
start_game "$folder"
continue_game
click_cell 8 9  # the pair: 20 points, then the 98 cells left are counted away, 200 ms each
sleep 1
click 160 196  # where New Game will be once the lost stage has returned to the menu: dropped, not pressed
xdotool key --clearmodifiers alt+F4  # openbox sends the close request and pings the window
hung=
deadline=$((SECONDS + 60))
while (($(windows | wc -l) < 2)) && ((SECONDS < deadline)); do
    xprop -id "$main" _NET_WM_VISIBLE_NAME 2>/dev/null | grep -q 'Not Responding' && hung=yes
    sleep 0.2
done
if [[ -n $hung ]]; then
    fail "stage end: openbox marked the window as not responding"
else
    ok "stage end: the window answered openbox's pings through the count"
fi
if [[ $(saved "$folder") == "20 20 1" ]] && (($(windows | wc -l) == 2)); then
    ok "stage end: the click made during the count was dropped, the close request asked after it"
else
    fail "stage end: saved $(saved "$folder") with $(windows | wc -l) windows; wanted the lost game (20 20 1) and a question"
fi
kill "$game"
await_end "$game" 5
game=

# --- SIGTERM during the count: the game as the stage end leaves it, the lost game with its score.
folder=$(make_folder stage-end-signal "$work/save98.dat")
start_game "$folder"
continue_game
click_cell 8 9
sleep 2
kill "$game"
await_end "$game" 3
if [[ -z $status ]]; then
    fail "SIGTERM during the count: still running three seconds later"
elif [[ $(saved "$folder") != "20 20 1" ]]; then
    fail "SIGTERM during the count: saved $(saved "$folder"), not the lost game (20 20 1)"
else
    ok "SIGTERM during the count: ended at once with the game as the stage end leaves it"
fi
game=

# --- SIGTERM during the count of a stage that is won: the next stage, dealt, with the score reached.
sed '1s/.*/0,990,1\r/' "$work/save98.dat" >"$work/save98won.dat"
folder=$(make_folder stage-won-signal "$work/save98won.dat")
start_game "$folder"
continue_game
click_cell 8 9
sleep 2
kill "$game"
await_end "$game" 3
if [[ -z $status ]]; then
    fail "SIGTERM during a won stage's count: still running three seconds later"
elif [[ $(saved "$folder") != "1010 1010 2" ]]; then
    fail "SIGTERM during a won stage's count: saved $(saved "$folder"), not the next stage (1010 1010 2)"
else
    ok "SIGTERM during a won stage's count: ended at once with the next stage and the score reached"
fi
game=

if ((failures > 0)); then
    echo "session end: $failures failures"
    exit 1
fi
echo "session end: all passed"
