#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A copy killed inside a PID namespace (a container or sandbox) does not keep the game from starting again
# in another one, where the new copy gets the same PID as the killed one had.
# Usage: pid_namespace.sh ZIPGLOW
set -euo pipefail
zipglow=$1

if ! unshare --pid --fork --mount-proc true 2>/dev/null; then
    echo "skipped: no PID namespace can be made here"
    exit 0
fi
. "$(dirname "${BASH_SOURCE[0]}")/../scratch_folder.sh"
start_scratch zipglow-pid-namespace game
mkdir -p "$work/program" "$work/runtime"
chmod 700 "$work/runtime"
cp "$zipglow" "$work/program/zipglow"

# Starts the game in a PID namespace of its own, $game being unshare, whose one child is the game. Returns once
# the game listens for later copies (it is the first) or has ended (it is not).
start_in_namespace() {
    rm -f "$work/runtime"/zipglow-*
    unshare --pid --fork --kill-child --mount-proc env HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
        XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen "$work/program/zipglow" \
        >>"$work/game.log" 2>&1 &
    game=$!
    for ((try = 0; try < 600; try++)); do
        compgen -G "$work/runtime/zipglow-*[0-9a-f]" >/dev/null && return 0
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

start_in_namespace || { cat "$work/game.log"; echo "FAILED: the first start did not come up"; exit 1; }
# Killed as a container is stopped: the namespace's processes go at once, letting go of nothing. The game
# is the first process of its namespace, and the namespace's end also ends unshare.
stop_namespace() {
    pkill -KILL -P "$game" || true
    wait "$game" 2>/dev/null || true
    game=
}
stop_namespace
if ! start_in_namespace; then
    cat "$work/game.log"
    echo "FAILED: the game did not start again after a copy was killed in another PID namespace"
    exit 1
fi
stop_namespace
echo "ok: the game starts again after a copy was killed in a PID namespace"
