#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives an SPDX header (copyright "ZipGlow developers", GPL-3.0-or-later; CC0-1.0 for AppStream metainfo) to
# every file that `reuse lint` finds without copyright and licensing information, then runs `reuse lint`.
# Files that already carry a header and files that .reuse/dep5 covers are left alone, so running it again
# changes nothing. A file of a kind it does not know is named and left for a person to decide: give it a
# header by hand or add it to .reuse/dep5.
# Usage: scripts/add-licence-headers.sh        Needs Debian's reuse package (1.1).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# reuse translates its report; the file list below is read from the English one.
export LC_ALL=C

# annotate <licence> <comment style, empty: from the name> <file>...
annotate() {
    local licence=$1 style=$2
    shift 2
    [[ $# -eq 0 ]] && return 0
    reuse annotate --copyright "ZipGlow developers" --year 2026 --license "$licence" ${style:+--style "$style"} "$@"
}

# The files under "no copyright and licensing information"; a file with half a header is listed under
# another heading and left to the final lint.
lacking=$({ reuse lint || true; } | awk '
    /^The following files have no copyright and licensing information:$/ { listing = 1; next }
    listing && /^\* / { print substr($0, 3); next }
    { listing = 0 }')

recognised=()  # reuse knows their comment syntax from the name
hash_style=()  # '#' comments, under a name reuse does not know
xml_style=()   # Qt's XML files, under names reuse does not know
metainfo=()
unknown=()
while IFS= read -r file; do
    [[ -z "$file" ]] && continue
    case "$file" in
        *.metainfo.xml) metainfo+=("$file") ;;
        *.h | *.cpp | CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | *.md | *.xml | .gitignore | \
            */.gitignore) recognised+=("$file") ;;
        *.qrc | *.ui) xml_style+=("$file") ;;
        *.desktop | .clang-format | */.clang-format | *.dict) hash_style+=("$file") ;;
        *)
            name=${file##*/}
            if [[ "$name" != *.* && $(head -c 2 "$file") == '#!' ]]; then
                hash_style+=("$file")
            else
                unknown+=("$file")
            fi
            ;;
    esac
done <<<"$lacking"

annotate GPL-3.0-or-later "" "${recognised[@]}"
annotate GPL-3.0-or-later python "${hash_style[@]}"
annotate GPL-3.0-or-later html "${xml_style[@]}"
annotate CC0-1.0 "" "${metainfo[@]}"

if [[ ${#unknown[@]} -gt 0 ]]; then
    echo "No header added to these; give each one by hand or cover it in .reuse/dep5:" >&2
    printf '  %s\n' "${unknown[@]}" >&2
fi
reuse lint
