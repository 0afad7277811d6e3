#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Tests the Windows build under Wine, in an X server of its own (Xvfb) and a Wine prefix of its own:
#  1. the standard-C++ tests (rules, save format, play flow, keyboard focus, mixer) as Windows programs;
#  2. the real zipglow.exe from the zip, unpacked into a folder other accounts may change: the menu
#     appears, New Game deals, a click pops a group, a second start opens no second window but hands over
#     to the first, and a quit writes save.dat in the per-user folder (%APPDATA%\ZipGlow), not beside the
#     program; with the score the popped group is worth;
#  3. the same zip in a folder of the player's own: the game finds the save in the per-user folder, and
#     after a quit keeps it beside the program.
# Usage: scripts/test-windows.sh [build folder]    (default build/windows, made by scripts/build-windows.sh)
# Screenshots of the menu and the board go to $ZIPGLOW_WINDOWS_SHOTS when it is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-${ZIPGLOW_WINDOWS_BUILD:-$root/build/windows}}" && pwd)
shots="${ZIPGLOW_WINDOWS_SHOTS:-}"
zip=$(find "$build/dist" -maxdepth 1 -name 'ZipGlow-*-windows-x64' -type d -print -quit)
[[ -n $zip ]] || { echo "FAILED: no unpacked zip in $build/dist; run scripts/build-windows.sh first"; exit 1; }
for tool in wine Xvfb xdotool import convert python3 unzip; do
    command -v "$tool" >/dev/null || { echo "FAILED: $tool is missing"; exit 1; }
done

xvfb=
game=
. "$root/tests/scratch_folder.sh"
start_scratch zipglow-windows game xvfb
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" HOME=$work/home
trap 'wineserver -k 2>/dev/null || true; end_scratch' EXIT
mkdir -p "$HOME"
# Wine plays through ALSA; a default device that discards the sound lets SDL open one on a machine
# without a sound card.
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
start_xvfb
step() { printf '[test-windows %4ds] %s\n' "$SECONDS" "$*"; }
fail() {
    echo "FAILED: $*"
    [[ -f $work/game.log ]] && tail -n 20 "$work/game.log"
    exit 1
}

step "making a Wine prefix"
wineboot -i >"$work/wineboot.log" 2>&1
wineserver -w

# --- 1. The standard-C++ tests ---------------------------------------------------------------------------------
runtime="$(winepath -w /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(winepath -w /usr/x86_64-w64-mingw32/lib)"
passed=0
for test in rules_tests flow_tests sound_tests; do
    # Qt's project set-up puts every Windows program at the top of the build folder, beside its DLLs.
    exe="$build/$test.exe"
    [[ -f $exe ]] || fail "$exe was not built"
    if ! WINEPATH="$runtime" wine "$exe" --gtest_brief=1 >"$work/$test.log" 2>&1; then
        cat "$work/$test.log"
        fail "$test failed under Wine"
    fi
    count=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) test.*/\1/p' "$work/$test.log")
    step "$test.exe: ${count:-?} tests passed"
    passed=$((passed + ${count:-0}))
done
step "standard-C++ tests under Wine: $passed passed"

