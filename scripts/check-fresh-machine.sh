#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Tries the README's two commands as a new contributor would, on a fresh Debian root: a
# minimal root (debootstrap --variant=minbase, plus git and sudo) gets an ordinary user with
# passwordless sudo, who clones the committed tree to "~/Мои игры/zorvik" and, with LANG
# unset, runs scripts/play.sh until the game's main window shows on an Xvfb of this script's
# own (then closes it with Alt+F4, as a player would under openbox), then scripts/test.sh, and
# last scripts/build-deb.sh and `sudo scripts/autopkgtest.sh` on what it built.
# Prints what each command installed (packages, download and disk as apt-get said), how long
# it took, which test tools play.sh pulled in (it must pull none), and test.sh's summary.
# The base root is kept in the cache folder; each check runs on an overlay over it that is
# thrown away, in a mount namespace of its own (nothing stays mounted). The root is entered
# with pivot_root rather than chroot, so that the tests may take user namespaces there.
# Needs root, debootstrap, git, Xvfb, openbox, xdotool and Debian's mirror; not part of the
# test command.
# Usage: sudo scripts/check-fresh-machine.sh [bookworm|trixie]   (default bookworm)
# Variables: ZORVIK_FRESH_CACHE (default /var/cache/zorvik/fresh), ZORVIK_DEBIAN_MIRROR.
# The logs of the last check stay in <cache>/logs-<release>/.
set -euo pipefail
export LC_ALL=C.UTF-8
# The whole script is read before it runs (one group), so a checkout edited meanwhile, as this
# long check runs, does not change it under way.
{
REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
release=${1:-bookworm}
cache=${ZORVIK_FRESH_CACHE:-/var/cache/zorvik/fresh}
MIRROR="${ZORVIK_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
user=player
clone="/home/$user/Мои игры/zorvik"
# What play.sh must not install: the tools only the tests use.
TEST_TOOLS="clang orca imagemagick xvfb lintian autopkgtest debootstrap libgtest-dev"

[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (debootstrap, mounts)" >&2; exit 1; }
for tool in debootstrap git unshare pivot_root Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 1; }
done
step() { echo "== $(date +%H:%M:%S) $*"; }

archives="$cache/archives-$release"
base="$cache/$release"
logs="$cache/logs-$release"
mkdir -p "$archives/partial"
rm -rf "$logs"
mkdir -p "$logs"
stamp="$release minbase; git sudo"
if [ "$(cat "$base.stamp" 2>/dev/null)" != "$stamp" ]; then
    step "making the base root $base (debootstrap --variant=minbase $release, with git and sudo)"
    rm -rf "$base" "$base.stamp"
    debootstrap --variant=minbase --include=git,sudo --cache-dir="$archives" "$release" "$base" \
        "$MIRROR" >"$cache/debootstrap-$release.log" 2>&1 ||
        { tail -n 30 "$cache/debootstrap-$release.log" >&2; exit 1; }
    echo "$stamp" >"$base.stamp"
fi

run=$(mktemp -d "$cache/run.XXXXXX")
xvfb_pid="" wm_pid="" watch_pid=""
cleanup() {
    [ -z "$watch_pid" ] || kill "$watch_pid" 2>/dev/null || true
    [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$run"
}
trap cleanup EXIT
mkdir "$run/upper" "$run/work" "$run/root"

# The committed tree, as the user will clone it.
branch=$(git -C "$REPO" symbolic-ref --quiet --short HEAD || true)
git -C "$REPO" bundle create "$run/zorvik.bundle" HEAD ${branch:+"$branch"} 2>/dev/null
step "the committed tree: $(git -C "$REPO" log -1 --format='%h %s')"

# The display the game shows on, with openbox (which closes a window on Alt+F4).
# shellcheck source=scripts/xvfb.sh
source "$REPO/scripts/xvfb.sh"
start_xvfb "$logs/xvfb.log" 1280x1024x24 || { echo "$0: no Xvfb" >&2; exit 1; }
openbox --sm-disable >"$logs/openbox.log" 2>&1 &
wm_pid=$!

# Inside the root, as root: makes the user, then runs the two commands as that user.
cat >"$run/inside.sh" <<'INSIDE'
set -uo pipefail
user=$1 clone=$2 display=$3 logs=/var/log/zorvik-check
grep -qsw "$(hostname)" /etc/hosts || echo "127.0.1.1 $(hostname)" >>/etc/hosts # for sudo
useradd --create-home --shell /bin/bash "$user"
echo "$user ALL=(ALL) NOPASSWD:ALL" >"/etc/sudoers.d/$user"
chmod 0440 "/etc/sudoers.d/$user"
as_user() { # a login's bare environment: no LANG, no LC_*
    sudo -u "$user" env -i HOME="/home/$user" USER="$user" LOGNAME="$user" SHELL=/bin/bash \
        PATH=/usr/local/bin:/usr/bin:/bin DISPLAY="$display" "$@"
}
installed() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" {print $2}' | sort; }
# measure NAME: what apt-get said it fetched and took, and the packages that came.
measure() {
    local name=$1 download disk
    installed >"$logs/$name.after"
    download=$(sed -n 's/^Need to get \(.*\) of archives\.$/\1/p' "$logs/$name.log" | sed 's@.*/@@' | head -n 1)
    disk=$(sed -n 's/^After this operation, \(.*\) of additional disk space will be used\.$/\1/p' "$logs/$name.log" | head -n 1)
    comm -13 "$logs/$name.before" "$logs/$name.after" >"$logs/$name.new"
    echo "$(wc -l <"$logs/$name.new") packages, download ${download:-0 B}, disk ${disk:-0 B}" >"$logs/$name.installed"
}
as_user git clone --quiet "/tmp/zorvik.bundle" "$clone" 2>"$logs/clone.log" || { cat "$logs/clone.log"; exit 1; }
as_user git -C "$clone" log -1 --format='%h %s' >"$logs/clone.head"

installed >"$logs/play.before"
date +%s >"$logs/play.started"
as_user bash -c 'cd "$1" && exec ./scripts/play.sh' sh "$clone" >"$logs/play.log" 2>&1
echo $? >"$logs/play.status"
date +%s >"$logs/play.ended"
measure play

installed >"$logs/test.before"
start=$(date +%s)
as_user bash -c 'cd "$1" && exec ./scripts/test.sh' sh "$clone" >"$logs/test.log" 2>&1
echo $? >"$logs/test.status"
echo $(($(date +%s) - start)) >"$logs/test.seconds"
measure test
# The package scripts as the same contributor: they must leave nothing in git status either,
# nor a file of root's in the checkout (autopkgtest.sh runs through sudo).
start=$(date +%s)
as_user bash -c 'cd "$1" && ./scripts/build-deb.sh && sudo ./scripts/autopkgtest.sh build-deb/zorvik_*.changes' \
    sh "$clone" >"$logs/package.log" 2>&1
echo $? >"$logs/package.status"
echo $(($(date +%s) - start)) >"$logs/package.seconds"
as_user git -C "$clone" status --porcelain >"$logs/git-status"
find "/home/$user" ! -user "$user" >"$logs/foreign-files" 2>/dev/null
cp -r "$clone/build-logs" "$logs/build-logs" 2>/dev/null # the stages' logs, kept with the check's
cp -r /var/cache/zorvik/autopkgtest/logs "$logs/autopkgtest-logs" 2>/dev/null
INSIDE

# Watches for the game's main window, looks at it, and closes it by Alt+F4.
watch_window() {
    local window="" started
    while [ ! -f "$logs/play.started" ]; do sleep 1; done
    started=$(cat "$logs/play.started")
    while [ -z "$window" ]; do
        [ -f "$logs/play.ended" ] && return
        sleep 2
        window=$(xdotool search --onlyvisible --name '^Zorvik$' 2>/dev/null | head -n 1 || true)
    done
    echo $(($(date +%s) - started)) >"$logs/play.window-seconds"
    sleep 3
    import -window root "$logs/play-window.png" 2>/dev/null || true
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers alt+F4
}
watch_window &
watch_pid=$!

step "$release: the user $user runs play.sh, then test.sh, in \"$clone\" (logs in $logs)"
unshare --mount --propagation private -- bash -c '
    set -e
    base=$1 run=$2 archives=$3 logs=$4; shift 4
    root=$run/root
    mount -t overlay overlay -o "lowerdir=$base,upperdir=$run/upper,workdir=$run/work" "$root"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount --rbind /sys "$root/sys"
    mount --bind "$archives" "$root/var/cache/apt/archives"
    mkdir -p "$root/tmp/.X11-unix" "$root/var/log/zorvik-check"
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
    mount --bind "$logs" "$root/var/log/zorvik-check"
    cp "$run/zorvik.bundle" "$root/tmp/zorvik.bundle"
    chmod 0644 "$root/tmp/zorvik.bundle"
    cp "$run/inside.sh" "$root/root/inside.sh"
    cd "$root"
    mkdir -p .oldroot
    pivot_root . .oldroot
    exec /usr/sbin/chroot . /bin/bash -c "umount -l /.oldroot && rmdir /.oldroot &&
        exec env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin bash /root/inside.sh \"\$@\"" sh "$@"
' sh "$base" "$run" "$archives" "$logs" "$user" "$clone" "$DISPLAY" || true
wait "$watch_pid" 2>/dev/null || true
watch_pid=""

# The report.
[ -f "$logs/clone.head" ] || { echo "$0: the check did not get as far as the clone" >&2; exit 1; }
play_status=$(cat "$logs/play.status" 2>/dev/null || echo "?")
test_status=$(cat "$logs/test.status" 2>/dev/null || echo "?")
play_seconds=$(($(cat "$logs/play.ended") - $(cat "$logs/play.started")))
echo
echo "===== fresh $release root, user $user, LANG unset, \"$clone\" at $(cat "$logs/clone.head")"
if [ -f "$logs/play.window-seconds" ]; then
    window="the main window showed after $(cat "$logs/play.window-seconds") s, closed by Alt+F4"
else
    window="the main window never showed"
fi
echo "play.sh: exit status $play_status; $window; installed $(cat "$logs/play.installed")"
pulled=$(grep -xF -f <(tr ' ' '\n' <<<"$TEST_TOOLS") "$logs/play.new" | tr '\n' ' ' || true)
echo "play.sh: test tools among them: ${pulled:-none}"
echo "test.sh: exit status $test_status after $(cat "$logs/test.seconds" 2>/dev/null || echo '?') s; installed $(cat "$logs/test.installed" 2>/dev/null || echo '?')"
echo "build-deb.sh, then sudo autopkgtest.sh: exit status $(cat "$logs/package.status" 2>/dev/null || echo '?') after $(cat "$logs/package.seconds" 2>/dev/null || echo '?') s; $(grep -E '^[a-z0-9-]+ +(PASS|FAIL|SKIP)' "$logs/package.log" | tr -s ' ' | paste -sd, -)"
dirty=$(cat "$logs/git-status" 2>/dev/null)
echo "git status --porcelain afterwards: ${dirty:-empty}"
foreign=$(wc -l <"$logs/foreign-files" 2>/dev/null || echo '?')
echo "files in the user's home that are not the user's: $foreign"
echo
echo "----- test.sh, its summary ($logs/test.log)"
sed -n '/^===== summary/,$p' "$logs/test.log"
[ "$play_status" = 0 ] && [ -f "$logs/play.window-seconds" ] && [ "$test_status" = 0 ] &&
    [ "$(cat "$logs/package.status" 2>/dev/null)" = 0 ] && [ -z "$dirty" ] && [ "$foreign" = 0 ]
exit
}
