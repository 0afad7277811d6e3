#!/usr/bin/env bash
# The real program in a folder whose name is not valid UTF-8 (GBK bytes), beside copies of a stand-in
# module under the stem names a loader could expand (zipglow_sound, haswell/zipglow_sound.so, ...) and
# under its one real name. Only the real name may be loaded; the empty save made at start-up must be in
# that folder, and nothing may appear in the folder the program was started from.
# Usage: planted_module.sh ZIPGLOW STAND_IN_MODULE
set -euo pipefail
zipglow=$1 module=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/zipglow-planted.XXXXXX")
game=
cleanup() {
    if [[ -n $game ]]; then
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

folder=$work/$'\xd3\xce\xcf\xb7'
mkdir -p "$folder/haswell" "$folder/glibc-hwcaps/x86-64-v3" "$work/started-here" "$work/home"
cp "$zipglow" "$folder/zipglow"
for name in zipglow_sound haswell/zipglow_sound.so glibc-hwcaps/x86-64-v3/zipglow_sound.so \
    libzipglow_sound.so zipglow_sound.so.1 zipglow_sound.so; do
    cp "$module" "$folder/$name"
done

log=$work/loaded
(cd "$work/started-here" &&
    exec env HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_DATA_DIRS="$work/none" \
        XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen ZIPGLOW_LOADED_LOG="$log" "$folder/zipglow" \
        >"$work/game.log" 2>&1) &
game=$!
# The sound module is loaded a moment after the window is up.
for ((try = 0; try < 300; try++)); do
    [[ -s $log ]] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
sleep 0.5  # room for a second load, were there one

failures=0
expected="$folder/zipglow_sound.so"
if [[ "$(cat "$log" 2>/dev/null)" != "$expected" ]]; then
    echo "FAILED: loaded: $(cat -v "$log" 2>/dev/null || echo nothing); expected only $(printf '%s' "$expected" | cat -v)"
    cat "$work/game.log"
    failures=$((failures + 1))
fi
if [[ ! -f $folder/save.dat ]]; then
    echo "FAILED: no save.dat in the program folder"
    failures=$((failures + 1))
fi
outside=$(find "$work/started-here" "$work/home" -mindepth 1)
if [[ -n $outside ]]; then
    echo "FAILED: files made outside the program folder:"
    echo "$outside"
    failures=$((failures + 1))
fi
((failures == 0)) && echo "planted module: only $(printf '%s' "$expected" | cat -v) was loaded"
exit $((failures > 0))
