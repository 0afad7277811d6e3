#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, checks that every file states its licence (reuse lint), then builds and runs
# every test twice: a normal build, and one with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test

# Every file states its copyright and licence, in an SPDX header or in .reuse/dep5. Debian 12's reuse cannot
# read dep5's successor, REUSE.toml; Debian 13's reads dep5 but warns that it is deprecated, unless told not to.
reuse=(reuse)
reuse --help 2>/dev/null | grep -q -- --suppress-deprecation && reuse+=(--suppress-deprecation)
if ! lint=$(cd "$root" && LC_ALL=C "${reuse[@]}" lint); then
    echo "$lint"
    echo "reuse lint failed: give each file listed above an SPDX header (scripts/add-licence-headers.sh" \
        "adds them) or, for a file that cannot carry one, an entry in .reuse/dep5" >&2
    exit 1
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_suite() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja "$@"
    cmake --build "$dir"
    ctest --test-dir "$dir" --output-on-failure --timeout 600
}

run_suite "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
# A minute of new inputs for the save reader, between the two suites.
"$root/scripts/fuzz.sh" 60 "$root/build/fuzz"
run_suite "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DZIPGLOW_SANITIZE=ON
