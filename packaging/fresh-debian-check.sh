#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs as root inside a new minimal Debian (see scripts/check-package.sh --fresh-debian): installs the package
# with only what it declares, checks its files and libraries, starts the game headless, then plays the part of
# a player under Xvfb with a window manager: a new game from the keyboard, back to the menu and quit through
# the window's close button, each box answered with Return; then the save and the sound module are looked for.
# Usage: fresh-debian-check.sh PACKAGE.deb APP_ID
set -euo pipefail
deb=$1 app_id=$2
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

echo "-- apt-get install $deb (declared dependencies only)"
apt-get update -q
apt-get install -y -q --no-install-recommends "$deb"
dpkg-query -W -f='${Package} ${Version} ${Status}\n' zipglow

game=$(dpkg -L zipglow | grep -E '^/usr/(games|bin)/zipglow$')
echo "-- installed program: $game"
for file in "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml" \
    /usr/share/zipglow/pop.wav /usr/share/man/man6/zipglow.6.gz /usr/share/doc/zipglow/copyright \
    /usr/share/qt6/translations/qtbase_zh_CN.qm; do
    [[ -f "$file" ]] && echo "present: $file" || fail "missing: $file"
done
for size in 16 24 32 48 64 128 256; do
    icon="/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [[ -f "$icon" ]] && echo "present: $icon" || fail "missing: $icon"
done

echo "-- libraries of the program, of its sound module and of the Qt plugins it loads"
plugins=$(find /usr/lib/x86_64-linux-gnu/zipglow /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms \
    /usr/lib/x86_64-linux-gnu/qt6/plugins/wayland-* -name '*.so' 2>/dev/null || true)
[[ -f /usr/lib/x86_64-linux-gnu/zipglow/zipglow_sound.so ]] || fail "missing: the sound module zipglow_sound.so"
for object in "$game" $plugins; do
    if ldd "$object" | grep -q 'not found'; then
        fail "$object: $(ldd "$object" | grep 'not found' | tr -s ' \t\n' ' ')"
    fi
done
echo "checked $(echo "$game" $plugins | wc -w) files"

id player >/dev/null 2>&1 || useradd --create-home --shell /bin/bash player
as_player() {
    runuser -u player -- env -i HOME=/home/player USER=player PATH=/usr/local/bin:/usr/bin:/bin:/usr/games "$@"
}
echo "-- a login shell of a normal user finds the desktop entry's command"
runuser -l player -c 'command -v zipglow' || fail "zipglow is not on a normal user's PATH"

echo "-- the game starts headless and stays up until it is stopped"
status=0
as_player QT_QPA_PLATFORM=offscreen timeout 5 "$game" || status=$?
[[ $status -eq 124 ]] && echo "still running after 5 s" || fail "the game ended by itself with status $status"
rm -rf /home/player/.local/share/zipglow

echo "-- tools for the played check (installed only now, after the checks above)"
apt-get install -y -q --no-install-recommends xvfb xauth xdotool openbox wmctrl strace >/dev/null
echo "installed xvfb xauth xdotool openbox wmctrl strace"

echo "-- the game under Xvfb, closed through the window manager as its close button does"
as_player bash -s "$game" <<'PLAY' || fail "the played check"
set -u
game=$1
export XDG_RUNTIME_DIR=/tmp/runtime-player
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# Runs a command every 0.2 s until it succeeds, at most for the seconds given: each step waits for what it
# needs, however busy the machine, and a step that never comes ends the check instead of hanging it.
within() {
    local seconds=$1 try
    shift
    for ((try = 0; try < seconds * 5; try++)); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}
