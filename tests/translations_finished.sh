#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a text the player reads lacks a finished translation in a .ts file, a text that lupdate has
# not brought into the file yet included. lupdate refreshes copies of the .ts files from the sources; the
# files themselves are left as they are.
# Usage: translations_finished.sh LUPDATE TS_FILE... -- LUPDATE_OPTION... -- SOURCE...
set -euo pipefail
lupdate=$1
shift
ts_files=() options=() sources=()
while [[ $1 != -- ]]; do ts_files+=("$1"); shift; done
shift
while [[ $1 != -- ]]; do options+=("$1"); shift; done
shift
sources=("$@")

work=$(mktemp -d "${TMPDIR:-/tmp}/zipglow-ts.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
for ts in "${ts_files[@]}"; do
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    "$lupdate" -silent "${options[@]}" "${sources[@]}" -ts "$copy"
    # The source texts of unfinished or empty translations.
    missing=$(awk '
        /<source>/ { source = ""; inSource = 1 }
        inSource { source = source $0 "\n" }
        /<\/source>/ { inSource = 0 }
        /<translation type="unfinished"|<translation><\/translation>|<translation\/>/ { printf "%s", source }
    ' "$copy" | sed -E 's#^ *<source>##; s#</source>$##')
    if [[ -n $missing ]]; then
        echo "FAILED: $(basename "$ts") has texts without a finished translation" \
            "(cmake --build <build folder> -t update_translations, then translate them):"
        echo "$missing"
        failures=$((failures + 1))
    else
        echo "ok: $(basename "$ts"): $(grep -c '<source>' "$copy") texts, all translated"
    fi
done
# A source that marks texts for translation in a form lupdate cannot read (a local function named tr, say)
# gives it no text at all, and its texts would stay Chinese in every language without a word above.
for source in "${sources[@]}"; do
    grep -qE '\<tr\(|TRANSLATE_NOOP|translate\(' "$source" || continue
    found=$("$lupdate" "${options[@]}" "$source" -ts "$work/one.ts" 2>&1 | sed -n 's/.*Found \([0-9]*\) source text.*/\1/p')
    rm -f "$work/one.ts"
    if [[ $found == 0 ]]; then
        echo "FAILED: $source marks texts for translation, but lupdate finds none in it"
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
