#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game for 64-bit Windows from Debian's packages and source packages alone: MinGW-w64 cross-compiles
# Qt (Debian's qt6-base source, the same version as the host's Qt tools), SDL2 (Debian's libsdl2 source),
# GoogleTest (/usr/src/googletest) and the game; NSIS makes the installer. It writes, into the output folder:
#   ZipGlow-<version>-windows-x64.zip            the game to unpack, its files at the top (Windows' "Extract
#                                                All" makes one folder of the zip's name)
#   ZipGlow-<version>-windows-x64-installer.exe  the same files, installed with a Start menu entry and an
#                                                uninstaller
#   ZipGlow-<version>-source.tar.gz              the game's source of the commit built, which the GPL asks to
#                                                be offered beside the program
# The binaries are stripped; their debug sections stay in the build folder (<file>.debug beside the game's own,
# debug/<file>.debug for Qt's, SDL2's and the C++ runtime's). Two builds of one commit give the same bytes: no
# time in the binaries' headers, and every file in the zip and the installer dated at the commit.
#
# Usage: scripts/build-windows.sh [all|deps|game] [output folder]
#   deps  only Qt, SDL2 and GoogleTest for Windows, into the cache folder
#   game  the game, its Windows tests, the zip and the installer (the cache must hold the dependencies)
#   all   both (the default)
# Output folder: the build folder unless named.
# Cache folder: $ZIPGLOW_WINDOWS_CACHE, default ~/.cache/zipglow-windows. What is in it is reused while the
# source versions stay the same. The first run builds Qt: 30-60 minutes of two idle cores, far more on a busy
# machine; an interrupted run goes on where it stopped. Later runs take minutes.
# Build folder for the game: $ZIPGLOW_WINDOWS_BUILD, default build/windows. Parallel jobs: $JOBS, default 2.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
what="${1:-all}"
cache="${ZIPGLOW_WINDOWS_CACHE:-$HOME/.cache/zipglow-windows}"
build="${ZIPGLOW_WINDOWS_BUILD:-$root/build/windows}"
out=$(mkdir -p "${2:-$build}" && cd "${2:-$build}" && pwd)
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
# Qt's configure options, also written into the licence notice that tells players how to rebuild Qt.
qt_options=(-xplatform win32-g++ -qt-host-path /usr -release -shared -nomake tests -nomake examples
    -no-opengl -no-feature-vulkan -no-dbus -no-pkg-config -no-icu -no-openssl
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-printsupport -no-feature-concurrent
    -no-feature-tabletevent -no-feature-testlib -no-feature-direct2d1_1
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion)
qt_version=""
qt_prefix=""
build_qt() {
    local host_version version source
    host_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
    version=$(source_version qt6-base "$host_version")
    [[ ${version%%+*} == "${host_version%%+*}" ]] ||
        die "the archive's qt6-base is $version, the host's Qt tools are $host_version: they must match"
    qt_version=$version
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
        nice -n 19 env -C "$work" "$source/configure" -prefix "$qt_prefix" "${qt_options[@]}" \
        -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    install_build qt Qt "$work" "$qt_prefix"
}

