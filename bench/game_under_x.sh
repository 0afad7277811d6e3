# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the memory benchmarks: the game and the bare window under an X server (Xvfb) and a sound
# server (PulseAudio with a null sink) of their own, clicked with xdotool. Expects $work (an empty folder)
# and $build (the configured build folder) to be set. Nothing of the person running it is read or written.

source "$repo/tests/sound/pulse_server.sh"

unset QT_SCALE_FACTOR QT_QPA_PLATFORM
# The side windows the game opens from its menu: name, and place of the button in the window's coordinates.
side_windows=("credits;160 324" "rules;138 420" "leaderboard;84 420")
new_game_button="159 196"
# Cells of the three lowest rows where the menu has no button, so that a click that lands on the menu after
# a lost stage does nothing: all of the row above the menu's small buttons, and the two columns either side.
cells=()
for column in 0 1 2 3 4 5 6 7 8 9; do
    cells+=("$((16 + 33 * column)) 370")
done
for column in 0 1 8 9; do
    cells+=("$((16 + 33 * column)) 400" "$((16 + 33 * column)) 435")
done

x_server=""
program=""  # the program under test, started through the probe, while it runs
window=""   # its window
burners=()

start_servers() {
    echo "starting Xvfb and PulseAudio..." >&2
    start_pulse_server
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    x_server=$!
    for _ in $(seq 100); do
        [[ -s "$work/display" ]] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$work/display")"
    export XDG_DATA_HOME="$work/home/data"
}

stop_everything() {
    [[ -n "$program" ]] && kill "$program" 2>/dev/null
    stop_cpu_burners
    [[ -n "$x_server" ]] && kill "$x_server" 2>/dev/null
    stop_pulse_server
    wait 2>/dev/null || true
}

# Two CPU-bound programs, one for each of two cores.
start_cpu_burners() {
    for _ in 1 2; do
        sh -c 'while :; do :; done' &
        burners+=($!)
    done
}

stop_cpu_burners() {
    for pid in "${burners[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    burners=()
}

# The middle value of the numbers on standard input (the mean of the two middle ones for an even count).
median() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "-"; exit }
        m = int((NR + 1) / 2)
        if (NR % 2) print v[m]; else printf "%.4g\n", (v[m] + v[m + 1]) / 2 }'
}
# The value of key=value in each line of standard input.
field() { sed -nE "s/.*(^| )$1=([^ ]+).*/\2/p"; }
rss_mb() { awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' /proc/"$1"/status; }
# Streams the game has open at the sound server.
sound_streams() { pactl list short sink-inputs 2>/dev/null | wc -l; }

# Starts a program through the probe, which returns once its window is first drawn, and sets $program and
# $window; the probe's line (pid, window, mapped_ms, drawn_ms) is left in $work/probe.out.
start_under_x() {
    LC_ALL=C LANG=C LANGUAGE='' "$build/bench/x11_start_probe" "$@" 2>>"$work/probe.log" >"$work/probe.out" </dev/null
    program=$(field pid <"$work/probe.out")
    window=$(field window <"$work/probe.out")
}

stop_program() {
    kill "$program"
    while kill -0 "$program" 2>/dev/null; do
        sleep 0.05
    done
    program=""
}

# The game, from a menu without a saved game behind Continue.
start_game() {
    rm -rf "$build"/save.dat* "$XDG_DATA_HOME"
    start_under_x "$build/zipglow"
}

click_at() {
    # shellcheck disable=SC2086 # "x y"
    xdotool mousemove --window "$window" $1 click 1
}

press() { xdotool key "$1"; }

# Waits up to 10 s for the program under test to show `count` windows.
await_windows() {
    for _ in $(seq 100); do
        [[ $(xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l) == "$1" ]] && return 0
        sleep 0.1
    done
    echo "the game did not come to show $1 windows" >&2
    return 1
}

# Clicks `count` cells of the lowest rows, 0.3 s apart, as a player going along the board would.
play_clicks() {
    local click
    for ((click = 0; click < $1; click++)); do
        click_at "${cells[$((RANDOM % ${#cells[@]}))]}"
        sleep 0.3
    done
}

# Opens the side window described as in $side_windows ("name;x y") from the menu, waits for it, runs the
# command given with it open, closes it with Escape and waits for it to go.
with_side_window() {
    click_at "${1#*;}"
    await_windows 2
    "$2"
    press Escape
    await_windows 1
}
