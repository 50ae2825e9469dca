#!/usr/bin/env bash
# Runs the package's autopkgtest (debian/tests) in a throwaway Debian 12 root, never on this
# machine's own system: a minimal root made by debootstrap with the tests' dependencies is kept
# as a base in the cache folder, copied for each run and removed after it. The copy gets /proc,
# /dev and a /dev/shm of its own in a private mount namespace, so nothing stays mounted.
# Needs root, debootstrap, autopkgtest and Debian's mirror.
# Usage: sudo scripts/autopkgtest.sh <.changes> [cache folder]   (default build-deb/autopkgtest)
# Prints autopkgtest's summary; the whole log is <cache>/autopkgtest.log.
set -euo pipefail
export LC_ALL=C.UTF-8

REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
changes=$(realpath "${1:?usage: $0 <.changes> [cache folder]}")
cache=$(realpath -m "${2:-$REPO/build-deb/autopkgtest}")
MIRROR="${ZORVIK_DEBIAN_MIRROR:-http://deb.debian.org/debian}"

# 77: not run (CTest's skip).
[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (debootstrap and chroot); not run" >&2; exit 77; }
for tool in debootstrap autopkgtest unshare; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 2; }
done
mkdir -p "$cache/archives/partial"

# The base: debootstrap's minimal root with what debian/tests/control names (the package
# itself comes with each run). Remade when that list changes.
base="$cache/bookworm"
wanted=$(sed -n '/^Depends:/,/^[A-Z][a-z-]*:/{s/^Depends://;/^[A-Z][a-z-]*:/d;p}' "$REPO/debian/tests/control" |
    tr ',' '\n' | sed 's/^[[:space:]]*//;s/[[:space:]]*$//' | grep -v -e '^$' -e '^zorvik$' | sort -u | tr '\n' ' ')
stamp="bookworm minbase; $wanted"
if [ "$(cat "$base.stamp" 2>/dev/null)" != "$stamp" ]; then
    echo "== making the base root $base (debootstrap, then: $wanted)"
    rm -rf "$base" "$base.stamp"
    debootstrap --variant=minbase --cache-dir="$cache/archives" bookworm "$base" "$MIRROR" \
        >"$cache/debootstrap.log" 2>&1 || { tail -n 30 "$cache/debootstrap.log" >&2; exit 1; }
    cp /etc/resolv.conf "$base/etc/resolv.conf"
    mount_archives="mount --bind $cache/archives $base/var/cache/apt/archives"
    # shellcheck disable=SC2086
    unshare --mount --propagation private -- sh -c "$mount_archives && mount -t proc proc $base/proc &&
        chroot $base env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends $wanted" >"$cache/base-install.log" 2>&1 ||
        { tail -n 30 "$cache/base-install.log" >&2; exit 1; }
    echo "$stamp" >"$base.stamp"
fi

# The run's own copy.
run=$(mktemp -d "$cache/run.XXXXXX")
trap 'rm -rf "$run"' EXIT
cp -a "$base/." "$run/"
cp /etc/resolv.conf "$run/etc/resolv.conf"

echo "== autopkgtest $(basename "$changes") in a copy of $base"
status=0
unshare --mount --propagation private -- sh -c '
    run=$1 cache=$2; shift 2
    mount -t proc proc "$run/proc" &&
    mount --rbind /dev "$run/dev" &&
    mount -t tmpfs -o mode=1777 tmpfs "$run/dev/shm" &&
    mount --bind "$cache/archives" "$run/var/cache/apt/archives" &&
    exec autopkgtest "$@"' sh "$run" "$cache" \
    --setup-commands='apt-get update -q' --summary-file="$cache/summary" \
    "$changes" -- chroot "$run" >"$cache/autopkgtest.log" 2>&1 || status=$?
cat "$cache/summary" 2>/dev/null || tail -n 40 "$cache/autopkgtest.log"
if [ "$status" -ne 0 ]; then
    echo "autopkgtest exit status $status; the whole log is $cache/autopkgtest.log" >&2
fi
exit "$status"
