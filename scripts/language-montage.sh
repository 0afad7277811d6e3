#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Retakes docs/languages.jpg: a built game, run in each of its languages in an X server of its own (Xvfb,
# with Openbox drawing the title bars), shows its menu, its credits window, a board, the back-to-the-menu
# question over that board and the game-over notice; one labelled tile a language, in the order of the
# README's table. Every run starts from the same planted files in a scratch data folder: a board that
# holds one pair among lone cells, so clicking the pair ends the stage below its target and the game, and
# a leaderboard the lost game enters. Nothing is built here.
# Usage: scripts/language-montage.sh ZIPGLOW [OUTPUT.jpg]
#   ZIPGLOW the built program (the sound module beside it goes along); OUTPUT docs/languages.jpg by default.
#   LANGUAGE_MONTAGE_DISPLAY=N takes the X display :N instead of the first free one;
#   LANGUAGE_MONTAGE_KEEP=FOLDER keeps every screenshot there; LANGUAGE_MONTAGE_ONLY="de_DE.UTF-8 C" takes
#   only the languages with these LANG values (for a quick look: the montage then holds only those).
# Needs what `scripts/install-deps.sh test` installs (Xvfb, Openbox, xdotool, x11-utils, ImageMagick).
set -euo pipefail

zipglow=$(realpath "$1")
output=$(realpath -m "${2:-$(dirname "$(realpath "$0")")/../docs/languages.jpg}")
[[ -x $zipglow ]] || { echo "language-montage.sh: $zipglow is not a program" >&2; exit 1; }

# LANG for the game, then the label of its tile.
languages=(
    "C" "zh_CN  Simplified Chinese (C locale)"
    "zh_TW.UTF-8" "zh_TW  Traditional Chinese, Taiwan"
    "zh_HK.UTF-8" "zh_HK  Traditional Chinese, Hong Kong"
    "en_US.UTF-8" "en  English"
    "ja_JP.UTF-8" "ja  Japanese"
    "ko_KR.UTF-8" "ko  Korean"
    "de_DE.UTF-8" "de  German"
    "fr_FR.UTF-8" "fr  French"
    "es_ES.UTF-8" "es  Spanish"
    "pt_BR.UTF-8" "pt_BR  Brazilian Portuguese"
    "ru_RU.UTF-8" "ru  Russian"
    "it_IT.UTF-8" "it  Italian"
    "pl_PL.UTF-8" "pl  Polish"
)