# --- 2. The game from a folder others may change -------------------------------------------------------------
appdata_unix() { winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')"; }
user_folder="$(appdata_unix)/ZipGlow"

windows() {
    xdotool search --onlyvisible --class 'zipglow.exe' 2>/dev/null || true
}

# Waits until the game shows $1 windows (the main window, and a box over it or not).
wait_windows() {
    local deadline=$((SECONDS + 120))
    while (($(windows | wc -l) != $1)); do
        ((SECONDS < deadline)) || fail "the game never showed $1 windows (it shows $(windows | wc -l))"
        kill -0 "$game" 2>/dev/null || fail "the game ended while $1 windows were awaited"
        sleep 0.2
    done
}

# The colour of each of the 100 cells, read from a screenshot of the main window: "r,g,b" per line,
# row by row. Each cell is sampled near its top-left corner, beside the star drawn on it.
cell_colours() {
    import -window "$main" "$work/cells.png"
    convert "$work/cells.png" -depth 8 "$work/cells.ppm"
    python3 - "$work/cells.ppm" <<'EOF'
import re, sys
data = open(sys.argv[1], 'rb').read()
header = re.match(rb'P6\s+(\d+)\s+(\d+)\s+\d+\s', data)
width = int(header.group(1))
pixels = data[header.end():]
for index in range(100):
    x, y = 33 * (index % 10) + 4, 120 + 33 * (index // 10) + 4
    at = 3 * (y * width + x)
    print('%d,%d,%d' % tuple(pixels[at:at + 3]))
EOF
}

# Waits until the board has stood still for a second (the deal and any fall are over).
wait_board_still() {
    local deadline=$((SECONDS + 120)) last= now
    while ((SECONDS < deadline)); do
        now=$(cell_colours | md5sum)
        [[ $now == "$last" ]] && return
        last=$now
        sleep 1
    done
    fail "the board never stood still"
}

start_game() {
    (cd "$1" && exec wine ./zipglow.exe >"$work/game.log" 2>&1 </dev/null) &
    game=$!
    wait_windows 1
    main=$(windows | head -n 1)
    xdotool windowfocus "$main" 2>/dev/null || true
}

click() { # x y inside the main window
    xdotool mousemove --window "$main" "$1" "$2" click 1
}

# Answers the box the game shows now with Enter (OK).
answer_box() {
    wait_windows 2
    sleep 0.5
    xdotool key Return
}

# Quits from the menu: the window's close request (Alt+F4, which Wine turns into WM_CLOSE), then Enter to
# the question and to the farewell; waits until the game has ended.
quit_game() {
    xdotool windowfocus "$main" 2>/dev/null || true
    xdotool key --window "$main" alt+F4
    answer_box
    wait_windows 2
    sleep 0.5
    xdotool key Return
    local deadline=$((SECONDS + 120))
    while kill -0 "$game" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "the game did not end after the farewell"
        sleep 0.2
    done
    wait "$game" || fail "the game ended with exit status $?"
    game=
}

shared="$work/shared"
mkdir "$shared"
cp -r "$zip" "$shared/"
shared="$shared/$(basename "$zip")"
# Everyone may change this folder: the game must neither read nor write a save in it.
chmod -R a+rwX "$shared"

step "starting zipglow.exe from a folder everyone may change"
start_game "$shared"
sleep 1
[[ -n $shots ]] && mkdir -p "$shots" && import -window root "$shots/menu.png"
step "the menu is up; New Game"
click 159 196
sleep 1
wait_board_still
[[ -n $shots ]] && import -window root "$shots/board.png"
mapfile -t colours < <(cell_colours)
# A cell with a neighbour of its colour to its right or below, and the size of its group.
read -r cell group < <(python3 - "${colours[@]}" <<'EOF'
import sys
colours = sys.argv[1:]
def filled(i):
    return colours[i] != '0,0,0'
for i in range(100):
    row, column = divmod(i, 10)
    neighbours = [n for n in ([i + 1] if column < 9 else []) + ([i + 10] if row < 9 else [])
                  if filled(i) and colours[n] == colours[i]]
    if neighbours:
        seen, todo = {i}, [i]
        while todo:
            at = todo.pop()
            r, c = divmod(at, 10)
            for n, ok in ((at - 1, c > 0), (at + 1, c < 9), (at - 10, r > 0), (at + 10, r < 9)):
                if ok and n not in seen and colours[n] == colours[i]:
                    seen.add(n)
                    todo.append(n)
        print(i, len(seen))
        break
EOF
)
[[ -n ${cell:-} ]] || fail "the dealt board has no group to pop: ${colours[*]}"
step "the board is dealt; popping the group of $group at cell $cell"
click $((33 * (cell % 10) + 16)) $((120 + 33 * (cell / 10) + 16))
sleep 1
wait_board_still
after=$(cell_colours | sed -n "$((cell + 1))p")
[[ ${#colours[@]} -eq 100 ]] || fail "the board could not be read"
popped=$(cell_colours | paste -sd' ' | md5sum)
[[ $popped != "$(printf '%s\n' "${colours[@]}" | paste -sd' ' | md5sum)" ]] || fail "the click changed nothing"
step "the group popped (cell $cell is now $after)"

step "a second zipglow.exe while the first runs"
second_status=0
(cd "$shared" && wine ./zipglow.exe >"$work/second.log" 2>&1 </dev/null) || second_status=$?
((second_status == 0)) || { cat "$work/second.log"; fail "the second start ended with status $second_status"; }
(($(windows | wc -l) == 1)) || fail "a second start opened a window of its own"
step "the second start handed over to the first and ended"

xdotool windowfocus "$main" 2>/dev/null || true
xdotool key --window "$main" Escape
answer_box
wait_windows 1
quit_game
expected="$((5 * group * group))"
[[ -f $user_folder/save.dat ]] || fail "no save.dat in the per-user folder $user_folder"
[[ ! -s $shared/save.dat ]] || fail "a save was written beside the program in a shared folder"
first_line=$(head -n 1 "$user_folder/save.dat" | tr -d '\r')
IFS=, read -r high score stage <<<"$first_line"
[[ $score == "$expected" && $stage == 1 && $high -ge $expected ]] ||
    fail "the save starts with \"$first_line\", not the score $expected of a group of $group at stage 1"
[[ $(wc -l <"$user_folder/save.dat") -eq 101 ]] || fail "the save does not have 101 lines"
step "the quit wrote %APPDATA%\\ZipGlow\\save.dat: $first_line"

# --- 3. The game from a folder of the player's own ----------------------------------------------------------
own="$work/own"
mkdir -m 755 "$own"
cp -r "$zip" "$own/"
own="$own/$(basename "$zip")"
chmod -R go-w "$own"
step "starting zipglow.exe from a folder of the player's own"
start_game "$own"
sleep 1
step "Continue, then back to the menu and quit"
click 160 260
sleep 1
wait_board_still
xdotool key --window "$main" Escape
answer_box
wait_windows 1
quit_game
[[ -f $own/save.dat ]] || fail "no save.dat beside the program in the player's own folder"
own_line=$(head -n 1 "$own/save.dat" | tr -d '\r')
[[ $own_line == "$first_line" ]] || fail "the save beside the program starts with \"$own_line\", not \"$first_line\""
step "the save moved beside the program: $own_line"
echo "test-windows: passed"
