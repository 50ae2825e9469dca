#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The tree's licensing: REUSE's `reuse lint` passes (every file has its copyright and licence,
# every licence used has its text in LICENSES/ and no text is unused), and the places that
# state the licence outside the headers say the same: debian/copyright's "Files: *" and the
# AppStream file's project_license, and the AppStream file's own header and metadata_license.
# Usage: reuse_lint.sh <reuse> <source tree>
set -uo pipefail
export LC_ALL=C.UTF-8

reuse=$1
tree=$2
failed=0
"$reuse" --root "$tree" lint || failed=1

metainfo="$tree/packaging/io.github.zorvik.zorvik.metainfo.xml.in"
project=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$metainfo")
metadata=$(sed -n 's|.*<metadata_license>\(.*\)</metadata_license>.*|\1|p' "$metainfo")
tag=SPDX-License-Identifier # not written with its colon, or REUSE reads it as this file's
header=$(sed -n "s|^$tag: \(.*\)\$|\1|p" "$metainfo")
package=$(awk '/^Files: \*$/ { whole = 1; next } whole && /^License:/ { print $2; exit }' \
    "$tree/debian/copyright")
echo "debian/copyright, Files: *: $package; AppStream project_license: $project;" \
     "AppStream metadata_license: $metadata, its own header: $header"
if [ "$project" != "$package" ]; then
    echo "the AppStream project_license ($project) is not debian/copyright's ($package)"
    failed=1
fi
if [ -z "$metadata" ] || [ "$metadata" != "$header" ]; then
    echo "the AppStream metadata_license ($metadata) is not the file's own ($header)"
    failed=1
fi
exit $failed