work=$(mktemp -d "${TMPDIR:-/tmp}/language-montage.XXXXXX")
pids=()
finish() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        kill -CONT "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    if [[ -n ${LANGUAGE_MONTAGE_KEEP-} ]]; then
        mkdir -p "$LANGUAGE_MONTAGE_KEEP"
        cp "$work"/shots/*.png "$LANGUAGE_MONTAGE_KEEP"/ 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT
mkdir -m 700 "$work/home" "$work/runtime" "$work/shots"
# Neither the desktop's session nor its settings: each game finds only what is planted for it.
env_common=(HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/config"
    PATH=/usr/bin:/bin DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus")

if [[ -n ${LANGUAGE_MONTAGE_DISPLAY-} ]]; then
    Xvfb ":$LANGUAGE_MONTAGE_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    display=$LANGUAGE_MONTAGE_DISPLAY
    until [[ -e /tmp/.X11-unix/X$display ]]; do
        kill -0 "${pids[-1]}" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
        sleep 0.1
    done
else
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    until [[ -s $work/display ]]; do
        kill -0 "${pids[-1]}" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
        sleep 0.1
    done
    display=$(head -n 1 "$work/display")
fi
export DISPLAY=:$display
env -i DISPLAY="$DISPLAY" "${env_common[@]}" openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "${pids[-1]}" 2>/dev/null || { cat "$work/openbox.log" >&2; exit 1; }
    sleep 0.1
done

# The saved game every run starts from: stage 3, its target 6000, the score 4870, the high score 15230. Its
# board is either full, its colours drawn by a fixed sequence, or ("last-pair") ten lone cells along the
# bottom with a pair on them in the first two columns: after the pair no group is left, and the ten cells
# bring no bonus, so the stage ends below its target and the game is over.
plant_save() {
    local index seed=20261214
    printf '15230,4870,3\r\n'
    if [[ $1 == last-pair ]]; then
        for ((index = 0; index < 80; index++)); do printf '0\r\n'; done
        printf '%s\r\n' 3 3 0 0 0 0 0 0 0 0 1 2 3 4 5 1 2 3 4 5
    else
        for ((index = 0; index < 100; index++)); do
            seed=$(((seed * 1103515245 + 12345) % 2147483648))
            printf '%s\r\n' $((seed / 65536 % 5 + 1))
        done
    fi
}

# Ids of the game's visible windows that the window manager looks after: not its tooltips, which come
# and go as the pointer passes.
windows() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
        xprop -id "$window" WM_STATE 2>/dev/null | grep -q 'Normal' && echo "$window"
    done
    true
}

wait_windows() {
    local deadline=$((SECONDS + 60))
    until (($(windows | wc -l) == $1)); do
        if ((SECONDS >= deadline)) || ! kill -0 "$game" 2>/dev/null; then
            echo "language-montage.sh: $lang: the game never showed $1 windows" >&2
            cat "$data/game.log" >&2
            exit 1
        fi
        sleep 0.1
    done
}

# The rectangle of window $1 with its frame: "WIDTHxHEIGHT+X+Y".
framed() {
    local x y width height left right top bottom extents
    # The window manager sets the frame's extents a moment after the window shows.
    local deadline=$((SECONDS + 30))
    until extents=$(xprop -id "$1" _NET_FRAME_EXTENTS) && [[ $extents == *=* ]]; do
        ((SECONDS < deadline)) || { echo "language-montage.sh: $lang: window $1 got no frame" >&2; exit 1; }
        sleep 0.05
    done
    read -r left right top bottom <<<"$(sed 's/.*= //; s/,/ /g' <<<"$extents")"
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $NF}')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $NF}')
    width=$(xwininfo -id "$1" | awk '/Width:/ {print $NF}')
    height=$(xwininfo -id "$1" | awk '/Height:/ {print $NF}')
    echo "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))"
}

# The smallest rectangle holding rectangles $1 and $2.
union() {
    local w1 h1 x1 y1 w2 h2 x2 y2
    IFS='x+' read -r w1 h1 x1 y1 <<<"$1"
    IFS='x+' read -r w2 h2 x2 y2 <<<"$2"
    local left=$((x1 < x2 ? x1 : x2)) top=$((y1 < y2 ? y1 : y2))
    local right=$((x1 + w1 > x2 + w2 ? x1 + w1 : x2 + w2)) bottom=$((y1 + h1 > y2 + h2 ? y1 + h1 : y2 + h2))
    echo "$((right - left))x$((bottom - top))+$left+$top"
}

# Waits until two grabs of the rectangle $1 a moment apart are the same (animations and fading over), or
# 15 s at most.
settle() {
    local previous='' now deadline=$((SECONDS + 15))
    while :; do
        now=$(import -window root -crop "$1" +repage rgb:- | md5sum)
        [[ $now == "$previous" ]] || ((SECONDS >= deadline)) && break
        previous=$now
        sleep 0.4
    done
}

# Screenshot $1 of the rectangle $2, once it has settled.
shoot() {
    settle "$2"
    import -window root -crop "$2" +repage "$work/shots/$1.png"
}

# Stops the game (SIGSTOP) as soon as its game-over notice shows, which it does for 4 s only: a look through
# ImageMagick takes a second or more on a busy machine, so Python's ctypes reads the X server's pixels
# directly, 50 times a second. The notice shows when the left side of its plate's red rim, a line from
# design point 36,250 down to 36,320, is all of its colour: no cell shows a straight line of it.
stop_at_notice() {
    python3 - "$game" $((client_x + 36 * scale / 100)) $((client_y + 250 * scale / 100)) $((70 * scale / 100)) <<'PYTHON'
import ctypes, os, signal, sys, time
pid, x, y, height = map(int, sys.argv[1:])
xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XGetImage.restype = ctypes.c_void_p
xlib.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
xlib.XGetPixel.restype = ctypes.c_ulong
display = xlib.XOpenDisplay(None)
root = xlib.XDefaultRootWindow(display)
deadline = time.monotonic() + 120
while time.monotonic() < deadline:
    image = xlib.XGetImage(display, root, x, y, 1, height, 0xFFFFFFFF, 2)  # ZPixmap
    if image and all(xlib.XGetPixel(image, 0, row) & 0xFFFFFF == 0xFF4040 for row in range(height)):
        os.kill(pid, signal.SIGSTOP)
        sys.exit(0)
    time.sleep(0.02)
sys.exit(1)
PYTHON
}

# Waits until the rectangle $1 no longer shows what it showed when its grab summed to $2.
wait_change() {
    local deadline=$((SECONDS + 30))
    while [[ $(import -window root -crop "$1" +repage rgb:- | md5sum) == "$2" ]]; do
        ((SECONDS < deadline)) || { echo "language-montage.sh: $lang: the window never changed" >&2; exit 1; }
        sleep 0.1
    done
}

# Clicks design point $1,$2 of the game window and puts the pointer away from every window after.
click() {
    xdotool mousemove --sync $((client_x + $1 * scale / 100)) $((client_y + $2 * scale / 100)) click 1
    xdotool mousemove --sync 1279 1023
}

# Starts the game in language $lang from a fresh program folder and data folder, planted with the saved
# game $1 and a leaderboard of four games that a score of 4890 joins as the third; sets $game, $main (its
# window), $frame (the window with its frame) and what click and stop_at_notice need.
start_game() {
    data=$work/$name-$1
    mkdir -m 700 "$data" "$data/program" "$data/share" "$data/share/zipglow"
    cp "$zipglow" "$data/program/"
    [[ -e $(dirname "$zipglow")/zipglow_sound.so ]] && cp "$(dirname "$zipglow")/zipglow_sound.so" "$data/program/"
    # The game saves beside a program folder of the player's own, but with nothing there it reads the save,
    # leaderboard and settings of XDG_DATA_HOME, as after an upgrade.
    plant_save "$1" >"$data/share/zipglow/save.dat"
    printf '%s\n' 15230,7,2026-11-02 9870,5,2026-11-20 3150,3,2026-12-05 2200,2,2026-12-06 \
        >"$data/share/zipglow/leaderboard.dat"
    xdotool mousemove --sync 1279 1023
    env -i DISPLAY="$DISPLAY" "${env_common[@]}" XDG_DATA_HOME="$data/share" XDG_DATA_DIRS="$work/none" \
        SDL_AUDIODRIVER=dummy QT_SCALE_FACTOR=1 LANG="$lang" \
        "$data/program/zipglow" >"$data/game.log" 2>&1 </dev/null &
    game=$!
    pids+=("$game")
    wait_windows 1
    main=$(windows | head -n 1)
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    # xwininfo, not xdotool, which puts a framed window off by the frame.
    local info
    info=$(xwininfo -id "$main")
    client_x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    client_y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    # Per cent: clicks land on design points however large the window opens.
    scale=$(($(awk '/Width:/ {print $NF}' <<<"$info") * 100 / 330))
    frame=$(framed "$main")
}

end_game() {
    kill -CONT "$game"
    kill "$game"
    wait "$game" 2>/dev/null || true
    unset 'pids[-1]'
}

# Clicks Continue on the menu and waits for the board to settle.
continue_game() {
    local menu
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    menu=$(import -window root -crop "$frame" +repage rgb:- | md5sum)
    click 160 260
    wait_change "$frame" "$menu"
    settle "$frame"
}

take_language() {
    lang=$1 name=${1%%.*}
    start_game full
    shoot "$name-menu" "$frame"

    click 160 324 # Credits
    wait_windows 2
    local credits
    credits=$(windows | grep -vx "$main" | head -n 1)
    shoot "$name-credits" "$(framed "$credits")"
    xdotool windowactivate --sync "$credits" 2>/dev/null || true
    xdotool key Escape
    wait_windows 1

    continue_game
    shoot "$name-board" "$frame"

    xdotool key Escape
    wait_windows 2
    local box
    box=$(windows | grep -vx "$main" | head -n 1)
    shoot "$name-question" "$(union "$frame" "$(framed "$box")")"
    end_game

    start_game last-pair
    continue_game
    # The pair; then the stage ends and the notice shows, and stays shown while the game is stopped.
    click 16 400
    stop_at_notice || { echo "language-montage.sh: $lang: no game-over notice" >&2; exit 1; }
    shoot "$name-game-over" "$frame"
    end_game
}

tiles=()
for ((i = 0; i < ${#languages[@]}; i += 2)); do
    [[ -z ${LANGUAGE_MONTAGE_ONLY-} || " $LANGUAGE_MONTAGE_ONLY " == *" ${languages[i]} "* ]] || continue
    take_language "${languages[i]}"
    name=${languages[i]%%.*}
    shots=$work/shots/$name
    # The menu with the credits under it; the board, the question and the game-over notice beside it.
    convert -background black -bordercolor black \
        \( "$shots-menu.png" "$shots-credits.png" -gravity center -append \) \
        "$shots-board.png" "$shots-question.png" "$shots-game-over.png" -border 4x0 -gravity north +append \
        \( -fill white -font DejaVu-Sans-Bold -pointsize 24 label:"${languages[i + 1]}" -border 6x6 \) \
        +swap -gravity northwest -append "$work/shots/$name-tile.png"
    tiles+=("$work/shots/$name-tile.png")
done
montage "${tiles[@]}" -tile 3x -geometry +10+10 -background black "$work/shots/montage.png"
convert "$work/shots/montage.png" -resize 50% -strip -sampling-factor 4:2:0 -quality 80 "$output"
identify "$output"
