#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks a built zipglow .deb: the desktop entry and the AppStream metainfo validate, lintian finds no error
# and no warning, the icons are the images of assets/icon.ico, the versions in the package, the metainfo and
# the changelog agree, and the changelog is signed by the package's maintainer. With --fresh-debian it also
# installs the package into a new minimal Debian of the release named (bookworm or trixie; by default the
# release this system runs; see scripts/debian-chroot.sh), starts the installed game there as a normal user
# under Xvfb, begins a new game, quits through the window's close button and looks for the save in the per-user
# folder and for the sound module the board loaded.
# A package's dependencies are those of the release it was built on: check it on that release
# (scripts/check-fresh-debian.sh --package-only RELEASE builds one in a new Debian of the release named).
# Usage: scripts/check-package.sh [--fresh-debian[=RELEASE]] zipglow_<version>_<arch>.deb      Run as root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/debian-chroot.sh"

fresh=
case ${1:-} in
--fresh-debian)
    fresh=$(debian_running_release)
    fresh=${fresh:-"not Debian"}
    shift
    ;;
--fresh-debian=*)
    fresh=${1#--fresh-debian=}
    shift
    ;;
esac
if [[ $# -ne 1 || ! -f "$1" || ( -n $fresh && $fresh != bookworm && $fresh != trixie ) ]]; then
    echo "usage: $0 [--fresh-debian[=bookworm|trixie]] zipglow_<version>_<arch>.deb" >&2
    exit 2
fi
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
app_id=io.github.mossfen.ZipGlow

want=(desktop-file-utils appstream lintian imagemagick dpkg-dev)
[[ -n $fresh ]] && want+=(debootstrap)
debian_host_install "${want[@]}"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

work=$(mktemp -d)
cleanup() {
    debian_chroot_remove
    rm -rf "$work"
}
trap cleanup EXIT

# --- The package's files.
tree="$work/tree"
dpkg-deb -x "$deb" "$tree"
version=$(dpkg-deb -f "$deb" Version)
desktop="$tree/usr/share/applications/$app_id.desktop"
metainfo="$tree/usr/share/metainfo/$app_id.metainfo.xml"

echo "== desktop-file-validate"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
# The project has no public web address yet, so the metainfo names no homepage. AppStream 1.0 (Debian 13)
# warns about that (url-homepage-missing), and Debian 13's lintian fails the package with
# appstream-metadata-validation-failed, its report of that same "appstreamcli validate-tree". That one finding
# is lowered to a note here, every other warning still fails the check, and lintian leaves the validation to
# this step. AppStream 0.16 (Debian 12) neither warns about it nor knows the tag.
appstream=(appstreamcli validate-tree --no-net)
lintian_skips=()
if dpkg --compare-versions "$(appstreamcli --version | sed -n 's/^AppStream version: //p')" ge 1.0; then
    appstream+=(--override=url-homepage-missing=info)
fi
if lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
    lintian_skips=(--suppress-tags appstream-metadata-validation-failed)
fi
echo "== ${appstream[*]}"
"${appstream[@]}" "$tree" || fail "appstreamcli validate-tree"

exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ -x "$tree/usr/games/$exec_name" || -x "$tree/usr/bin/$exec_name" ]] ||
    fail "the desktop entry starts $exec_name, which the package does not hold in /usr/games or /usr/bin"
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
frame=0
while read -r size; do
    png="$tree/usr/share/icons/hicolor/${size}x${size}/apps/$icon_name.png"
    if [[ ! -f "$png" ]]; then
        fail "no $size px icon: assets/icon.ico carries one (run packaging/icons-from-ico.sh)"
    elif ! differing=$(compare -metric AE "$root/assets/icon.ico[$frame]" "$png" null: 2>&1) || [[ "$differing" != 0 ]]; then
        fail "the $size px icon is not assets/icon.ico[$frame] ($differing pixels differ; run packaging/icons-from-ico.sh)"
    fi
    frame=$((frame + 1))
done < <(identify -format '%w\n' "$root/assets/icon.ico")

metainfo_version=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[[ "$metainfo_version" == "$version" ]] ||
    fail "the newest release in the metainfo is $metainfo_version, the package is $version: add a <release>"
changelog_version=$(zcat "$tree/usr/share/doc/zipglow/changelog.gz" | head -n 1 | sed -n 's/^zipglow (\([^)]*\)).*/\1/p')
[[ "$changelog_version" == "$version" ]] ||
    fail "packaging/changelog starts at $changelog_version, the package is $version: add an entry"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
changelog_maintainer=$(zcat "$tree/usr/share/doc/zipglow/changelog.gz" | sed -n 's/^ -- \(.*>\)  .*/\1/p' | head -n 1)
[[ "$changelog_maintainer" == "$maintainer" ]] ||
    fail "packaging/changelog is signed by $changelog_maintainer, the package's maintainer is $maintainer"

echo "== lintian"
lintian --info --pedantic --fail-on error,warning "${lintian_skips[@]}" "$deb" || fail "lintian reports errors or warnings"

# --- A new minimal Debian with the package installed.
if [[ -n $fresh ]]; then
    debian_chroot_make "$fresh"
    cp "$deb" "$chroot_dir/tmp/"
    cp "$root/packaging/fresh-debian-check.sh" "$chroot_dir/tmp/"
    echo "== inside the new Debian ($fresh)"
    debian_chroot_run bash /tmp/fresh-debian-check.sh "/tmp/$(basename "$deb")" "$app_id" ||
        fail "the check inside the new Debian ($fresh)"
fi

if [[ $failures -ne 0 ]]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "every check passed for $(basename "$deb")"
