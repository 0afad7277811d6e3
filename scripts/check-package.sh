#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks a built zipglow .deb: the desktop entry and the AppStream metainfo validate, lintian finds no error
# and no warning, the icons are the images of assets/icon.ico, the versions in the package, the metainfo and
# the changelog agree, and the changelog is signed by the package's maintainer. With --fresh-debian it also
# installs the package into a new minimal Debian 12 (debootstrap, from the Debian mirror apt uses here) and
# starts the installed game there as a normal user under Xvfb, quits it through the window's close button and
# looks for the save in the per-user folder.
# Usage: scripts/check-package.sh [--fresh-debian] zipglow_<version>_<arch>.deb      Run as root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

fresh=false
if [[ "${1:-}" == --fresh-debian ]]; then
    fresh=true
    shift
fi
if [[ $# -ne 1 || ! -f "$1" ]]; then
    echo "usage: $0 [--fresh-debian] zipglow_<version>_<arch>.deb" >&2
    exit 2
fi
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
app_id=io.github.mossfen.ZipGlow

want=(desktop-file-utils appstream lintian imagemagick dpkg-dev)
$fresh && want+=(debootstrap)
missing=()
for package in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

work=$(mktemp -d)
chroot_dir=
cleanup() {
    if [[ -n "$chroot_dir" ]]; then
        for mounted in dev/pts dev proc sys; do
            umount "$chroot_dir/$mounted" 2>/dev/null || true
        done
    fi
    rm -rf "$work"
    if [[ -n "$chroot_dir" ]] && ! grep -q " $chroot_dir/" /proc/mounts; then
        rm -rf "$chroot_dir"
    fi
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
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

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
lintian --info --pedantic --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"

# --- A new minimal Debian 12 with the package installed.
if $fresh; then
    mirror=$(apt-get indextargets --format '$(SITE)' 'Codename: bookworm' 'Created-By: Packages' | head -n 1)
    chroot_dir=$(mktemp -d /tmp/zipglow-debian.XXXXXX)
    # mktemp makes it 700; as the new system's root folder it must let every user in.
    chmod 755 "$chroot_dir"
    echo "== debootstrap bookworm from $mirror into $chroot_dir"
    debootstrap --variant=minbase bookworm "$chroot_dir" "$mirror" >"$work/debootstrap.log" 2>&1 ||
        { tail -n 20 "$work/debootstrap.log"; exit 1; }
    mount -t proc proc "$chroot_dir/proc"
    mount -t sysfs sys "$chroot_dir/sys"
    mount --bind /dev "$chroot_dir/dev"
    mount --bind /dev/pts "$chroot_dir/dev/pts"
    cp "$deb" "$chroot_dir/tmp/"
    cp "$root/packaging/fresh-debian-check.sh" "$chroot_dir/tmp/"
    echo "== inside the new Debian 12"
    chroot "$chroot_dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        bash /tmp/fresh-debian-check.sh "/tmp/$(basename "$deb")" "$app_id" || fail "the check inside the new Debian 12"
fi

if [[ $failures -ne 0 ]]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "every check passed for $(basename "$deb")"
