# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that run real programs. `start_scratch NAME VARIABLE...` makes $work, a folder of the
# test's own, and at exit ends every process whose pid one of the named variables holds at that moment,
# then removes the folder, however the test ends.
start_scratch() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    shift
    scratch_pids=("$@")
    trap end_scratch EXIT
}

end_scratch() {
    local name pid
    for name in "${scratch_pids[@]}"; do
        for pid in ${!name-}; do
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        done
    done
    rm -rf "$work"
}
