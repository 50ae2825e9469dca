#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Manual check, not part of CI: builds the .deb, installs it into a clean Debian 12 root made
# by debootstrap, and plays it there as an ordinary user under an X server of its own.
# Needs root, debootstrap and Debian's mirror. Reuses an existing root; each run first takes
# the root back to its base packages, so the list of what the package pulls in is honest.
# Usage: sudo scripts/check-deb-clean.sh   (ZORVIK_CLEAN_ROOT, ZORVIK_DEB_BUILD_DIR to move)
set -euo pipefail

REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CHROOT="${ZORVIK_CLEAN_ROOT:-/tmp/clean-bookworm}"
DEB_BUILD="${ZORVIK_DEB_BUILD_DIR:-$REPO/build-deb}"
MIRROR="${ZORVIK_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
RUN_TOOLS=(xvfb xauth xdotool strace)
PLAYER=player
SHOT="$DEB_BUILD/clean-bookworm-zorvik.png"

[ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 2; }
# The root is removed and remade at will: only a folder below /tmp may be used for it.
CHROOT="$(realpath -m -- "$CHROOT")"
case "$CHROOT" in
/tmp/?*) ;;
*) echo "refusing $CHROOT: the clean root must lie below /tmp (ZORVIK_CLEAN_ROOT)" >&2; exit 2 ;;
esac
command -v debootstrap >/dev/null || { echo "apt-get install debootstrap first" >&2; exit 2; }

failures=0
summary=()
check() { # check <name> <command...>: records PASS or FAIL, never stops the run
    local name=$1; shift
    if "$@"; then summary+=("PASS  $name"); else summary+=("FAIL  $name"); failures=$((failures + 1)); fi
}
note() { summary+=("NOTE  $*"); }

