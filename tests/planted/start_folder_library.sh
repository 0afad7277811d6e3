#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# No library is ever looked for in the folder the game was started from, where anyone may have put one.
# No run path of the program or the sound module, as built and as installed, may hold an empty or
# relative entry; and the real program, started from a folder that holds stand-ins for the libraries
# under the sound module, loads the module without looking there.
# Usage: start_folder_library.sh ZIPGLOW STAND_IN_MODULE BUILD_DIR
set -euo pipefail
zipglow=$1 stand_in=$2 build=$3

. "$(dirname "${BASH_SOURCE[0]}")/../scratch_folder.sh"
start_scratch zipglow-start-folder game xvfb

# Every entry of every RPATH and RUNPATH of $1 must be an absolute folder.
check_run_paths() {
    local file=$1 paths entry
    paths=$(readelf -d "$file" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
    while IFS= read -r line; do
        [[ -z $line ]] && continue
        IFS=: read -r -a entries <<<"$line:"
        for entry in "${entries[@]}"; do
            [[ $entry == /* ]] || fail "$file: run path [$line] holds the entry '$entry'"
        done
        # A trailing or doubled colon is an empty entry that the split above would drop.
        [[ $line == *:: || $line == :* || $line == *: || $line == *::* ]] && fail "$file: empty entry in [$line]"
    done <<<"$paths"
}

check_run_paths "$zipglow"
check_run_paths "$build/zipglow_sound.so"
cmake --install "$build" --prefix "$work/installed" >/dev/null
while IFS= read -r file; do
    check_run_paths "$file"
done < <(find "$work/installed" -type f \( -name zipglow -o -name '*.so' \))
((failures == 0)) && echo "ok: no empty or relative run path, as built and as installed"

# The sound module is loaded once the game screen comes up, so New Game is clicked in an X server.
start_xvfb
mkdir -p "$work/started-here" "$work/home"
for name in libSDL2-2.0.so.0 libasound.so.2 libpulse.so.0; do
    cp "$stand_in" "$work/started-here/$name"
done
(cd "$work/started-here" &&
    exec env HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb \
        LD_DEBUG=libs ZIPGLOW_LOADED_LOG="$work/loaded" "$zipglow" >"$work/game.log" 2>&1) &
game=$!
if await_window "$game" 60; then
    xdotool mousemove --window "$window" 159 196 click 1
else
    grep -v -e '^ *[0-9]*:' "$work/game.log" | tail -n 5
    fail "no window"
fi
# The module's own libraries have been looked up once the loader initialises the module, or the game has
# said why it stays silent.
for ((try = 0; try < 600; try++)); do
    grep -q -e 'calling init: .*zipglow_sound.so' -e 'playing without sound' "$work/game.log" && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
grep -q -e 'calling init: .*zipglow_sound.so' -e 'playing without sound' "$work/game.log" ||
    fail "the sound module was never loaded"
end_process "$game"
game=
# The stand-ins lack what the module needs, so a load of one fails before its constructor runs: the
# loader's own account of where it looked tells whether it tried the start folder.
if grep -E "trying file=([^/]|$work/started-here)" "$work/game.log" || [[ -s $work/loaded ]]; then
    fail "a library was looked for in the folder the game was started from"
fi
((failures == 0)) && echo "ok: nothing looked for in the folder the game was started from"
exit $((failures > 0))
