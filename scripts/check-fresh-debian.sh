#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's two commands as a new user meets them, on a new minimal Debian (debootstrap) of the chosen
# release, from a clean clone of this repository's committed HEAD:
#   1. a normal user with sudo runs scripts/play.sh, which installs through sudo, builds and, with no display,
#      ends at "no display could be reached";
#   2. root runs scripts/test.sh in a clone of its own: every test, the sanitizer build and the fuzzer;
#   3. the normal user's scripts/play.sh again, in an X server (Xvfb): the game's window must appear; its menu
#      is saved as ./menu-RELEASE.png, to compare with another release's.
# With --package root also builds the Debian package there and checks it (scripts/check-package.sh, with that
# release's lintian), and the .deb is copied to the current folder (named ..._ARCH-RELEASE.deb); scripts/check-package.sh --fresh-debian=RELEASE
# then installs it into another new system. --package-only skips steps 1 to 3: the package for that release, built
# and checked there, in a few minutes. Prints the time of each step and the tests passed.
# Slow (20 minutes and more, most of it test.sh), so it is run by hand before a release, not by CI.
# Usage: scripts/check-fresh-debian.sh [--package|--package-only] [--keep] [RELEASE]      Run as root.
#   RELEASE: bookworm (Debian 12) or trixie (Debian 13); default: the release this system runs.
#   --keep: leave the new system in /tmp for a look inside (unmounted; delete it by hand).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/debian-chroot.sh"

package=false package_only=false keep=false release=
while [[ $# -gt 0 ]]; do
    case $1 in
    --package) package=true ;;
    --package-only) package=true package_only=true ;;
    --keep) keep=true ;;
    bookworm | trixie) release=$1 ;;
    *)
        echo "usage: $0 [--package|--package-only] [--keep] [bookworm|trixie]" >&2
        exit 2
        ;;
    esac
    shift
done
release=${release:-$(debian_running_release)}
[[ $release == bookworm || $release == trixie ]] ||
    { echo "$0: name the release: bookworm or trixie" >&2; exit 2; }
[[ $(id -u) -eq 0 ]] || { echo "$0: run it as root (debootstrap, chroot, mounts)" >&2; exit 2; }
debian_host_install debootstrap git
[[ -z $(git -C "$root" status --porcelain --untracked-files=no) ]] ||
    echo "note: uncommitted changes are not checked; the clone is of HEAD"

log=$(mktemp "/tmp/zipglow-fresh-$release.XXXXXX.log")
finish() {
    if $keep && [[ -n $chroot_dir ]]; then
        debian_chroot_unmount
        echo "kept $chroot_dir"
    else
        debian_chroot_remove
    fi
}
trap finish EXIT

started=$(date +%s)
times=()
step() {
    local name=$1 began
    shift
    began=$(date +%s)
    echo "== $name"
    local status=0
    "$@" || status=$?
    times+=("$(printf '%-44s %4d s' "$name" $(($(date +%s) - began)))")
    return $status
}

step "new minimal Debian ($release)" debian_chroot_make "$release"
# The committed HEAD, as a repository to clone from inside (root's, which git lets the user clone once the
# system's git config names it safe, as a server's would be).
git clone --quiet --bare --no-local "$root" "$chroot_dir/srv/zipglow.git"
head=$(git -C "$chroot_dir/srv/zipglow.git" rev-parse --short HEAD)

# What a new user has before the README: git to clone with, and sudo.
setup() {
    debian_chroot_run bash -c 'apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
        --no-install-recommends git sudo ca-certificates && useradd --create-home --shell /bin/bash player &&
        echo "player ALL=(ALL) NOPASSWD: ALL" >/etc/sudoers.d/player && chmod 440 /etc/sudoers.d/player &&
        git config --system --add safe.directory /srv/zipglow.git' \
        >>"$log" 2>&1 || { tail -n 20 "$log"; return 1; }
}
step "git and sudo, a user with sudo" setup

as_player() {
    chroot "$chroot_dir" /usr/sbin/runuser -u player -- /usr/bin/env -i HOME=/home/player USER=player \
        LOGNAME=player LANG=C.UTF-8 PATH=/usr/local/bin:/usr/bin:/bin "$@"
}

