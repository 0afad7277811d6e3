# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A new minimal Debian in a folder, for the checks that start from nothing (scripts/check-fresh-debian.sh,
# scripts/check-package.sh --fresh-debian). Sourced, not run; needs root, and installs debootstrap with apt-get
# when it is missing.
#   debian_chroot_make RELEASE   makes the system in a new folder under /tmp, named in $chroot_dir, with
#                                /proc, /sys, /dev and /dev/pts mounted; debian_chroot_remove (call it from an
#                                EXIT trap) stops what still runs there, unmounts and deletes it.
# debootstrap's downloads are kept in ~/.cache/zipglow/debootstrap/RELEASE-ARCH.tgz and used again for up to a
# week, so a second run only unpacks. The packages come from the Debian mirror apt uses here
# ($ZIPGLOW_DEBIAN_MIRROR to choose another).

chroot_dir=

# Installs with apt-get those of the Debian packages named that this system lacks (a new machine has no
# debootstrap, nor lintian).
debian_host_install() {
    local package missing=()
    for package; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0
    if ! command -v apt-get >/dev/null; then
        echo "no apt-get here: install ${missing[*]} by hand" >&2
        return 1
    fi
    echo "== apt-get install ${missing[*]}"
    apt-get update -q &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The release this system runs, when it is Debian.
debian_running_release() {
    (. /etc/os-release 2>/dev/null && [[ ${ID:-} == debian ]] && echo "${VERSION_CODENAME:-}")
}

debian_mirror() {
    local mirror=${ZIPGLOW_DEBIAN_MIRROR:-}
    if [[ -z $mirror ]] && command -v apt-get >/dev/null; then
        mirror=$(apt-get indextargets --format '$(SITE)' 'Origin: Debian' 'Created-By: Packages' 2>/dev/null |
            grep -v -- '-security' | head -n 1)
    fi
    echo "${mirror:-http://deb.debian.org/debian}"
}

debian_chroot_make() {
    local release=$1 mirror arch cache tarball log
    debian_host_install debootstrap || return 1
    mirror=$(debian_mirror)
    arch=$(dpkg --print-architecture)
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/zipglow/debootstrap
    tarball=$cache/$release-$arch.tgz
    mkdir -p "$cache"
    log=$cache/$release-$arch.log
    if [[ ! -s $tarball || -n $(find "$tarball" -mtime +7) ]]; then
        echo "== debootstrap $release: downloading from $mirror into $tarball"
        local scratch
        scratch=$(mktemp -d /tmp/zipglow-debootstrap.XXXXXX)
        if ! debootstrap --variant=minbase --arch="$arch" --make-tarball="$tarball.part" "$release" "$scratch" \
            "$mirror" >"$log" 2>&1; then
            rm -rf "$scratch"
            tail -n 20 "$log"
            return 1
        fi
        rm -rf "$scratch"
        mv "$tarball.part" "$tarball"
    fi
    chroot_dir=$(mktemp -d "/tmp/zipglow-$release.XXXXXX")
    # mktemp makes it 700; as the new system's root folder it must let every user in.
    chmod 755 "$chroot_dir"
    echo "== debootstrap $release from $tarball into $chroot_dir"
    if ! debootstrap --variant=minbase --arch="$arch" --unpack-tarball="$tarball" "$release" "$chroot_dir" \
        "$mirror" >"$log" 2>&1; then
        tail -n 20 "$log"
        return 1
    fi
    # The new root is a mount point of its own, as a real system's is: the tests that make their mounts
    # private in a namespace of their own (mount --make-rprivate /) need "/" to be one.
    mount --bind "$chroot_dir" "$chroot_dir"
    mount -t proc proc "$chroot_dir/proc"
    mount -t sysfs sys "$chroot_dir/sys"
    mount --bind /dev "$chroot_dir/dev"
    mount --bind /dev/pts "$chroot_dir/dev/pts"
    # Name resolution for apt inside, and this machine's name, which sudo looks up.
    cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf" 2>/dev/null || true
    echo "127.0.1.1 $(hostname)" >>"$chroot_dir/etc/hosts"
}

# Runs a command as root inside, with a clean environment but for CMAKE_BUILD_PARALLEL_LEVEL, which keeps the
# builds there to the number of jobs chosen here (on a machine shared with other work).
debian_chroot_run() {
    chroot "$chroot_dir" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LC_ALL=C.UTF-8 ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
        "$@"
}

# Unmounts what debian_chroot_make mounted, the new root itself last.
debian_chroot_unmount() {
    local mounted
    for mounted in dev/pts dev sys proc ""; do
        umount "$chroot_dir/$mounted" 2>/dev/null || umount -l "$chroot_dir/$mounted" 2>/dev/null || true
    done
}

debian_chroot_remove() {
    [[ -n $chroot_dir && -d $chroot_dir ]] || return 0
    # What the checks left running inside (a sound server, an X server) would keep the mounts busy.
    local proc pids=()
    for proc in /proc/[0-9]*; do
        [[ $(readlink "$proc/root" 2>/dev/null) == "$chroot_dir" ]] && pids+=("${proc#/proc/}")
    done
    if [[ ${#pids[@]} -gt 0 ]]; then
        kill "${pids[@]}" 2>/dev/null || true
        sleep 1
        kill -KILL "${pids[@]}" 2>/dev/null || true
    fi
    debian_chroot_unmount
    if grep -qF -e " $chroot_dir/" -e " $chroot_dir " /proc/mounts; then
        echo "left $chroot_dir in place: something is still mounted in it" >&2
    else
        rm -rf "$chroot_dir"
    fi
}