# Xvfb picks a free display and names it (no clash with another X server), and -noreset keeps it from
# resetting when its last client leaves, which would drop a client connecting at that moment.
: >/tmp/display
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>/tmp/display >/tmp/xvfb.log 2>&1 &
xvfb=$!
display_named() { [[ $(</tmp/display) == *[0-9] ]]; }
within 30 display_named || { cat /tmp/xvfb.log; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(</tmp/display)
openbox >/tmp/openbox.log 2>&1 &
wm=$!
within 30 wmctrl -m >/dev/null 2>&1 || { cat /tmp/openbox.log; echo "the window manager did not start" >&2; exit 1; }
strace -f -e trace=%file -o /tmp/zipglow.strace "$game" >/tmp/zipglow.log 2>&1 &
player=$!
window=
game_window() {
    window=$(xdotool search --onlyvisible --name '^ZipGlow' 2>/dev/null | head -n 1) && [[ -n $window ]]
}
# A window the window manager has taken in and can close.
managed() { wmctrl -l | grep -qi "^0x0*$(printf '%x' "$window") "; }
within 60 game_window && within 30 managed || {
    kill "$player" "$wm" "$xvfb" 2>/dev/null
    sed 's/^/  /' /tmp/zipglow.log
    echo "no game window" >&2
    exit 1
}
echo "window: $window \"$(xdotool getwindowname "$window" 2>/dev/null)\""
# The game's boxes are titled "Zipglow". Waits for a box other than the one answered before, and answers it
# with Return once it has the keyboard.
box='' answered=''
new_box() {
    box=$(xdotool search --onlyvisible --name '^Zipglow$' 2>/dev/null | grep -vx "${answered:-none}" | head -n 1) &&
        [[ -n $box ]]
}
focused() { [[ $(xdotool getactivewindow 2>/dev/null) == "$box" ]]; }
answer_box() {
    within 30 new_box || { echo "no box: $1" >&2; return 1; }
    xdotool windowactivate "$box" 2>/dev/null
    within 10 focused || { echo "the box \"$1\" does not take the keyboard" >&2; return 1; }
    xdotool key Return
    answered=$box
}
# A new game from the keyboard (the first key shows the frame, Home puts it on New game, Space presses it):
# the sound module is loaded once the board is shown.
focused_window() { [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]]; }
sound_module_loaded() {
    grep 'zipglow_sound.so' /tmp/zipglow.strace | grep -v ENOENT | grep -q /usr/lib/x86_64-linux-gnu/zipglow/
}
xdotool windowactivate "$window" 2>/dev/null
within 10 focused_window || echo "the game's window does not take the keyboard" >&2
xdotool key --delay 100 Home Home space
within 60 sound_module_loaded || echo "no board with its sound after New game" >&2
# The close request the title bar's close button sends: on the board the game asks to go back to the menu,
# on the menu it asks to quit, then says goodbye.
wmctrl -i -c "$window"
answer_box "back to the menu?"
wmctrl -i -c "$window"
answer_box "quit?" && answer_box "goodbye"
ended() { ! kill -0 "$player" 2>/dev/null; }
status=
if within 60 ended; then
    wait "$player"
    status=$?
fi
kill "$wm" "$xvfb" 2>/dev/null
if [[ -z "$status" ]]; then
    echo "the game is still running after the close button and three Returns" >&2
    kill "$player"
    exit 1
fi
echo "the game ended with status $status"
echo "its output:"
sed 's/^/  /' /tmp/zipglow.log
echo "where it looked for its sound:"
grep -E 'pop.wav|zipglow_sound.so' /tmp/zipglow.strace | grep -v ENOENT | sed 's/^/  /' | head -n 5
[[ $status -eq 0 ]]
PLAY
save=/home/player/.local/share/zipglow/save.dat
if [[ -f "$save" ]]; then
    echo "$save: $(wc -l <"$save") lines, first line $(head -n 1 "$save" | tr -d '\r')"
    [[ $(wc -l <"$save") -eq 101 ]] || fail "$save does not hold 101 lines"
else
    fail "no $save after a confirmed quit"
fi
if ! grep 'pop.wav' /tmp/zipglow.strace | grep -v ENOENT | grep -q /usr/share/zipglow/pop.wav; then
    fail "the game did not find /usr/share/zipglow/pop.wav"
fi
if ! grep 'zipglow_sound.so' /tmp/zipglow.strace | grep -v ENOENT | grep -q /usr/lib/x86_64-linux-gnu/zipglow/; then
    fail "the game did not load its sound module"
fi

[[ $failures -eq 0 ]] && echo "-- every check inside the new Debian $(. /etc/os-release && echo "$VERSION_CODENAME") passed"
exit $((failures != 0))
