#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Lintian on the .changes of a package build (the source package and every binary package),
# with every tag shown, pedantic and experimental ones included: it must have nothing to say
# (but for the Standards-Version, on a newer Debian).
# As root, lintian runs as nobody (it warns when run as root).
# Usage: lintian_clean.sh <.changes>
set -uo pipefail
export LC_ALL=C.UTF-8

changes=$1
# Lintian reads a path with non-ASCII letters wrongly (it decodes it twice); as root it runs
# as nobody, who may be unable to reach the build tree. It reads a copy of the files in a
# folder of their own under /tmp.
copy=$(mktemp -d /tmp/zorvik-lintian.XXXXXX)
trap 'rm -rf "$copy"' EXIT
find "$(dirname "$changes")" -maxdepth 1 -type f -exec cp -t "$copy" {} +
changes="$copy/$(basename "$changes")"
cd "$copy" # lintian goes back to the folder it started in, which nobody may not reach
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chown -R 65534:65534 "$copy"
fi
tags=$("${as_user[@]}" env -i PATH=/usr/bin:/bin HOME=/tmp LC_ALL=C.UTF-8 \
    lintian -I -E --pedantic "$changes")
status=$?
# The Standards-Version stays the newest that Debian 12's lintian knows; a newer lintian
# (Debian 13's) says it is out of date, and that is all it may say.
tags=$(grep -v -E '^I: zorvik source: out-of-date-standards-version ' <<<"$tags")
if [ "$status" -ne 0 ] || [ -n "$tags" ]; then
    echo "lintian -I -E --pedantic $(basename "$changes") (exit $status):"
    echo "$tags"
    exit 1
fi
echo "lintian -I -E --pedantic $(basename "$changes"): no tag"
