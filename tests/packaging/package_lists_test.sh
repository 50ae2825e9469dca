#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every package that debian/control's Build-Depends name, and build-essential (which
# dpkg-buildpackage checks for), is in the project's package lists, so that the scripts that
# install the lists can build the package on a fresh machine.
# Usage: package_lists_test.sh <source tree>
set -euo pipefail
export LC_ALL=C.UTF-8

tree=$1
listed=$(grep -hv -e '^#' -e '^[[:space:]]*$' "$tree"/scripts/packages-*.txt | tr '|' '\n' |
    sed 's/[[:space:]]//g')

# The Build-Depends* fields, continuation lines included, one relation per line: no
# versions, architectures or profiles. debhelper-compat is debhelper's.
needed=$(sed -n '/^Build-Depends[-A-Za-z]*:/,/^[^[:space:]]/{/^Build-Depends[-A-Za-z]*:/{s/^[^:]*://;p;d};/^[[:space:]]/p}' \
        "$tree/debian/control" |
    tr ',' '\n' | sed -E 's/\([^)]*\)|\[[^]]*\]|<[^>]*>//g; s/^[[:space:]]+|[[:space:]]+$//g; s/[[:space:]]+/ /g' |
    grep -v '^$' | sed 's/^debhelper-compat$/debhelper/')
needed+=$'\nbuild-essential'

missing=0
while IFS= read -r relation; do
    found=""
    IFS='|' read -r -a alternatives <<<"$relation"
    for alternative in "${alternatives[@]}"; do
        name=$(echo "$alternative" | tr -d '[:space:]' | sed 's/:.*//')
        grep -qxF "$name" <<<"$listed" && found=$name
    done
    if [ -z "$found" ]; then
        echo "not in scripts/packages-*.txt: $relation"
        missing=1
    fi
done <<<"$needed"
[ "$missing" -eq 0 ] && echo "all $(wc -l <<<"$needed") build dependencies are in the package lists"
exit "$missing"
