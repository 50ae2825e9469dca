#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the source package in debian/, as a packager does: the
# source tree (the files git knows, edits included, without build trees) is copied to
# build-deb/zorvik-<version>/ and built there with `dpkg-buildpackage -us -uc -b`, which runs
# the unit tests that need no display or sound server. Prints the path of the .deb; install
# it with `sudo apt-get install ./build-deb/zorvik_*.deb`.
# DEB_BUILD_OPTIONS passes on (nocheck, parallel=N); ZORVIK_JOBS sets parallel= when it is unset.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages

DEB_BUILD="${ZORVIK_DEB_BUILD_DIR:-$ROOT/build-deb}"
version=$(sed -n '1s/^zorvik (\([^)]*\)).*/\1/p' "$ROOT/debian/changelog")
[ -n "$version" ] || { echo "debian/changelog: no version on its first line" >&2; exit 1; }
source_dir="$DEB_BUILD/zorvik-$version"

mkdir -p "$DEB_BUILD"
rm -rf "$source_dir" "$DEB_BUILD"/zorvik_*
mkdir "$source_dir"
if git -C "$ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked and new files as they are now; files deleted but not yet committed stay out.
    (cd "$ROOT" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null --files-from=- --create) | tar --extract --directory "$source_dir"
else
    (cd "$ROOT" && tar --create --exclude='./build*' --exclude=./.cache .) |
        tar --extract --directory "$source_dir"
fi

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=${ZORVIK_JOBS:-$(nproc)}}"
(cd "$source_dir" && dpkg-buildpackage -us -uc -b) >"$DEB_BUILD/build.log" 2>&1 || {
    tail -n 60 "$DEB_BUILD/build.log" >&2
    echo "dpkg-buildpackage failed; the whole log is $DEB_BUILD/build.log" >&2
    exit 1
}
ls "$DEB_BUILD"/zorvik_"$version"_*.deb
