#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds ZipGlow-<version>-windows-x64.zip, the game for 64-bit Windows, from Debian's packages and source
# packages alone: MinGW-w64 cross-compiles Qt (Debian's qt6-base source, the same version as the host's Qt tools),
# SDL2 (Debian's libsdl2 source), GoogleTest (/usr/src/googletest) and the game.
#
# Usage: scripts/build-windows.sh [all|deps|game] [output folder]
#   deps  only Qt, SDL2 and GoogleTest for Windows, into the cache folder
#   game  the game, its Windows tests and the zip (the cache must hold the dependencies)
#   all   both (the default)
# Cache folder: $ZIPGLOW_WINDOWS_CACHE, default ~/.cache/zipglow-windows. What is in it is reused while the
# source versions stay the same. The first run builds Qt: 30-60 minutes of two idle cores, far more on a busy
# machine; an interrupted run goes on where it stopped. Later runs take minutes.
# Build folder for the game: $ZIPGLOW_WINDOWS_BUILD, default build/windows. Parallel jobs: $JOBS, default 2.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
what="${1:-all}"
out=$(mkdir -p "${2:-.}" && cd "${2:-.}" && pwd)
cache="${ZIPGLOW_WINDOWS_CACHE:-$HOME/.cache/zipglow-windows}"
build="${ZIPGLOW_WINDOWS_BUILD:-$root/build/windows}"
jobs="${JOBS:-2}"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
triple=x86_64-w64-mingw32
mkdir -p "$cache/logs"
started=$SECONDS

say() { printf '[build-windows %4ds] %s\n' "$((SECONDS - started))" "$*"; }
die() {
    say "error: $*" >&2
    exit 1
}

