#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program in a folder beside copies of a stand-in module under the stem names a loader could
# expand (zipglow_sound, haswell/zipglow_sound.so, ...) and the real module under its one real name, with a
# qt.conf that would send Qt to other plugins and a plugin folder of Qt's kind. Only the real name may be
# loaded, Qt must neither read the qt.conf nor look for plugins in the program's folder, the empty save
# made at start-up must be in that folder, and nothing may appear in the folder the program was started
# from. Run from a folder named in GBK bytes (not valid UTF-8) and from a plain one. Then the real module
# with its code overwritten, and the stand-in, under the real name: neither is this build's, so the game
# plays on at the board without sound and says so in one line.
# Usage: planted_module.sh ZIPGLOW STAND_IN_MODULE
set -euo pipefail
zipglow=$1 module=$2

. "$(dirname "${BASH_SOURCE[0]}")/../scratch_folder.sh"
start_scratch zipglow-planted game xvfb
# The module is loaded once the game screen comes up, so the game runs in an X server where New Game can be
# clicked.
start_xvfb

real_module=$(dirname "$zipglow")/zipglow_sound.so

# Starts the game in $1 with $2 as its sound module, starts a game in it and waits until it has loaded a
# sound module or said that it plays without sound, or a while.
run_from() {
    local folder=$1 sound_module=$2 try file
    mkdir -p "$folder/haswell" "$folder/glibc-hwcaps/x86-64-v3" "$folder/platforms" \
        "$work/started-here" "$work/home"
    cp "$zipglow" "$folder/zipglow"
    cp "$(dirname "$zipglow")/pop.wav" "$folder/pop.wav"  # the module is loaded once there is a pop to play
    for file in zipglow_sound haswell/zipglow_sound.so glibc-hwcaps/x86-64-v3/zipglow_sound.so \
        libzipglow_sound.so zipglow_sound.so.1 platforms/libqoffscreen.so; do
        cp "$module" "$folder/$file"
    done
    cp "$sound_module" "$folder/zipglow_sound.so"
    printf '[Paths]\nPrefix=%s\nPlugins=plugins\n' "$folder" | tee "$folder/qt.conf" >"$folder/qt6.conf"
    rm -f "$work/loaded"
    (cd "$work/started-here" &&
        exec env HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_DATA_DIRS="$work/none" \
            XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb QT_DEBUG_PLUGINS=1 \
            ZIPGLOW_LOADED_LOG="$work/loaded" "$folder/zipglow" >"$work/game.log" 2>&1) &
    game=$!
    await_window "$game" 30 && xdotool mousemove --window "$window" 159 196 click 1
    for ((try = 0; try < 300; try++)); do
        grep -a -q 'playing without sound' "$work/game.log" && break
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    sleep 0.5 # room for a second load, were there one
    kill -0 "$game" 2>/dev/null || fail "$folder: the game ended at the board"
    end_process "$game"
    game=
}

# Whether the game took no module at all: only a module it loads can find that there is no sound device.
took_no_module() {
    grep -a -q 'playing without sound: no sound module' "$work/game.log"
}

for name in $'\xd3\xce\xcf\xb7' plain; do
    folder=$work/$name
    run_from "$folder" "$real_module"
    ! took_no_module || fail "$name: the real module under its real name was not loaded"
    [[ ! -s $work/loaded ]] || fail "$name: a stand-in ran: $(cat "$work/loaded")"
    [[ -f $folder/save.dat ]] || fail "$name: no save.dat in the program folder"
    if grep -F -e "checking directory path \"$folder" -e "checking directory path \"$work/started-here" \
        "$work/game.log"; then
        fail "$name: Qt looked for plugins in the program folder or the folder it was started from"
    fi
    outside=$(find "$work/started-here" "$work/home" -mindepth 1)
    [[ -z $outside ]] || fail "$name: files made outside the program folder: $outside"
    ((failures == 0)) || { tail -n 20 "$work/game.log"; break; }
    echo "ok: $(printf '%s' "$name" | cat -v): only zipglow_sound.so loaded, no plugin or qt.conf from the folder"
done

# The real module with bytes of its code overwritten (it crashed the game with SIGILL at the board), and
# the stand-in, which is no module of this build, under the real name.
damaged=$work/damaged.so
cp "$real_module" "$damaged"
text=$((16#$(objdump -h "$damaged" | awk '$2 == ".text" { print $6 }')))
printf '\xff\xff\xff\xff\xff\xff\xff\xff' | dd of="$damaged" bs=1 seek="$((text + 64))" conv=notrunc status=none
for planted in "$damaged" "$module"; do
    folder=$work/other-$(basename "$planted")
    run_from "$folder" "$planted"
    took_no_module || fail "$(basename "$planted"): loaded, or not a word of why there is no sound"
    [[ ! -s $work/loaded ]] || fail "$(basename "$planted"): the stand-in ran"
    lines=$(grep -a -c 'playing without sound' "$work/game.log" || true)
    [[ $lines == 1 ]] || fail "$(basename "$planted"): $lines lines saying the game plays without sound"
    ((failures == 0)) && echo "ok: $(basename "$planted") under the real name: not loaded, silence and one line"
done
exit $((failures > 0))
