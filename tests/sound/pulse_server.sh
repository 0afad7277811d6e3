# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by what plays sound at a PulseAudio server of its own: the sound test and the sound benchmark.
# `start_pulse_server [pulseaudio option...]` makes a home and a runtime folder in $work (which must exist),
# points every PulseAudio client started afterwards at them, starts the server with one null sink named s,
# sets $server to its pid and waits up to 10 s for it to answer; when it does not, prints the server's log
# and ends the script with status 1. `stop_pulse_server` ends the server, if one is running, and waits for it.
start_pulse_server() {
    local try realtime=()
    # Nothing of the person running it is used: a home, a runtime folder and a server of our own. The server
    # runs as whoever runs it, root included (as in CI), which it allows with a warning.
    mkdir -m 700 "$work/home" "$work/runtime"
    export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/config
    export PULSE_SERVER=unix:$work/runtime/pulse/native
    unset PULSE_SINK PULSE_SOURCE SDL_AUDIODRIVER
    # A desktop's sound server runs ahead of ordinary work (through rtkit); one that a busy machine starves
    # breaks every stream it plays, whatever the game does. Root, as in CI, can give ours the same place.
    chrt -r 10 true 2>/dev/null && realtime=(chrt -r 10)
    "${realtime[@]}" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disallow-module-loading \
        "$@" -L module-native-protocol-unix -L 'module-null-sink sink_name=s' >"$work/server.log" 2>&1 &
    server=$!
    for ((try = 0; try < 100; try++)); do
        pactl info >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    pactl info >/dev/null 2>&1 && return 0
    cat "$work/server.log"
    echo "FAILED: the private PulseAudio server did not start"
    exit 1
}

stop_pulse_server() {
    [[ -n ${server-} ]] || return 0
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=
}
