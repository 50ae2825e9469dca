#!/bin/bash
# Builds the source package as a packager does: a fresh clone of the repository's committed
# state (a copy when it is no git repository), `dpkg-buildpackage -us -uc` as an ordinary
# user (as root, the build runs as nobody, in a folder of its own under /tmp that nobody can
# reach wherever the checkout lies), no fakeroot.
# Leaves the .changes, .dsc, source tarball and .debs in <work>/out and prints the build's time.
# Usage: build_source_package.sh <repository> <work folder> [jobs]
set -euo pipefail
export LC_ALL=C.UTF-8

repository=$1
work=$2
jobs=${3:-4}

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
[ ${#as_user[@]} -eq 0 ] || chown -R 65534:65534 "$build_in"
start=$SECONDS
if ! (cd "$build_in/zorvik" && "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$build_in" \
        LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc) \
        >"$work/build.log" 2>&1; then
    tail -n 80 "$work/build.log"
    echo "dpkg-buildpackage -us -uc failed; the whole log is $work/build.log"
    exit 1
fi
echo "dpkg-buildpackage -us -uc as $("${as_user[@]}" id -un) took $((SECONDS - start)) s"
grep -E '^(100% tests passed|[0-9]+% tests passed)' "$work/build.log" || true
if [ "$build_in" != "$work/out" ]; then
    find "$build_in" -maxdepth 1 -type f -exec cp -t "$work/out" {} +
fi
ls "$work/out"
