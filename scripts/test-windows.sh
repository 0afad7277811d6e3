#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Tests the Windows build under Wine as a player meets it, in an X server, a Wine prefix (Windows 10) and a
# PulseAudio server of its own:
#  1. the standard-C++ tests (rules, save format, play flow, keyboard focus, mixer) as Windows programs;
#  2. the zip, unpacked into a folder other accounts may change: the menu appears and is not black (its
#     pictures need Qt's JPEG plugin), New Game deals, a click pops a group and the pop is heard (recorded
#     from the sound server), every Qt plugin the game needs and the sound module (by way of its private
#     copy) are loaded, Qt's translations are there for every language of the game and the one of the
#     player's language is read; a second start opens no second window but hands over to the first, and a
#     quit writes save.dat in the per-user folder (%APPDATA%\ZipGlow), not beside the program, with the
#     score the popped group is worth;
#  3. the same zip in a folder of the player's own: the game finds the save in the per-user folder, and
#     after a quit keeps it beside the program;
#  4. the installer, for the player alone: the files, the Start menu entry and the entry in Apps; the game
#     started from that entry; the uninstaller, which removes the program and keeps the save.
# Usage: scripts/test-windows.sh [build folder]    (default build/windows, made by scripts/build-windows.sh)
# $ZIPGLOW_WINDOWS_ZIP and $ZIPGLOW_WINDOWS_INSTALLER name another zip or installer to test (one with a
# fault planted, say). Screenshots go to $ZIPGLOW_WINDOWS_SHOTS when it is set. With ZIPGLOW_WINDOWS_ONLY=zip
# only part 2 runs (scripts/test-windows-faults.sh uses it to plant faults in the zip).
# Needs Wine and the rest of scripts/install-deps.sh windows, which it runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-${ZIPGLOW_WINDOWS_BUILD:-$root/build/windows}}" && pwd)
shots="${ZIPGLOW_WINDOWS_SHOTS:-}"
"$root/scripts/install-deps.sh" windows
zip="${ZIPGLOW_WINDOWS_ZIP:-$(find "$build" -maxdepth 1 -name 'ZipGlow-*-windows-x64.zip' -print -quit)}"
installer="${ZIPGLOW_WINDOWS_INSTALLER:-$(find "$build" -maxdepth 1 -name 'ZipGlow-*-windows-x64-installer.exe' -print -quit)}"
[[ -f $zip && -f $installer ]] ||
    { echo "FAILED: no zip or installer in $build; run scripts/build-windows.sh first"; exit 1; }
for tool in wine Xvfb xdotool import convert python3 unzip pulseaudio parecord sox; do
    command -v "$tool" >/dev/null || { echo "FAILED: $tool is missing (scripts/install-deps.sh windows)"; exit 1; }
done

xvfb=
game=
server=
recorder=
. "$root/tests/scratch_folder.sh"
. "$root/tests/sound/pulse_server.sh"
start_scratch zipglow-windows game xvfb recorder server
trap 'wineserver -k 2>/dev/null || true; stop_pulse_server; end_scratch' EXIT
# Wine plays through the private PulseAudio server, whose one sink is recorded.
start_pulse_server
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
start_xvfb
step() { printf '[test-windows %4ds] %s\n' "$SECONDS" "$*"; }
fail() {
    echo "FAILED: $*"
    [[ -n $shots && -n ${DISPLAY-} ]] && mkdir -p "$shots" && import -window root "$shots/failed.png" 2>/dev/null
    [[ -f $work/game.log ]] && grep -v ':loaddll:\|:file:' "$work/game.log" | tail -n 20
    exit 1
}

step "making a Wine prefix that says it is Windows 10"
wineboot -i >"$work/wineboot.log" 2>&1
wineserver -w
wine winecfg -v win10 >>"$work/wineboot.log" 2>&1
wineserver -w

only="${ZIPGLOW_WINDOWS_ONLY:-}"
[[ -z $only || $only == zip ]] || fail "ZIPGLOW_WINDOWS_ONLY is \"$only\"; only \"zip\" is known"

