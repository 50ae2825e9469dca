#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the source package as a packager does: a fresh clone of the repository's committed
# state (a copy when it is no git repository), `dpkg-buildpackage -us -uc` as an ordinary
# user (as root, the build runs as nobody, in a folder of its own under /tmp that nobody can
# reach wherever the checkout lies), no fakeroot.
# Leaves the .changes, .dsc, source tarball and .debs in <work>/out and prints the build's time.
# The build must have run the unit tests (and passed them), and must have had no compiler
# warning, without turning warnings into errors (that is for our own compiler only).
# With a Debian version, the clone's changelog gets a newest entry of that version and the
# package is built with nocheck; a version with a Debian revision ("1.0-1") is a package of
# the upstream sources, which format 3.0 (native) refuses: the clone then turns into a
# 3.0 (quilt) package over an upstream tarball of itself without debian/, as Debian does. A
# binNMU ("+b1") is built as the archive's build daemons build one: a binary-only changelog
# entry, and the binary packages alone.
# Usage: build_source_package.sh <repository> <work folder> [jobs] [Debian version]
set -euo pipefail
export LC_ALL=C.UTF-8

repository=$1
work=$2
jobs=${3:-4}
version=${4:-}

rm -rf "$work/out"
mkdir -p "$work/out"
build_in="$work/out"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    build_in=$(mktemp -d /tmp/zorvik-source-package.XXXXXX)
    trap 'rm -rf "$build_in"' EXIT
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
if git -C "$repository" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git clone --quiet --no-hardlinks "$repository" "$build_in/zorvik"
    rm -rf "$build_in/zorvik/.git"
else # an unpacked source tarball: the tree without its build trees
    mkdir "$build_in/zorvik"
    (cd "$repository" && tar --create --exclude='./build*' --exclude=./.cache --exclude='./obj-*' .) |
        tar --extract --directory "$build_in/zorvik"
fi
options="parallel=$jobs"
what=() # the whole: the source package and the binary ones
if [ -n "$version" ]; then
    options="nocheck $options"
    changelog="$build_in/zorvik/debian/changelog"
    header="urgency=medium"
    if [[ $version =~ \+b[0-9]+$ ]]; then
        header="urgency=low, binary-only=yes"
        what=(-b)
    fi
    if [ "$(dpkg-parsechangelog -l "$changelog" -S Version)" != "$version" ]; then
        { printf 'zorvik (%s) unstable; %s\n\n  * Built as version %s.\n\n' \
              "$version" "$header" "$version"
          printf ' -- The Zorvik developers <zorvik@example.com>  %s\n\n' "$(date -R)"
          cat "$changelog"; } >"$work/changelog"
        mv "$work/changelog" "$changelog"
    fi
    upstream=${version#*:}
    if [ "$upstream" != "${upstream%-*}" ]; then
        upstream=${upstream%-*}
        tar --create --xz --file "$build_in/zorvik_$upstream.orig.tar.xz" --directory "$build_in" \
            --exclude=zorvik/debian --sort=name zorvik
        echo '3.0 (quilt)' >"$build_in/zorvik/debian/source/format"
    fi
fi
[ ${#as_user[@]} -eq 0 ] || chown -R 65534:65534 "$build_in"
start=$SECONDS
if ! (cd "$build_in/zorvik" && "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$build_in" \
        LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS="$options" dpkg-buildpackage -us -uc "${what[@]}") \
        >"$work/build.log" 2>&1; then
    tail -n 80 "$work/build.log"
    echo "DEB_BUILD_OPTIONS='$options' dpkg-buildpackage -us -uc ${what[*]} failed;" \
         "the whole log is $work/build.log"
    exit 1
fi
echo "DEB_BUILD_OPTIONS='$options' dpkg-buildpackage -us -uc ${what[*]} as" \
     "$("${as_user[@]}" id -un) took $((SECONDS - start)) s"
if [ "$build_in" != "$work/out" ]; then
    find "$build_in" -maxdepth 1 -type f -exec cp -t "$work/out" {} +
fi
ls "$work/out"
# dh's build commands are in the log (ninja -v); dpkg-buildflags' own -Werror=format-security
# is not the project's.
if grep -Eq -e '-Werror( |$)' "$work/build.log"; then
    echo "the package build treats warnings as errors; the whole log is $work/build.log"
    exit 1
fi
# Warnings do not stop the package build, so they are caught here: it builds warning-free.
if grep -E '^[^ ]+:[0-9]+:([0-9]+:)? warning: ' "$work/build.log"; then
    echo "the package build has compiler warnings; the whole log is $work/build.log"
    exit 1
fi
if [ -n "$version" ]; then
    deb=$(ls "$work/out"/zorvik_"${version#*:}"_*.deb 2>/dev/null) ||
        { echo "no zorvik_${version#*:}_*.deb was built"; exit 1; }
    echo "built $(basename "$deb")"
elif ! grep -E '^100% tests passed, 0 tests failed out of [1-9]' "$work/build.log"; then
    echo "the package build ran no test; the whole log is $work/build.log"
    exit 1
fi
