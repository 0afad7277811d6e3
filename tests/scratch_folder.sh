# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that run real programs. `start_scratch NAME VARIABLE...` makes $work, a folder of the
# test's own, and at exit ends every process whose pid one of the named variables holds at that moment,
# then removes the folder, however the test ends.
start_scratch() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    shift
    scratch_pids=("$@")
    trap end_scratch EXIT
}

end_scratch() {
    local name pid
    for name in "${scratch_pids[@]}"; do
        for pid in ${!name-}; do
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        done
    done
    rm -rf "$work"
}

# The options every test's X server runs with. -noreset: an X server resets whenever its last client leaves,
# and drops a client that connects during the reset; a test's xdotool ending just as the game connects would
# otherwise leave the game with no display to reach. -displayfd writes the display number once the server
# accepts clients, so nothing needs to wait for its socket.
xvfb_options=(-screen 0 1024x768x24 -nolisten tcp -noreset)

# Starts an X server of the test's own on the first free display, sets $xvfb to its pid and exports DISPLAY;
# ends the test when none comes up within 30 s.
start_xvfb() {
    local try
    : >"$work/display"
    Xvfb -displayfd 3 "${xvfb_options[@]}" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for ((try = 0; try < 300; try++)); do
        [[ $(<"$work/display") == *[0-9] ]] && break
        sleep 0.1
    done
    [[ $(<"$work/display") == *[0-9] ]] || { cat "$work/xvfb.log"; echo "FAILED: Xvfb did not start"; exit 1; }
    export DISPLAY=:$(<"$work/display")
}