# --- 1. The standard-C++ tests ---------------------------------------------------------------------------------
if [[ $only != zip ]]; then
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
fi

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

# start_game FOLDER [WINEDEBUG]: starts FOLDER's zipglow.exe, its output and Wine's traces in game.log.
start_game() {
    (cd "$1" && WINEDEBUG=${2:-$WINEDEBUG} exec wine ./zipglow.exe >"$work/game.log" 2>&1 </dev/null) &
    game=$!
    wait_windows 1
    main=$(windows | head -n 1)
    xdotool windowfocus "$main" 2>/dev/null || true
}

click() { # x y inside the main window
    xdotool mousemove --window "$main" "$1" "$2" click 1
}

# Answers the box the game shows now with Enter (OK). Boxes are known by their window: one box may follow
# another at once (the farewell after the question), and the next answer waits for a box not answered yet.
answered_box=
answer_box() {
    local deadline=$((SECONDS + 120)) box
    while :; do
        box=$(windows | grep -vx "$main" | head -n 1 || true)
        [[ -n $box && $box != "$answered_box" ]] && break
        ((SECONDS < deadline)) || fail "the game never showed a box over its window"
        kill -0 "$game" 2>/dev/null || fail "the game ended while a box was awaited"
        sleep 0.2
    done
    answered_box=$box
    sleep 0.5
    xdotool windowfocus "$box" 2>/dev/null || true
    xdotool key Return
}

# Quits from the menu: the window's close request (Alt+F4, which Wine turns into WM_CLOSE), then Enter to
# the question and to the farewell; waits until the game has ended.
quit_game() {
    xdotool windowfocus "$main" 2>/dev/null || true
    xdotool key --window "$main" alt+F4
    answer_box
    answer_box
    local deadline=$((SECONDS + 120))
    while kill -0 "$game" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "the game did not end after the farewell"
        sleep 0.2
    done
    # One started through its Start menu entry is no child of this shell: only it ending is seen.
    if jobs -p | grep -qx "$game"; then
        wait "$game" || fail "the game ended with exit status $?"
    fi
    game=
}