# --- SDL2 -----------------------------------------------------------------------------------------------------
sdl_version=""
sdl_prefix=""
build_sdl() {
    local version source
    version=$(source_version libsdl2)
    sdl_version=$version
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

# --- The game, its zip and its installer ------------------------------------------------------------------------
# strip_into FILE FOLDER: a copy of the DLL FILE in FOLDER without its debug sections, which go to
# $build/debug/<name>.debug, named in the copy by a debug link. objcopy dates the copy's header at
# $SOURCE_DATE_EPOCH, the commit's time.
strip_into() {
    local file="$1" folder="$2" name
    name=$(basename "$file")
    mkdir -p "$build/debug"
    "$triple-objcopy" --only-keep-debug "$file" "$build/debug/$name.debug"
    "$triple-objcopy" --strip-unneeded --add-gnu-debuglink="$build/debug/$name.debug" "$file" "$folder/$name"
}

# A text for players, with Windows line ends.
windows_text() {
    sed -e 's/\r$//' -e 's/$/\r/' "$@"
}

build_game() {
    need_packages nsis imagemagick zip
    local version commit epoch
    version=$(sed -n 's/^project(ZipGlow VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
    commit=$(git -C "$root" rev-parse HEAD 2>/dev/null || echo unknown)
    # Every date in the zip and the installer is the commit's, so that two builds of it give the same bytes.
    epoch=$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 0)
    export SOURCE_DATE_EPOCH=$epoch
    say "building ZipGlow $version for Windows in $build"
    # Debug information for the debug files; the build's folders are named relatively in it, so that where
    # the source and the build folder are does not change a byte.
    run_logged "$cache/logs/game-configure.log" "configuring the game" \
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS="-g -ffile-prefix-map=$root/=./ -ffile-prefix-map=$build/=./" \
        -DCMAKE_PREFIX_PATH="$qt_prefix;$sdl_prefix;$gtest_prefix" \
        -DZIPGLOW_WINDOWS_PREFIXES="$qt_prefix;$sdl_prefix;$gtest_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    # rcc dates the files it builds into the program at SOURCE_DATE_EPOCH: one fixed time, so that a build in
    # an older build folder, which keeps what rcc wrote before, gives the same bytes as one in a new folder.
    run_logged "$cache/logs/game-build.log" "building the game and its tests" \
        env SOURCE_DATE_EPOCH=1 nice -n 10 cmake --build "$build" -j "$jobs"

    local name="ZipGlow-$version-windows-x64"
    local stage="$build/dist/$name"
    rm -rf "$build/dist"
    mkdir -p "$stage/plugins/platforms" "$stage/plugins/imageformats" "$stage/plugins/styles" \
        "$stage/translations" "$stage/licences"
    # The game's own binaries and SDL2.dll come stripped from the build, which built their SHA-256 into
    # the program; the pop is built into the program too.
    cp "$build/zipglow.exe" "$build/zipglow_sound.dll" "$build/SDL2.dll" "$stage/"
    local dll
    for dll in "$qt_prefix"/bin/Qt6{Core,Gui,Widgets}.dll; do
        strip_into "$dll" "$stage"
    done
    strip_into "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/plugins/platforms"
    for dll in "$qt_prefix"/plugins/imageformats/q{jpeg,ico}.dll; do
        strip_into "$dll" "$stage/plugins/imageformats"
    done
    strip_into "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/plugins/styles"
    # MinGW's C++ runtime, from the same compiler that built everything else.
    local runtime
    for runtime in libstdc++-6.dll libgcc_s_seh-1.dll; do
        strip_into "$("$triple-g++-posix" -print-file-name="$runtime")" "$stage"
    done
    strip_into "/usr/$triple/lib/libwinpthread-1.dll" "$stage"
    # Qt's own texts (the buttons of the message boxes) for Chinese and for each language the game has.
    local qm code
    cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$stage/translations/"
    for qm in "$root"/translations/zipglow_*.ts; do
        code=$(basename "$qm" .ts)
        code=${code#zipglow_}
        cp /usr/share/qt6/translations/qtbase_"$code"*.qm "$stage/translations/" 2>/dev/null || true
    done
    write_licences "$stage/licences" "$version" "$commit"
    # The template's first lines are its licence header.
    sed -e '1,3d' -e "s/@VERSION@/$version/g" "$root/packaging/windows/README-Windows.txt" |
        windows_text >"$stage/README.txt"
    check_dlls "$stage"
    find "$stage" -exec touch -h -d "@$epoch" {} +

    # The zip: the files at its top, in a fixed order, without the extra fields that hold Unix times.
    rm -f "$out/$name.zip"
    (cd "$stage" && find . -type f | LC_ALL=C sort | sed 's|^\./||' | zip -q -X -9 "$out/$name.zip" -@)
    say "built $out/$name.zip ($(du -k "$out/$name.zip" | cut -f1) KB)"
    build_installer "$version" "$stage" "$out/$name-installer.exe"
    say "built $out/$name-installer.exe ($(du -k "$out/$name-installer.exe" | cut -f1) KB)"
    rm -f "$out/ZipGlow-$version-source.tar.gz"
    if git -C "$root" rev-parse HEAD >/dev/null 2>&1; then
        git -C "$root" archive --format=tar.gz --prefix="ZipGlow-$version/" \
            -o "$out/ZipGlow-$version-source.tar.gz" HEAD
        git -C "$root" diff --quiet HEAD 2>/dev/null ||
            say "warning: the work tree has changes that are not committed: the source archive is of $commit"
        say "built $out/ZipGlow-$version-source.tar.gz"
    fi
    # What the zip holds, with sizes, for the README.
    (cd "$stage" && find . -type f -printf '%s %P\n' | LC_ALL=C sort -k2) >"$build/dist/files.txt"
}

# write_licences FOLDER VERSION COMMIT: the licences a binary distribution of the game carries, and how to
# get the source of the game and of Qt.
write_licences() {
    local folder="$1" version="$2" commit="$3"
    local qt_source="$cache/src/qt6-base-$qt_version" sdl_source="$cache/src/libsdl2-$sdl_version"
    windows_text "$root/LICENSES/GPL-3.0-or-later.txt" >"$folder/GPL-3.0.txt"
    # The LGPL's text as Debian ships it (base-files): this is the licence Qt is used under.
    windows_text /usr/share/common-licenses/LGPL-3 >"$folder/LGPL-3.0.txt"
    sed -e "s/@VERSION@/$version/g" -e "s/@COMMIT@/$commit/g" "$root/packaging/windows/licences/ZipGlow.txt" |
        sed '1,3d' | windows_text >"$folder/ZipGlow.txt"
    local configure
    configure=$(printf 'configure -prefix <folder> %s -- -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake' \
        "${qt_options[*]}" | fold -s -w 92 | sed 's/^/    /')
    sed -e '1,3d' -e "s/@QT_VERSION@/$qt_version/g" -e "s/@QT_VERSION_URL@/${qt_version//+/%2B}/g" \
        "$root/packaging/windows/licences/Qt.txt" |
        CONFIGURE="$configure" awk '$0 == "@CONFIGURE@" { print ENVIRON["CONFIGURE"]; next } { print }' |
        windows_text >"$folder/Qt.txt"
    windows_text "$qt_source/debian/copyright" >"$folder/Qt-copyright.txt"
    windows_text "$sdl_source/LICENSE.txt" >"$folder/SDL2-zlib.txt"
    windows_text /usr/share/doc/gcc-mingw-w64-base/copyright >"$folder/GCC-runtime.txt"
    windows_text /usr/share/doc/mingw-w64-common/copyright >"$folder/MinGW-w64-winpthreads.txt"
}

# build_installer VERSION STAGE OUTPUT: the NSIS installer of the files in STAGE.
build_installer() {
    local version="$1" stage="$2" output="$3" lists="$build/installer"
    rm -rf "$lists"
    mkdir -p "$lists"
    # What to install, folder by folder, and what to remove again, the deepest folders last.
    local file folder previous=
    while IFS= read -r file; do
        folder=$(dirname "$file")
        if [[ $folder != "$previous" ]]; then
            if [[ $folder == . ]]; then
                echo 'SetOutPath "$INSTDIR"'
            else
                printf 'SetOutPath "$INSTDIR\\%s"\n' "${folder//\//\\}"
            fi
            previous=$folder
        fi
        printf 'File "%s"\n' "$stage/$file"
    done < <(cd "$stage" && find . -type f | LC_ALL=C sort | sed 's|^\./||') >"$lists/install-files.nsh"
    {
        (cd "$stage" && find . -type f | LC_ALL=C sort | sed 's|^\./||') | while IFS= read -r file; do
            printf 'Delete "$INSTDIR\\%s"\n' "${file//\//\\}"
        done
        (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r | sed 's|^\./||') | while IFS= read -r file; do
            printf 'RMDir "$INSTDIR\\%s"\n' "${file//\//\\}"
        done
    } >"$lists/uninstall-files.nsh"
    # The picture on the installer's first and last pages: the game's icon on its orange-brown.
    convert -size 164x314 xc:'#7a3b12' \( "$root/assets/icon.ico[6]" -resize 128x128 \) -gravity center \
        -geometry +0-40 -composite -strip BMP3:"$lists/wizard.bmp"
    # The installer keeps the date of every file it carries, this picture's included.
    touch -d "@$SOURCE_DATE_EPOCH" "$lists/wizard.bmp"
    run_logged "$cache/logs/installer.log" "making the installer" \
        makensis -INPUTCHARSET UTF8 -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$lists" \
        -DICON="$root/assets/icon.ico" -DWIZARD="$lists/wizard.bmp" -DOUTFILE="$output" \
        "$root/packaging/windows/installer.nsi"
    touch -d "@$SOURCE_DATE_EPOCH" "$output"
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
