#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the package's autopkgtest (debian/tests) in a throwaway Debian root of this machine's
# release, never on this machine's own system: a minimal root made by debootstrap with the tests' dependencies is kept
# as a base in the cache folder; each run writes to an overlay on it, removed after the run.
# Its mounts (the overlay, /proc, /dev and a /dev/shm of its own) live in a private mount
# namespace, so nothing stays mounted.
# Needs root, debootstrap, autopkgtest and Debian's mirror.
# Usage: sudo scripts/autopkgtest.sh <.changes> [cache folder]
# The cache folder (default $ZORVIK_AUTOPKGTEST_CACHE, else /var/cache/zorvik/autopkgtest) is
# root's, outside the checkout, and shared by runs at once: the base is made under a lock.
# Prints autopkgtest's summary; the whole log is <cache>/logs/<time>-<pid>.log.
set -euo pipefail
export LC_ALL=C.UTF-8

REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
changes=$(realpath "${1:?usage: $0 <.changes> [cache folder]}")
cache=$(realpath -m "${2:-${ZORVIK_AUTOPKGTEST_CACHE:-/var/cache/zorvik/autopkgtest}}")
MIRROR="${ZORVIK_DEBIAN_MIRROR:-http://deb.debian.org/debian}"

# 77: not run (CTest's skip).
[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (debootstrap and chroot); not run" >&2; exit 77; }
for tool in debootstrap autopkgtest unshare; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 2; }
done
mkdir -p "$cache/archives/partial" "$cache/logs"
log="$cache/logs/$(date +%Y%m%d-%H%M%S)-$$.log"
# Runs share the base (lock held shared); remaking it takes the lock alone.
exec 9>"$cache/lock"
flock --shared 9

# The base: debootstrap's minimal root of this machine's release with what
# debian/tests/control names (the package itself comes with each run). A base is kept per
# list, so that checkouts of different lists share the cache without remaking it in turn.
release=${ZORVIK_AUTOPKGTEST_RELEASE:-$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")}
wanted=$(sed -n '/^Depends:/,/^[A-Z][a-z-]*:/{s/^Depends://;/^[A-Z][a-z-]*:/d;p}' "$REPO/debian/tests/control" |
    tr ',' '\n' | sed 's/^[[:space:]]*//;s/[[:space:]]*$//' | grep -v -e '^$' -e '^zorvik$' | sort -u | tr '\n' ' ')
stamp="$release minbase; $wanted"
base="$cache/$release-$(echo "$stamp" | md5sum | cut -c1-8)"
if [ "$(cat "$base.stamp" 2>/dev/null)" != "$stamp" ]; then
    flock --unlock 9
    flock 9
fi
if [ "$(cat "$base.stamp" 2>/dev/null)" != "$stamp" ]; then
    echo "== making the base root $base (debootstrap, then: $wanted)"
    rm -rf "$base" "$base.stamp"
    debootstrap --variant=minbase --cache-dir="$cache/archives" "$release" "$base" "$MIRROR" \
        >"$cache/debootstrap.log" 2>&1 || { tail -n 30 "$cache/debootstrap.log" >&2; exit 1; }
    cp /etc/resolv.conf "$base/etc/resolv.conf"
    # shellcheck disable=SC2086 # the list is split into packages on purpose
    unshare --mount --propagation private -- sh -c '
        base=$1 cache=$2; shift 2
        mount --bind "$cache/archives" "$base/var/cache/apt/archives" &&
        mount -t proc proc "$base/proc" &&
        exec chroot "$base" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
            DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$@"' \
        sh "$base" "$cache" $wanted >"$cache/base-install.log" 2>&1 ||
        { tail -n 30 "$cache/base-install.log" >&2; exit 1; }
    echo "$stamp" >"$base.stamp"
fi
flock --shared 9

# The run's own root: the base under an overlay whose upper layer is thrown away, or a copy
# of it where overlays cannot be mounted.
run=$(mktemp -d "$cache/run.XXXXXX")
trap 'rm -rf "$run"' EXIT
mkdir "$run/upper" "$run/work" "$run/root"

echo "== autopkgtest $(basename "$changes") on $base"
status=0
unshare --mount --propagation private -- sh -c '
    base=$1 run=$2 cache=$3; shift 3
    root=$run/root
    mount -t overlay overlay -o "lowerdir=$base,upperdir=$run/upper,workdir=$run/work" "$root" ||
        cp -a "$base/." "$root/" || exit 1
    cp /etc/resolv.conf "$root/etc/resolv.conf" &&
    mount -t proc proc "$root/proc" &&
    mount --rbind /dev "$root/dev" &&
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm" &&
    mount --bind "$cache/archives" "$root/var/cache/apt/archives" &&
    exec autopkgtest "$@" -- chroot "$root"' sh "$base" "$run" "$cache" \
    --setup-commands='apt-get update -q' --summary-file="$run/summary" \
    "$changes" >"$log" 2>&1 || status=$?
cat "$run/summary" 2>/dev/null || tail -n 40 "$log"
if [ "$status" -ne 0 ]; then
    echo "autopkgtest exit status $status; the whole log is $log" >&2
fi
exit "$status"