need_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [[ ${#missing[@]} -eq 0 ]] && return
    local sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    say "installing ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Runs a long build step with its output in a log file, printing its progress (ninja's [done/total]) every
# half minute; on failure the end of the log is shown.
run_logged() {
    local log="$1" label="$2"
    shift 2
    say "$label (log: $log)"
    "$@" >"$log" 2>&1 &
    local pid=$! ticks=0 last
    while kill -0 "$pid" 2>/dev/null; do
        sleep 1
        if ((++ticks % 30 == 0)) && kill -0 "$pid" 2>/dev/null; then
            last=$(grep -ao '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1 || true)
            say "  $label: ${last:-working}"
        fi
    done
    if ! wait "$pid"; then
        tail -n 40 "$log" >&2
        die "$label failed, see $log"
    fi
}

# install_build NAME LABEL WORK PREFIX: builds the configured folder WORK, installs it into PREFIX, marks
# PREFIX complete and removes WORK. Logs: $cache/logs/NAME-build.log and NAME-install.log.
install_build() {
    local name="$1" label="$2" work="$3" prefix="$4"
    run_logged "$cache/logs/$name-build.log" "building $label" nice -n 19 cmake --build "$work" -j "$jobs"
    run_logged "$cache/logs/$name-install.log" "installing $label" cmake --install "$work"
    touch "$prefix/.complete"
    rm -rf "$work"
}

# build_cmake_project NAME LABEL SOURCE WORK PREFIX [CMAKE OPTION...]: a CMake project cross-compiled for
# Windows in Release into PREFIX; an earlier run's configured WORK folder is built on where it stopped.
build_cmake_project() {
    local name="$1" label="$2" source="$3" work="$4" prefix="$5"
    shift 5
    [[ -f $work/build.ninja ]] || run_logged "$cache/logs/$name-configure.log" "configuring $label" \
        nice -n 19 cmake -S "$source" -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
    install_build "$name" "$label" "$work" "$prefix"
}

# --- Debian source packages, fetched through a private apt configuration -------------------------------------
# The deb-src entry uses the same mirror as the system's own apt sources; the system's apt state is not changed.
apt_private=()
setup_apt_sources() {
    [[ ${#apt_private[@]} -gt 0 ]] && return
    local dir="$cache/apt" mirror suite
    mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial" "$dir/parts"
    mirror=$(sed -n 's/^URIs:[[:space:]]*\([^[:space:]]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null |
        grep -v security | head -n 1 || true)
    if [[ -z $mirror ]]; then
        mirror=$(sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]*\).*/\2/p' \
            /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | grep -v security | head -n 1 || true)
    fi
    [[ -n $mirror ]] || die "no Debian mirror found in /etc/apt/sources.list*"
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" >"$dir/sources.list"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite-updates main" \
        >>"$dir/sources.list"
    apt_private=(-o "Dir::Etc::SourceList=$dir/sources.list" -o "Dir::Etc::SourceParts=$dir/parts"
        -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache=$dir/cache")
    say "reading the source package lists from $mirror ($suite)"
    apt-get "${apt_private[@]}" update -q >"$cache/logs/apt-update.log" 2>&1 ||
        die "apt-get update for the source lists failed, see $cache/logs/apt-update.log"
}

# source_version PACKAGE [WANTED]: the newest version of a source package, or WANTED when the archive has it.
source_version() {
    local versions
    versions=$(apt-cache "${apt_private[@]}" showsrc "$1" | sed -n 's/^Version: //p' | sort -V -r)
    if [[ -n ${2:-} ]] && grep -qxF "$2" <<<"$versions"; then
        echo "$2"
    else
        head -n 1 <<<"$versions"
    fi
}

# fetch_source PACKAGE VERSION: unpacks the source package (with Debian's patches) into the cache, once.
fetch_source() {
    local package="$1" version="$2" dir="$cache/src/$1-$2"
    if [[ ! -f $dir/.unpacked ]]; then
        rm -rf "$dir" "$cache/src/download-$package"
        mkdir -p "$cache/src/download-$package"
        say "fetching the source package $package $version" >&2
        (cd "$cache/src/download-$package" && apt-get "${apt_private[@]}" source -q "$package=$version") \
            >"$cache/logs/source-$package.log" 2>&1 || die "apt-get source $package failed"
        local unpacked
        unpacked=$(find "$cache/src/download-$package" -mindepth 1 -maxdepth 1 -type d -print -quit)
        mv "$unpacked" "$dir"
        rm -rf "$cache/src/download-$package"
        touch "$dir/.unpacked"
    fi
    echo "$dir"
}

# --- Qt -------------------------------------------------------------------------------------------------------
qt_prefix=""
build_qt() {
    local host_version version source
    host_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
    version=$(source_version qt6-base "$host_version")
    [[ ${version%%+*} == "${host_version%%+*}" ]] ||
        die "the archive's qt6-base is $version, the host's Qt tools are $host_version: they must match"
    qt_prefix="$cache/qt-$version"
    if [[ -f $qt_prefix/.complete ]]; then
        say "Qt $version for Windows: in the cache"
        return
    fi
    source=$(fetch_source qt6-base "$version")
    local work="$cache/build/qt-$version"
    rm -rf "$qt_prefix"
    mkdir -p "$work"
    say "building Qt $version for Windows (the first time: 30-60 minutes of two cores; an interrupted build"
    say "goes on where it stopped)"
    # Only QtCore, QtGui and QtWidgets with the Windows platform plugin and the image plugins are needed. The
    # third-party libraries are Qt's bundled copies. Debian's source has no wintab header, so no tablet events;
    # direct2d stays on because 6.4.2's Windows plugin does not link without it; only the separate Direct2D
    # platform plugin (direct2d1_1) is left out.
    [[ -f $work/build.ninja ]] || run_logged "$cache/logs/qt-configure.log" "configuring Qt" \
        nice -n 19 env -C "$work" "$source/configure" -prefix "$qt_prefix" \
        -xplatform win32-g++ -qt-host-path /usr -release -shared -nomake tests -nomake examples \
        -no-opengl -no-feature-vulkan -no-dbus -no-pkg-config -no-icu -no-openssl \
        -no-feature-network -no-feature-sql -no-feature-xml -no-feature-printsupport -no-feature-concurrent \
        -no-feature-tabletevent -no-feature-testlib -no-feature-direct2d1_1 \
        -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion \
        -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    install_build qt Qt "$work" "$qt_prefix"
}

# --- SDL2 -----------------------------------------------------------------------------------------------------
sdl_prefix=""
build_sdl() {
    local version source
    version=$(source_version libsdl2)
    sdl_prefix="$cache/sdl2-$version"
    if [[ -f $sdl_prefix/.complete ]]; then
        say "SDL2 $version for Windows: in the cache"
        return
    fi
    source=$(fetch_source libsdl2 "$version")
    local work="$cache/build/sdl2-$version"
    rm -rf "$sdl_prefix"
    say "building SDL2 $version for Windows (the first time: 5-10 minutes)"
    # The game uses SDL for sound alone: WASAPI and DirectSound are on, the input subsystems off. Video and
    # rendering stay: SDL's Windows build does not link without them.
    build_cmake_project sdl2 SDL2 "$source" "$work" "$sdl_prefix" \
        -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
        -DSDL_WASAPI=ON -DSDL_DIRECTX=ON -DSDL_JOYSTICK=OFF \
        -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_LOCALE=OFF
}

# --- GoogleTest -----------------------------------------------------------------------------------------------
gtest_prefix=""
build_gtest() {
    local version
    version=$(dpkg-query -W -f='${Version}' googletest)
    gtest_prefix="$cache/googletest-$version"
    if [[ -f $gtest_prefix/.complete ]]; then
        say "GoogleTest $version for Windows: in the cache"
        return
    fi
    local work="$cache/build/googletest-$version"
    rm -rf "$work" "$gtest_prefix"
    build_cmake_project googletest GoogleTest /usr/src/googletest "$work" "$gtest_prefix" -DBUILD_GMOCK=OFF \
        -Dgtest_disable_pthreads=OFF
}

build_deps() {
    # qt6-base-dev holds the host Qt's CMake files (Qt6HostInfo), which the cross-build of Qt reads.
    need_packages dpkg-dev g++-mingw-w64-x86-64-posix mingw-w64-tools cmake ninja-build qt6-base-dev \
        qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n googletest zip
    setup_apt_sources
    build_gtest
    build_qt
    build_sdl
}

# --- The game and its zip --------------------------------------------------------------------------------------
build_game() {
    local version
    version=$(sed -n 's/^project(ZipGlow VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
    say "building ZipGlow $version for Windows in $build"
    run_logged "$cache/logs/game-configure.log" "configuring the game" \
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$qt_prefix;$sdl_prefix;$gtest_prefix" \
        -DZIPGLOW_WINDOWS_PREFIXES="$qt_prefix;$sdl_prefix;$gtest_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    run_logged "$cache/logs/game-build.log" "building the game and its tests" \
        nice -n 10 cmake --build "$build" -j "$jobs"

    local name="ZipGlow-$version-windows-x64"
    local stage="$build/dist/$name"
    rm -rf "$build/dist"
    mkdir -p "$stage/plugins/platforms" "$stage/plugins/imageformats" "$stage/plugins/styles" \
        "$stage/translations" "$stage/licences"
    cp "$build/zipglow.exe" "$build/zipglow_sound.dll" "$build/pop.wav" "$stage/"
    cp "$qt_prefix"/bin/Qt6{Core,Gui,Widgets}.dll "$sdl_prefix/bin/SDL2.dll" "$stage/"
    cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
    cp "$qt_prefix"/plugins/imageformats/q{jpeg,ico}.dll "$stage/plugins/imageformats/"
    cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/plugins/styles/"
    # MinGW's C++ runtime, from the same compiler that built everything else.
    local runtime
    for runtime in libstdc++-6.dll libgcc_s_seh-1.dll; do
        cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$runtime")" "$stage/"
    done
    cp "/usr/$triple/lib/libwinpthread-1.dll" "$stage/"
    # Qt's own texts (the buttons of the message boxes) for Chinese and for each language the game has.
    local qm code
    cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$stage/translations/"
    for qm in "$root"/translations/zipglow_*.ts; do
        code=$(basename "$qm" .ts)
        code=${code#zipglow_}
        cp /usr/share/qt6/translations/qtbase_"$code"*.qm "$stage/translations/" 2>/dev/null || true
    done
    cp "$root/LICENSES/GPL-3.0-or-later.txt" "$stage/licences/ZipGlow-GPL-3.0-or-later.txt"
    cp "$(dirname "$qt_prefix")/src/$(basename "$qt_prefix" | sed 's/^qt-/qt6-base-/')/debian/copyright" \
        "$stage/licences/Qt-and-its-bundled-libraries.txt"
    cp "$cache/src/libsdl2-${sdl_prefix##*/sdl2-}/LICENSE.txt" "$stage/licences/SDL2-zlib.txt"
    cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/GCC-runtime.txt"
    cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/MinGW-w64-winpthreads.txt"
    # The template's first lines are its licence header; the player's copy has Windows line ends.
    sed -e '1,3d' -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$root/packaging/windows/README-Windows.txt" \
        >"$stage/README.txt"

    check_dlls "$stage"
    rm -f "$out/$name.zip"
    (cd "$build/dist" && zip -q -r -9 "$out/$name.zip" "$name")
    say "built $out/$name.zip ($(du -k "$out/$name.zip" | cut -f1) KB)"
}

# Every DLL that the program, the sound module and the plugins name must be in the zip or be part of
# Windows itself: a missing one would only show on a player's machine.
check_dlls() {
    local stage="$1" file dll missing=0
    local system='^(kernel32|user32|gdi32|gdiplus|advapi32|shell32|ole32|oleaut32|uuid|comdlg32|winmm|imm32|ws2_32|version|netapi32|userenv|setupapi|dwmapi|uxtheme|shlwapi|d3d9|d3d11|d2d1|dwrite|dxgi|dxguid|mpr|winspool\.drv|wtsapi32|authz|shcore|msvcrt|api-ms-win-.*|ntdll|bcrypt|crypt32|secur32|cfgmgr32|hid|dinput8|xinput1_4|comctl32|rpcrt4|wininet)\.dll$'
    while IFS= read -r -d '' file; do
        while read -r dll; do
            if ! grep -qiE "$system" <<<"$dll" && [[ ! -e $stage/$dll ]]; then
                say "error: $file needs $dll, which is not in the zip" >&2
                missing=1
            fi
        done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
    done < <(find "$stage" \( -name '*.exe' -o -name '*.dll' \) -print0)
    ((missing == 0)) || die "DLLs are missing from the zip"
}

case "$what" in
deps) build_deps ;;
all | game)
    build_deps
    build_game
    ;;
*) die "usage: scripts/build-windows.sh [all|deps|game] [output folder]" ;;
esac
say "done in $((SECONDS - started)) s"