# The share of a screenshot's pixels, in per cent, that are not (nearly) black. The menu is drawn on black;
# its buttons and title, pictures read by Qt's JPEG plugin, light about 40 % of it.
lit_share() {
    convert "$1" -depth 8 "$work/lit.ppm"
    python3 - "$work/lit.ppm" <<'EOF'
import re, sys
data = open(sys.argv[1], 'rb').read()
header = re.match(rb'P6\s+(\d+)\s+(\d+)\s+\d+\s', data)
pixels = data[header.end():]
count = len(pixels) // 3
lit = sum(1 for at in range(0, 3 * count, 3) if pixels[at] + pixels[at + 1] + pixels[at + 2] > 48)
print(100 * lit // count)
EOF
}

# The loudest sample of a raw recording (s16le), of 32767.
loudest() {
    python3 - "$1" <<'EOF'
import array, sys
samples = array.array('h', open(sys.argv[1], 'rb').read())
print(max((abs(s) for s in samples), default=0))
EOF
}

# Fails unless Wine's trace in game.log shows a DLL loaded whose path ends in $1 (a regular expression,
# with the trace's doubled backslashes).
loaded() {
    grep -qiE "loaddll.*Loaded L\".*$1\" at [0-9A-F]+: native" "$work/game.log" ||
        fail "the game did not load $1"
}

# New Game from the menu, then a click on a group, recorded from the sound server: sets $group to the size of
# the group popped and $peak to the loudest sample heard; fails when the pop is not heard. With "over a save",
# the question whether to start anew over the saved game is answered with OK.
new_game_and_pop() {
    step "the menu is up; New Game"
    click 159 196
    [[ ${1-} == "over a save" ]] && answer_box && wait_windows 1
    sleep 1
    wait_board_still
    [[ -n $shots ]] && import -window root "$shots/board.png"
    local colours after popped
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
    parecord -d s.monitor --latency-msec=10 --raw --format=s16le --rate=44100 --channels=1 "$work/pop.raw" &
    recorder=$!
    click $((33 * (cell % 10) + 16)) $((120 + 33 * (cell / 10) + 16))
    sleep 1
    wait_board_still
    sleep 1
    kill -INT "$recorder"
    wait "$recorder" || true
    recorder=
    after=$(cell_colours | sed -n "$((cell + 1))p")
    [[ ${#colours[@]} -eq 100 ]] || fail "the board could not be read"
    popped=$(cell_colours | paste -sd' ' | md5sum)
    [[ $popped != "$(printf '%s\n' "${colours[@]}" | paste -sd' ' | md5sum)" ]] || fail "the click changed nothing"
    step "the group popped (cell $cell is now $after)"
    peak=$(loudest "$work/pop.raw")
    ((peak >= 1000)) || fail "the pop was not heard (the loudest sample recorded is $peak of 32767)"
}

shared="$work/shared"
mkdir "$shared"
# Everyone may change this folder: the game must neither read nor write a save in it, nor load code from it.
unzip -q "$zip" -d "$shared/ZipGlow"
shared="$shared/ZipGlow"
chmod -R a+rwX "$shared"
# Qt's translations of every language the game speaks that Debian's Qt has one for.
for ts in "$root"/translations/zipglow_*.ts zh_CN; do
    code=$(basename "$ts" .ts)
    code=${code#zipglow_}
    if [[ -f /usr/share/qt6/translations/qtbase_$code.qm && ! -f $shared/translations/qtbase_$code.qm ]]; then
        fail "the zip has no translations/qtbase_$code.qm: Qt's buttons would not speak $code"
    fi
done

step "starting zipglow.exe from a folder everyone may change"
# Wine's traces name each DLL loaded and each file opened.
start_game "$shared" "-all,trace+loaddll,trace+file"
sleep 1
import -window "$main" "$work/menu.png"
[[ -n $shots ]] && mkdir -p "$shots" && import -window root "$shots/menu.png"
lit=$(lit_share "$work/menu.png")
((lit >= 15)) || fail "the menu is black: $lit % of its pixels are lit (are its pictures readable?)"
step "the menu is up and drawn ($lit % of its pixels lit)"
b='\\\\'
for dll in "plugins${b}platforms${b}qwindows" "plugins${b}imageformats${b}qjpeg" "plugins${b}imageformats${b}qico" \
    "plugins${b}styles${b}qwindowsvistastyle"; do
    loaded "$dll\\.dll"
done
grep -qiE "file:.*translations${b}qtbase_[a-z_]*\\.qm" "$work/game.log" ||
    fail "the game read none of Qt's translations"
step "Qt's plugins are loaded and its translation of the player's language read"
new_game_and_pop
# The module and SDL2.dll from their private copies, not from the folder others may change.
loaded "ZipGlow${b}sound${b}[0-9a-f]+${b}zipglow_sound\\.dll"
loaded "ZipGlow${b}sound${b}[0-9a-f]+${b}SDL2\\.dll"
step "the pop was heard (loudest sample $peak of 32767), played by the sound module's private copy"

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
if [[ $only == zip ]]; then
    echo "test-windows: passed (the zip from a shared folder alone)"
    exit 0
fi

# --- 3. The game from a folder of the player's own ----------------------------------------------------------
own="$work/own"
mkdir -m 755 "$own"
unzip -q "$zip" -d "$own/ZipGlow"
own="$own/ZipGlow"
chmod -R go-w "$own"
step "starting zipglow.exe from a folder of the player's own"
start_game "$own"
sleep 1
step "Continue, then back to the menu and quit"
# A click before the menu takes input is lost: clicked again until the board is up (its bottom row filled).
deadline=$((SECONDS + 120))
while :; do
    click 160 260
    for _ in {1..20}; do
        sleep 0.5
        [[ $(cell_colours | sed -n 91p) != 0,0,0 ]] && break 2
    done
    ((SECONDS < deadline)) || fail "Continue never showed the board"
done
wait_board_still
xdotool key --window "$main" Escape
answer_box
wait_windows 1
quit_game
[[ -f $own/save.dat ]] || fail "no save.dat beside the program in the player's own folder"
own_line=$(head -n 1 "$own/save.dat" | tr -d '\r')
[[ $own_line == "$first_line" ]] || fail "the save beside the program starts with \"$own_line\", not \"$first_line\""
step "the save moved beside the program: $own_line"

# --- 4. The installer, for the player alone, into a folder under C:\ ---------------------------------------------
# A folder made under C:\ inherits "Authenticated Users: Modify" on Windows: every account may change it. Wine
# derives rights from Unix permissions, so the folder is opened to all that way.
step "installing for the player alone into C:\\Games\\ZipGlow, a folder every account may change"
windows_folder() { winepath -u "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')"; }
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZipGlow'
wine cmd /c mkdir 'C:\Games' >/dev/null 2>&1
games=$(winepath -u 'C:\Games')
chmod a+rwx "$games"
wine "$installer" /S /CurrentUser '/D=C:\Games\ZipGlow' || fail "the installer ended with status $?"
installed="$games/ZipGlow"
chmod -R a+rwX "$installed"
entry="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/ZipGlow.lnk"
for file in zipglow.exe zipglow_sound.dll uninstall.exe licences/LGPL-3.0.txt translations/qtbase_zh_CN.qm; do
    [[ -f $installed/$file ]] || fail "the installer put no $file into $installed"
done
[[ -f $entry ]] || fail "the installer made no Start menu entry at $entry"
wine reg query "$key" 2>/dev/null | tr -d '\r' >"$work/entry.txt" || fail "no entry $key in Apps"
for value in DisplayName DisplayVersion DisplayIcon EstimatedSize UninstallString; do
    grep -q "^ *$value " "$work/entry.txt" || fail "the entry in Apps has no $value: $(cat "$work/entry.txt")"
done
step "installed: $(grep -E 'DisplayVersion|EstimatedSize' "$work/entry.txt" | tr -s ' ' | paste -sd';')"

step "starting the game from its Start menu entry"
rm -rf "$(windows_folder LOCALAPPDATA)/ZipGlow/sound"
# start.exe opens the entry as Explorer does, and returns once the game runs.
WINEDEBUG=-all,trace+loaddll wine start "$(winepath -w "$entry")" >"$work/game.log" 2>&1 </dev/null
deadline=$((SECONDS + 120))
until game=$(pgrep -n -f 'Games.ZipGlow.zipglow\.exe'); do
    ((SECONDS < deadline)) || fail "the Start menu entry started no zipglow.exe from C:\\Games\\ZipGlow"
    sleep 0.2
done
wait_windows 1
main=$(windows | head -n 1)
xdotool windowfocus "$main" 2>/dev/null || true
[[ -n $shots ]] && import -window root "$shots/installed-menu.png"
new_game_and_pop "over a save"
loaded "ZipGlow${b}sound${b}[0-9a-f]+${b}zipglow_sound\\.dll"
step "the installed game, started from its entry, was heard (loudest sample $peak of 32767)"
xdotool key --window "$main" Escape
answer_box
wait_windows 1
quit_game

step "uninstalling, silently, which keeps the save"
wine "$installed/uninstall.exe" /S || fail "the uninstaller ended with status $?"
# The uninstaller goes on from a copy of itself: wait for it to be done.
deadline=$((SECONDS + 120))
while [[ -e $installed/zipglow.exe || -e $installed/uninstall.exe ]]; do
    ((SECONDS < deadline)) || fail "the uninstaller left $(ls "$installed")"
    sleep 0.5
done
wineserver -w
[[ ! -e $entry ]] || fail "the uninstaller left the Start menu entry"
! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left the entry in Apps"
[[ -f $installed/save.dat || -f $(windows_folder APPDATA)/ZipGlow/save.dat ]] ||
    fail "the silent uninstaller removed the save"
step "uninstalled: program, entry and Apps entry gone, the save kept"
echo "test-windows: passed"
