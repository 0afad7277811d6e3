#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One window and one copy of the real program for the player, whatever others or the player's own set-up
# do: another user (setpriv) holding every lock it can take in a copy unpacked in a 0755 folder; the save
# folder behind a symlink with no runtime folder, started three times; a folder standing where the first
# socket would go; a first copy that is stopped, which a later start tells in a window of its own.
# Usage: one_copy.sh ZIPGLOW POP_WAV
set -euo pipefail
zipglow=$1 pop_wav=$2
zipglow_dir=$(dirname "$zipglow")
. "$(dirname "${BASH_SOURCE[0]}")/../scratch_folder.sh"
start_scratch zipglow-one-copy game holder later

ok() {
    echo "ok: $* (at ${SECONDS}s)"
}

private_home
start_xvfb

# A copy of the game in folder $1, made with mode $2.
make_copy() {
    mkdir -p "$1"
    chmod "$2" "$1"
    cp "$zipglow" "$zipglow_dir/zipglow_sound.so" "$pop_wav" "$1/"
}

# Starts the game in folder $1 with the environment changes that follow; its pid lands in $game.
start_game() {
    local folder=$1
    shift
    (cd "$folder" && exec env "$@" ./zipglow >>"$folder/game.log" 2>&1 </dev/null) &
    game=$!
    await_window "$game" 60 || { cat "$folder/game.log"; fail "the game in $folder showed no window"; }
}

# Starts the game in folder $1 again, with the environment changes that follow, and waits for it to end:
# its exit status lands in $status.
start_later() {
    local folder=$1
    shift
    (cd "$folder" && exec env "$@" ./zipglow >>"$folder/later.log" 2>&1 </dev/null) &
    later=$!
    status=0
    wait "$later" || status=$?
    later=
}

# The players's copy of the game, as unpacked in a folder others may read.
chmod 755 "$work"
program=$work/program
make_copy "$program" 755

# --- Another user takes every lock it can: on the program's folder and on every file there it can open.
setpriv --reuid=4343 --regid=4343 --clear-groups bash -c '
    for file in "$1" "$1"/*; do
        exec {handle}<"$file" 2>/dev/null && flock -x -n "$handle" || true
    done
    exec sleep 600' - "$program" &
holder=$!
start_game "$program"
if [[ -n $window ]]; then
    start_later "$program"
    if ((status == 0)) && (($(windows | wc -l) == 1)); then
        ok "another user's locks: the player's game starts, and a second start hands over to it"
    else
        fail "another user's locks: the second start ended with $status, $(windows | wc -l) windows"
    fi
fi
end_process "$game"
game=
kill "$holder"
wait "$holder" 2>/dev/null || true
holder=

# --- The save folder behind a symlink, no runtime folder, three starts. A program folder that others may
# write to keeps no save, so the save goes to the per-user folder, which is the link.
shared=$work/shared
make_copy "$shared" 777
mkdir -p "$work/synced" "$XDG_DATA_HOME"
ln -s "$work/synced" "$XDG_DATA_HOME/zipglow"
start_game "$shared" -u XDG_RUNTIME_DIR
if [[ -n $window ]]; then
    statuses=
    for start in 2 3; do
        start_later "$shared" -u XDG_RUNTIME_DIR
        statuses+=" $status"
    done
    if [[ $statuses == " 0 0" ]] && (($(windows | wc -l) == 1)) && ! grep -q 'cannot make sure' "$shared"/*.log &&
        [[ -f $work/synced/save.dat ]]; then
        ok "a symlinked save folder without a runtime folder: one window, and the later starts hand over"
    else
        fail "a symlinked save folder: later starts ended with$statuses; $(cat "$shared"/*.log)"
    fi
fi
end_process "$game"
game=

# --- A folder where the first socket would go: the game listens at the next private place.
hash=$(printf '%s' "$program/save.dat" | sha256sum | cut -c1-32)
mkdir -p "$XDG_RUNTIME_DIR/zipglow-$hash"
start_game "$program"
if [[ -n $window ]]; then
    start_later "$program"
    ((status == 0)) && ok "a folder at the socket's name: the second start hands over" ||
        fail "a folder at the socket's name: the second start ended with $status: $(cat "$program/later.log")"
fi

# --- The first copy stopped: a later start says so in a window as well as on stderr, and ends.
kill -STOP "$game"
(cd "$program" && exec ./zipglow >"$program/stopped.log" 2>&1 </dev/null) &
later=$!
if await_window "$later" 60; then
    box=$(xdotool getwindowname "$window")
    kill "$later"
    wait "$later" 2>/dev/null || true
    later=
    grep -q 'does not answer' "$program/stopped.log" && ok "a stopped first copy: told in a window ($box) and on stderr" ||
        fail "a stopped first copy: nothing on stderr"
else
    fail "a stopped first copy: no window told the player"
fi
kill -CONT "$game"
end_process "$game"
game=

((failures == 0)) && echo "one copy: all passed"
exit $((failures > 0))