failures=0
play_headless() {
    local out status=0
    out=$(as_player bash -c 'cd && git clone --quiet /srv/zipglow.git zipglow && cd zipglow && scripts/play.sh' \
        2>&1) || status=$?
    echo "$out" >>"$log"
    if [[ $status -ne 0 && $out == *"no display could be reached"* ]]; then
        echo "built through sudo and ended as it should without a display: $(echo "$out" | tail -n 1)"
    else
        echo "$out" | tail -n 30
        echo "FAIL: scripts/play.sh as a user did not end at \"no display could be reached\" (status $status)"
        return 1
    fi
}
$package_only || step "play.sh as a user, through sudo" play_headless || failures=$((failures + 1))

run_tests() {
    local status=0
    debian_chroot_run bash -c 'git clone --quiet /srv/zipglow.git /root/zipglow && cd /root/zipglow &&
        scripts/test.sh' >"$log.tests" 2>&1 || status=$?
    cat "$log.tests" >>"$log"
    grep -E '^[0-9]+% tests passed|^The following tests FAILED|^[[:space:]]+[0-9]+ - .*\((Failed|Timeout|Subprocess)|^Done [0-9]+ runs' \
        "$log.tests" || true
    if [[ $status -ne 0 ]]; then
        tail -n 40 "$log.tests"
        echo "FAIL: scripts/test.sh as root (status $status)"
        return 1
    fi
}
$package_only || step "test.sh as root" run_tests || failures=$((failures + 1))

# Xvfb and xdotool came with test.sh's packages.
play_in_x() {
    as_player bash -s >>"$log" 2>&1 <<'PLAY' || { tail -n 20 "$log"; echo "FAIL: no game window"; return 1; }
cd ~/zipglow
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>/tmp/display 2>/tmp/xvfb.log &
xvfb=$!
for ((try = 0; try < 100; try++)); do [[ -s /tmp/display ]] && break; sleep 0.1; done
export DISPLAY=:$(</tmp/display)
scripts/play.sh &
game=$!
window=
for ((try = 0; try < 600; try++)); do
    window=$(xdotool search --onlyvisible --name '^ZipGlow' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
done
# The menu as drawn once it is complete: two screenshots alike.
if [[ -n $window ]]; then
    for ((try = 0; try < 60; try++)); do
        import -window root /tmp/menu.new.png
        [[ -f /tmp/menu.png ]] && [[ $(compare -metric AE /tmp/menu.png /tmp/menu.new.png null: 2>&1) == 0 ]] && break
        mv /tmp/menu.new.png /tmp/menu.png
        sleep 0.5
    done
fi
kill "$game" "$xvfb" 2>/dev/null
wait
[[ -n $window ]]
PLAY
    cp "$chroot_dir/tmp/menu.png" "./menu-$release.png"
    echo "the game's window appeared; the menu drawn: ./menu-$release.png"
}
$package_only || step "play.sh as a user, in Xvfb" play_in_x || failures=$((failures + 1))

if $package; then
    build_package() {
        debian_chroot_run bash -c '{ [[ -d /root/zipglow ]] || git clone --quiet /srv/zipglow.git /root/zipglow; } &&
            cd /root/zipglow && scripts/package.sh /root/out &&
            scripts/check-package.sh /root/out/zipglow_*.deb && dpkg-deb -f /root/out/zipglow_*.deb Depends' \
            >"$log.package" 2>&1 || { tail -n 40 "$log.package"; return 1; }
        cat "$log.package" >>"$log"
        grep -E '^(== lintian|every check passed)' "$log.package"
        echo "Depends: $(tail -n 1 "$log.package")"
        local deb
        deb=$(ls "$chroot_dir"/root/out/zipglow_*.deb)
        cp "$deb" "./$(basename "$deb" .deb)-$release.deb"
        echo "copied to ./$(basename "$deb" .deb)-$release.deb"
    }
    step "package.sh and check-package.sh as root" build_package || failures=$((failures + 1))
fi

echo
echo "Debian $release ($(sed -n 's/^VERSION="\(.*\)"/\1/p' "$chroot_dir/etc/os-release")), HEAD $head;" \
    "the whole log: $log"
printf '  %s\n' "${times[@]}"
printf '  %-44s %4d s\n' "total" $(($(date +%s) - started))
if [[ -f $log.tests ]]; then
    grep -E '^[0-9]+% tests passed' "$log.tests" | sed 's/^/  /'
fi
if [[ $failures -ne 0 ]]; then
    echo "$failures step(s) failed"
    exit 1
fi
echo "every step passed on Debian $release"
