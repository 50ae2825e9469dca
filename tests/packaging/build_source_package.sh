#!/bin/bash
# Builds the source package as a packager does: a fresh clone of the repository's committed
# state (a copy when it is no git repository), `dpkg-buildpackage -us -uc` as an ordinary
# user (as root, the clone is handed to nobody and the build runs as nobody), no fakeroot.
# Leaves the .changes, .dsc, source tarball and .debs in <work>/out and prints the build's time.
# Usage: build_source_package.sh <repository> <work folder> [jobs]
set -euo pipefail
export LC_ALL=C.UTF-8

repository=$1
work=$2
jobs=${3:-4}

rm -rf "$work/out"
mkdir -p "$work/out"
if git -C "$repository" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git clone --quiet --no-hardlinks "$repository" "$work/out/zorvik"
    rm -rf "$work/out/zorvik/.git"
else # an unpacked source tarball: the tree without its build trees
    mkdir "$work/out/zorvik"
    (cd "$repository" && tar --create --exclude='./build*' --exclude=./.cache --exclude='./obj-*' .) |
        tar --extract --directory "$work/out/zorvik"
fi
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$work/out"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
start=$SECONDS
if ! (cd "$work/out/zorvik" && "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$work/out" \
        LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc) \
        >"$work/build.log" 2>&1; then
    tail -n 80 "$work/build.log"
    echo "dpkg-buildpackage -us -uc failed; the whole log is $work/build.log"
    exit 1
fi
echo "dpkg-buildpackage -us -uc as $("${as_user[@]}" id -un) took $((SECONDS - start)) s"
grep -E '^(100% tests passed|[0-9]+% tests passed)' "$work/build.log" || true
ls "$work/out"
