#!/bin/bash
# Lintian on the .changes of a package build (the source package and every binary package),
# with every tag shown, pedantic and experimental ones included: it must have nothing to say.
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
if [ "$status" -ne 0 ] || [ -n "$tags" ]; then
    echo "lintian -I -E --pedantic $(basename "$changes") (exit $status):"
    echo "$tags"
    exit 1
fi
echo "lintian -I -E --pedantic $(basename "$changes"): no tag"
