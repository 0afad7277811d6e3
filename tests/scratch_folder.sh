# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that run real programs. `start_scratch NAME VARIABLE...` makes $work, a folder of the
# test's own, empties the named variables, and at exit, however the test ends, ends every process the test
# started and removes the folder. The pids that the named variables hold at that moment get SIGTERM first,
# then every process that carries the test's mark in its environment: whatever the test started and
# whatever those started or forked in turn, pids the test has lost track of included. One that is still
# running 30 s later is killed and fails the test, as a program that does not end on SIGTERM.
start_scratch() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    shift
    scratch_pids=("$@")
    local name
    for name in "$@"; do
        printf -v "$name" '%s' ''
    done
    export ZIPGLOW_TEST_SCRATCH=$work
    # A session bus that cannot be reached. The tester's own is not the test's; and with none named, D-Bus
    # forks a launcher for the X display from whichever thread asks first, the game's sound thread among them.
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus
    trap end_scratch EXIT
}

# Sets scratch_left to the pids of the processes other than this shell that carry the test's mark; false
# when there are none. Builtins alone, so that the search finds no process of its own.
scratch_processes() {
    local dir entry entries
    scratch_left=()
    for dir in /proc/[0-9]*; do
        [[ ${dir#/proc/} == "$$" ]] && continue
        mapfile -d '' -t entries 2>/dev/null <"$dir/environ" || continue
        for entry in "${entries[@]}"; do
            if [[ $entry == "ZIPGLOW_TEST_SCRATCH=$work" ]]; then
                scratch_left+=("${dir#/proc/}")
                break
            fi
        done
    done
    ((${#scratch_left[@]} > 0))
}

end_scratch() {
    local name pid left=0 deadline=$((SECONDS + 30))
    for name in "${scratch_pids[@]}"; do
        for pid in ${!name-}; do
            kill "$pid" 2>/dev/null || true
        done
    done
    scratch_processes && { kill "${scratch_left[@]}" 2>/dev/null || true; }
    while scratch_processes && ((SECONDS < deadline)); do
        sleep 0.1
    done
    if scratch_processes; then
        echo "FAILED: still running 30 s after SIGTERM, now killed:"
        ps -o pid=,ppid=,args= -p "${scratch_left[*]}" || true
        kill -KILL "${scratch_left[@]}" 2>/dev/null || true
        left=1
    fi
    for name in "${scratch_pids[@]}"; do
        for pid in ${!name-}; do
            wait "$pid" 2>/dev/null || true
        done
    done
    rm -rf "$work"
    # Otherwise the test's own exit status stands.
    ((left == 0)) || exit 1
}

# Sends SIGTERM to the test's child $1 and waits for it to end, 30 s at most; one still running then is
# killed and fails the test.
end_process() {
    local deadline=$((SECONDS + 30))
    kill "$1" 2>/dev/null || return 0
    while kill -0 "$1" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.1
    done
    if kill -0 "$1" 2>/dev/null; then
        echo "FAILED: process $1 was still running 30 s after SIGTERM: $(ps -o args= -p "$1")"
        kill -KILL "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
        exit 1
    fi
    wait "$1" 2>/dev/null || true
}

# The options every test's X server runs with. -noreset: an X server resets whenever its last client leaves,
# and drops a client that connects during the reset; a test's xdotool ending just as the game connects would
# otherwise leave the game with no display to reach. -displayfd writes the display number once the server
# accepts clients, so nothing needs to wait for its socket.
xvfb_options=(-screen 0 1024x768x24 -nolisten tcp -noreset)

# Starts an X server of the test's own on the first free display: its pid lands in $started_x, its display
# number in $started_display, and its files in $work are named after $1. Ends the test when none comes up
# within 30 s.
start_x() {
    local file=$work/display.$1 try
    : >"$file"
    Xvfb -displayfd 3 "${xvfb_options[@]}" 3>"$file" >"$work/xvfb.$1.log" 2>&1 &
    started_x=$!
    for ((try = 0; try < 300; try++)); do
        [[ $(<"$file") == *[0-9] ]] && break
        sleep 0.1
    done
    [[ $(<"$file") == *[0-9] ]] || { cat "$work/xvfb.$1.log"; echo "FAILED: Xvfb did not start"; exit 1; }
    started_display=$(<"$file")
}

# Starts the test's X server as start_x does, sets $xvfb to its pid and exports DISPLAY.
start_xvfb() {
    start_x main
    xvfb=$started_x
    export DISPLAY=:$started_display
}

# Gives the programs the test starts a home, data and runtime folders of the test's own, and neither the
# tester's display nor their session: they must find nothing of an installed copy or of the person running
# the tests.
private_home() {
    mkdir -m 700 "$work/home" "$work/runtime"
    export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_DATA_DIRS=$work/none XDG_CONFIG_HOME=$work/home/config
    export XDG_RUNTIME_DIR=$work/runtime
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE SESSION_MANAGER
}

# The ids of the visible windows of process $1, by default the game's ($game).
windows() {
    xdotool search --onlyvisible --pid "${1:-$game}" 2>/dev/null || true
}

# Waits up to $2 seconds for a visible window of process $1; its id lands in $window. False when none came
# by then or the process ended first.
await_window() {
    local deadline=$((SECONDS + $2))
    window=
    while ((SECONDS < deadline)); do
        window=$(windows "$1" | head -n 1)
        [[ -n $window ]] && return 0
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Says what failed and counts it in $failures; the test goes on, and its exit status tells at the end.
failures=0
fail() {
    echo "FAILED: $(printf '%s' "$*" | cat -v) (at ${SECONDS}s)"
    failures=$((failures + 1))
}
