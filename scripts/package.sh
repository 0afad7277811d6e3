#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package zipglow_<version>_<arch>.deb from a clean Release build and writes it to the
# current folder (or to the folder given as the first argument).
# Usage: scripts/package.sh [output folder]     Build folder: $ZIPGLOW_PACKAGE_BUILD, default build/package.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-.}" && cd "${1:-.}" && pwd)
build="${ZIPGLOW_PACKAGE_BUILD:-$root/build/package}"

"$root/scripts/install-deps.sh" run
# dpkg-shlibdeps (dpkg-dev) works out the library dependencies; file and gzip are used by the packaging steps.
missing=()
for package in dpkg-dev file gzip; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [[ ${#missing[@]} -gt 0 ]]; then
    sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Debian's own compiler and linker flags for packages, with every hardening feature on; from the source
# folder, so that file paths in the build are relative to it.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

rm -rf "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games
cmake --build "$build"
(cd "$build" && cpack -G DEB -B "$build/cpack")

deb=$(find "$build/cpack" -maxdepth 1 -name 'zipglow_*.deb' -print -quit)
cp "$deb" "$out/"
echo "built $out/$(basename "$deb")"
echo "install it with: sudo apt-get install $out/$(basename "$deb")"
