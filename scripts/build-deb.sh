#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the source package in debian/, as a packager does: the
# files git tracks, as they are now (edits included; a new file counts once `git add` has
# named it), are copied to build-deb/zorvik-<version>/ and built there with
# `dpkg-buildpackage -us -uc -b`, which runs the unit tests that need no display or sound
# server. Says what it is doing as it goes (a line every 15 s while dpkg-buildpackage runs),
# and prints the path of the .deb; install it with `sudo apt-get install ./build-deb/zorvik_*.deb`.
# DEB_BUILD_OPTIONS passes on (nocheck, parallel=N); ZORVIK_JOBS sets parallel= when it is
# unset; the folder is $ZORVIK_DEB_BUILD_DIR (default build-deb).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

DEB_BUILD="${ZORVIK_DEB_BUILD_DIR:-$ROOT/build-deb}"
trap 'give_back_to_sudo_user "$DEB_BUILD"' EXIT

ensure_packages run test

version=$(sed -n '1s/^zorvik (\([^)]*\)).*/\1/p' "$ROOT/debian/changelog")
[ -n "$version" ] || { echo "debian/changelog: no version on its first line" >&2; exit 1; }
source_dir="$DEB_BUILD/zorvik-$version"

echo "build-deb.sh: copying the source to $source_dir"
mkdir -p "$DEB_BUILD"
rm -rf "$source_dir" "$DEB_BUILD"/zorvik_*
mkdir "$source_dir"
if git -C "$ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked files as they are now; files deleted but not yet committed stay out.
    (cd "$ROOT" && git ls-files -z --cached |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null --files-from=- --create) | tar --extract --directory "$source_dir"
else
    (cd "$ROOT" && tar --create --exclude='./build*' --exclude=./.cache .) |
        tar --extract --directory "$source_dir"
fi

# where: the step dpkg-buildpackage is at, read off the end of its log.
where() {
    local step built tested
    step=$(grep -oE '^[[:space:]]+(debian/rules override_)?dh_[a-z_]+|^dpkg-[a-z]+: info: [a-z ]+' \
        "$log" 2>/dev/null | tail -n 1 | sed 's/^[[:space:]]*//; s/^debian\/rules override_//')
    built=$(grep -oE '^\[[0-9]+/[0-9]+\]' "$log" 2>/dev/null | tail -n 1 | tr -d '[]')
    tested=$(grep -E '^ *[0-9]+/[0-9]+ Test ' "$log" 2>/dev/null | tail -n 1 |
        sed -E 's@^ *([0-9]+/[0-9]+) .*@\1@')
    case "$step" in
        dh_auto_build) echo "building ${built:-}" ;;
        dh_auto_test) echo "tests ${tested:-starting}" ;;
        *) echo "${step:-starting}" ;;
    esac
}

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=${ZORVIK_JOBS:-$(nproc)}}"
log="$DEB_BUILD/build.log"
echo "build-deb.sh: dpkg-buildpackage -us -uc -b (DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS; log: $log)"
start=$SECONDS
(cd "$source_dir" && dpkg-buildpackage -us -uc -b) >"$log" 2>&1 &
build_pid=$!
while kill -0 "$build_pid" 2>/dev/null; do
    for _ in $(seq 15); do
        sleep 1
        kill -0 "$build_pid" 2>/dev/null || break 2
    done
    echo "build-deb.sh: $((SECONDS - start)) s; $(where)"
done
if ! wait "$build_pid"; then
    tail -n 60 "$log" >&2
    echo "build-deb.sh: dpkg-buildpackage failed after $((SECONDS - start)) s; the whole log is $log" >&2
    exit 1
fi
echo "build-deb.sh: built in $((SECONDS - start)) s"
ls "$DEB_BUILD"/zorvik_"$version"_*.deb
