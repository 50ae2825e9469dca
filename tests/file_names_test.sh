#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# No two files or folders of the source tree have names that differ only in letter case: a
# checkout on a file system that ignores case (macOS, Windows) would keep only one of them.
# Usage: file_names_test.sh <source tree>
set -u
export LC_ALL=C # the same sorting and case folding wherever it runs
cd "$1" || exit 2
# The files git tracks; outside a git checkout (an unpacked source archive), every file.
if ! files=$(git ls-files 2>/dev/null) || [ -z "$files" ]; then
    files=$(find . -path ./.git -prune -o -type f -print | sed 's|^\./||')
fi
# Every folder on the way counts too: "ui/a" and "UI/b" clash as well.
paths=$(awk -F/ '{ p = $1; print p; for (i = 2; i <= NF; i++) { p = p "/" $i; print p } }' \
    <<<"$files" | sort -u)
clashes=$(sort -f <<<"$paths" | uniq -di)
if [ -n "$clashes" ]; then
    echo "FAIL: names that differ only in letter case:" >&2
    while IFS= read -r clash; do
        grep -ixF -- "$clash" <<<"$paths" | sed 's/^/  /' >&2
    done <<<"$clashes"
    exit 1
fi
echo "ok: $(wc -l <<<"$files") files, no two names differ only in letter case"