in_root() { chroot "$CHROOT" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"; }

mounted=()
xvfb_pid=""
game_pid=""
tracer_pid=""
cleanup() {
    local pid
    for pid in "$game_pid" "$tracer_pid" "$xvfb_pid"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
    done
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

mount_in_root() { # mount_in_root <target> <mount arguments...>
    local target="$CHROOT/$1"; shift
    mountpoint -q "$target" && return 0
    mount "$@" "$target"
    mounted+=("$target")
}

# ---- the package ----------------------------------------------------------------------------
echo "== building the package"
deb=$(ZORVIK_DEB_BUILD_DIR="$DEB_BUILD" "$REPO/scripts/build-deb.sh" | tail -n 1)
[ -f "$deb" ] || { echo "no package built" >&2; exit 1; }

# ---- the clean root -------------------------------------------------------------------------
# debootstrap leaves its own folder behind until it has finished.
if [ ! -x "$CHROOT/usr/bin/apt-get" ] || [ -d "$CHROOT/debootstrap" ]; then
    echo "== making a clean Debian 12 root in $CHROOT"
    rm -rf "$CHROOT"
    debootstrap --variant=minbase bookworm "$CHROOT" "$MIRROR"
fi
[ -f "$CHROOT/root/base-packages.txt" ] ||
    in_root dpkg-query -W -f='${Package}\n' | sort >"$CHROOT/root/base-packages.txt"
cp /etc/resolv.conf "$CHROOT/etc/resolv.conf"

mount_in_root proc -t proc proc
mount_in_root sys --bind /sys
mount_in_root dev --bind /dev

echo "== taking the root back to its base packages"
in_root apt-get purge -y -q zorvik "${RUN_TOOLS[@]}" >/dev/null 2>&1 || true
in_root apt-get autoremove --purge -y -q >/dev/null

echo "== installing the package"
cp "$deb" "$CHROOT/root/"
in_root apt-get update -q >/dev/null
install_ok=true
in_root sh -c "cd /root && apt-get install -y -q ./$(basename "$deb")" >"$DEB_BUILD/clean-install.log" 2>&1 || install_ok=false
check "apt-get install ./$(basename "$deb") (log: $DEB_BUILD/clean-install.log)" $install_ok
check "dpkg says zorvik is installed" \
    sh -c "chroot '$CHROOT' dpkg-query -W -f='\${Status}' zorvik | grep -q 'install ok installed'"
check "apt-get check finds no broken dependency" in_root apt-get check -q
in_root dpkg-query -W -f='${Package}\n' | sort >"$CHROOT/root/after.txt"
# Against the fresh root: purging leaves a few packages that apt recommends (perl, openssl).
pulled=$(comm -13 "$CHROOT/root/base-packages.txt" "$CHROOT/root/after.txt" | grep -vx zorvik || true)
echo "$pulled" >"$DEB_BUILD/clean-pulled-in.txt"
note "apt pulled in $(echo "$pulled" | grep -c .) packages (list: $DEB_BUILD/clean-pulled-in.txt)"
no_missing_libs() {
    ! in_root ldd /usr/games/zorvik /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so |
        grep 'not found'
}
check "ldd: the program and the xcb platform plugin find every library" no_missing_libs
# The xcb platform plugin comes only through libqt6gui6's Recommends.
if ! grep -qx qt6-qpa-plugins <<<"$pulled" && ! grep -qx qt6-qpa-plugins "$CHROOT/root/base-packages.txt"; then
    note "qt6-qpa-plugins was not installed"
fi
# Every data file the package holds (the sounds and the help), installed and not empty.
data_files=$(dpkg-deb -c "$deb" | sed -n 's|.* \./usr/share/games/zorvik/\([^/][^/]*\)$|\1|p')
holds_help_and_sounds() { grep -qx help.hlp <<<"$data_files" && grep -q '\.wav$' <<<"$data_files"; }
check "the package holds the help and sounds: $(echo $data_files)" holds_help_and_sounds
for file in $data_files; do
    check "/usr/share/games/zorvik/$file installed" test -s "$CHROOT/usr/share/games/zorvik/$file"
done

echo "== installing the tools for the run: ${RUN_TOOLS[*]}"
in_root apt-get install -y -q "${RUN_TOOLS[@]}" >/dev/null

# ---- the run --------------------------------------------------------------------------------
in_root id "$PLAYER" >/dev/null 2>&1 || in_root useradd -m -s /bin/sh "$PLAYER"
home=$(in_root su -s /bin/sh "$PLAYER" -c 'mktemp -d /tmp/zorvik-home.XXXXXX')
rm -rf "$CHROOT/tmp/cfg" "$CHROOT/tmp/zorvik-openat.log"
in_root su -s /bin/sh "$PLAYER" -c 'mkdir /tmp/cfg'

exec_line=$(sed -n 's/^Exec=//p' "$CHROOT/usr/share/applications/zorvik.desktop" | head -n 1)
# Field codes (%f, %U, ...) stand for files the launcher would pass: none here.
exec_line=$(sed 's/ *%[a-zA-Z]//g' <<<"$exec_line")
check "desktop entry has an Exec= line ($exec_line)" test -n "$exec_line"

# A display number free both on this machine and in the root: Xvfb also listens on the
# abstract socket of that name, which is how the host's `import` reaches it.
display=""
for n in $(seq 77 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    [ -e "$CHROOT/tmp/.X$n-lock" ] || [ -e "$CHROOT/tmp/.X11-unix/X$n" ] && continue
    # chroot itself, not a shell function: $! must be the server, which chroot and env exec.
    chroot "$CHROOT" env -i PATH=/usr/bin:/bin Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$DEB_BUILD/clean-xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        kill -0 "$xvfb_pid" 2>/dev/null || break
        if [ -S "$CHROOT/tmp/.X11-unix/X$n" ] && in_root env DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
            display=":$n"
            break 2
        fi
        sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
done
[ -n "$display" ] || { echo "could not start Xvfb in the root" >&2; exit 1; }
echo "== Xvfb $display in the root (socket $CHROOT/tmp/.X11-unix/X${display#:})"
x() { in_root env DISPLAY="$display" "$@"; }

# The PATH of an ordinary Debian user (/etc/profile), which holds /usr/games.
echo "== starting '$exec_line' as $PLAYER"
chroot --userspec="$PLAYER:$PLAYER" "$CHROOT" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
    LANG=C.UTF-8 HOME="$home" XDG_CONFIG_HOME=/tmp/cfg DISPLAY="$display" \
    strace -f -qq -e trace=openat -o /tmp/zorvik-openat.log sh -c "cd \"\$HOME\" && exec $exec_line" \
    >"$DEB_BUILD/clean-game.log" 2>&1 &
tracer_pid=$!
for _ in $(seq 50); do
    game_pid=$(cat "/proc/$tracer_pid/task/$tracer_pid/children" 2>/dev/null | awk '{print $1}')
    [ -n "$game_pid" ] && [ "$(readlink "/proc/$game_pid/exe" 2>/dev/null)" = "$CHROOT/usr/games/zorvik" ] && break
    game_pid=""
    sleep 0.1
done
check "the game process started (/usr/games/zorvik in the root)" test -n "$game_pid"
sleep 5
alive() { [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; }
check "the game is still running after 5 s" alive

window=""
for _ in $(seq 50); do
    for id in $(x xdotool search --onlyvisible --name '^Zorvik$' 2>/dev/null); do
        if x xdotool getwindowgeometry "$id" | grep -q 'Geometry: 551x'; then window=$id; break 2; fi
    done
    sleep 0.2
done
check "a visible window named Zorvik, 551 pixels wide" test -n "$window"

if [ -n "$window" ]; then
    sleep 1
    rm -f "$SHOT"
    DISPLAY="$display" import -window "$window" "$SHOT" 2>/dev/null || true
    shot_ok() { [ "$(identify -format '%w' "$SHOT" 2>/dev/null)" = 551 ] &&
        [ "$(identify -format '%k' "$SHOT")" -gt 8 ]; }
    check "screenshot of the main window, 551 wide, not blank: $SHOT" shot_ok

    geometry=$(x xdotool getwindowgeometry --shell "$window")
    wx=$(sed -n 's/^X=//p' <<<"$geometry")
    wy=$(sed -n 's/^Y=//p' <<<"$geometry")
    # The board's cells are 54 pixels square, at (5, 29) of the window under the menu bar.
    cell() { echo $((wx + 5 + 54 * ($1 % 10) + 27)) $((wy + 29 + 54 * ($1 / 10) + 27)); }

    # A sound is opened only when it plays: turn up the first card with each other card in
    # turn until a pair is found, which plays Pop1.wav.
    for second in $(seq 1 49); do
        # shellcheck disable=SC2046
        x xdotool mousemove $(cell 0) click 1 mousemove $(cell "$second") click 1
        sleep 0.3
        # shellcheck disable=SC2046
        x xdotool mousemove $(cell 0) click 3
        sleep 0.2
        grep -q 'Pop1\.wav' "$CHROOT/tmp/zorvik-openat.log" && break
    done
    check "a found pair plays /usr/share/games/zorvik/Pop1.wav (opened)" \
        grep -q 'openat(.*"/usr/share/games/zorvik/Pop1\.wav".* = [0-9]' "$CHROOT/tmp/zorvik-openat.log"

    x xdotool windowfocus --sync "$window" 2>/dev/null || true
    x xdotool key F1
    sleep 2
    check "F1 opens the help, reading /usr/share/games/zorvik/help.hlp" \
        grep -q 'openat(.*"/usr/share/games/zorvik/help\.hlp".* = [0-9]' "$CHROOT/tmp/zorvik-openat.log"
    help_shown() { x xdotool search --onlyvisible --name "Zorvik — Помощь" >/dev/null 2>&1; }
    check "the help window is visible beside the main window" help_shown
    DISPLAY="$display" import -window root "${SHOT%.png}-help.png" 2>/dev/null || true
fi

echo "== kill -TERM $game_pid"
[ -n "$game_pid" ] && kill -TERM "$game_pid" 2>/dev/null || true
ended=false
for _ in $(seq 100); do
    if ! kill -0 "$tracer_pid" 2>/dev/null; then ended=true; break; fi
    sleep 0.1
done
game_status=1
if $ended; then wait "$tracer_pid" && game_status=0 || game_status=$?; fi
check "after SIGTERM the game ends (exit status $game_status)" sh -c "$ended && [ $game_status -eq 0 ]"
$ended && { tracer_pid=""; game_pid=""; }
ini="$CHROOT/tmp/cfg/Zorvik.ini"
for section in Statistics Deck 'Best players' Sound; do
    check "/tmp/cfg/Zorvik.ini holds [$section]" grep -qF "[$section]" "$ini"
done
cp "$ini" "$DEB_BUILD/clean-Zorvik.ini" 2>/dev/null || true
grep -q 'libqxcb\.so' "$CHROOT/tmp/zorvik-openat.log" && note "the game used the xcb platform plugin"

kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
rm -rf "$CHROOT$home"
echo "== removing the run's tools from the root"
in_root apt-get purge -y -q "${RUN_TOOLS[@]}" >/dev/null
in_root apt-get autoremove --purge -y -q >/dev/null

echo
echo "Zorvik on a clean Debian 12 ($CHROOT):"
printf '  %s\n' "${summary[@]}"
echo "  pulled in: $(tr '\n' ' ' <"$DEB_BUILD/clean-pulled-in.txt")"
if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
