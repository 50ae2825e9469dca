#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the built game while the accessibility registry is stopped (SIGSTOP), as a hung
# registry is: on a private X server with a window manager, a session bus and the
# accessibility bus of this test's own. The main window must show within 5 s; once the
# registry goes on (SIGCONT) the game must reach it, and stderr may say at most one line about
# the screen reader.
# Usage: run_hung_registry.sh <zorvik>
set -u

if [ $# -lt 1 ]; then
    echo "usage: $0 <zorvik>" >&2
    exit 2
fi
zorvik=$(realpath "$1")
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/a11y_desktop.sh"

xvfb_pid=""
openbox_pid=""
bus_pid=""
a11y_pid=""
game_pid=""
registry_pid=""
status=1
work=$(mktemp -d /tmp/zorvik-registry-XXXXXX)
chmod 700 "$work"
cleanup() {
    if [ -n "$registry_pid" ]; then
        kill -CONT "$registry_pid" 2>/dev/null
        stop_process "$registry_pid" 2>/dev/null
    fi
    for pid in "$game_pid" "$a11y_pid" "$openbox_pid" "$bus_pid" "$xvfb_pid"; do
        if [ -n "$pid" ]; then stop_process "$pid" 2>/dev/null; fi
    done
    if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "logs in $work" >&2; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset LANGUAGE
source "$here/../../scripts/xvfb.sh"
if ! start_xvfb "$work/xvfb.log"; then
    echo "could not start Xvfb" >&2
    exit 1
fi
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
export HOME="$work/home" XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
start_a11y_desktop "$work" || exit 1

# The registry is started by the bus on the first call to it; a call with a short deadline
# starts it, then it is found among this bus launcher's children and stopped.
a11y_address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
DBUS_SESSION_BUS_ADDRESS="$a11y_address" dbus-send --print-reply --reply-timeout=5000 \
    --dest=org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
    org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible \
    string:ChildCount >/dev/null 2>&1
for _ in $(seq 100); do
    # This bus's registry: the one the bus started, which names the bus in its environment.
    registry_pid=$(for proc in /proc/[0-9]*; do
        grep -qz 'at-spi2-registryd' "$proc/cmdline" 2>/dev/null &&
            grep -qz "^DBUS_STARTER_ADDRESS=$a11y_address" "$proc/environ" 2>/dev/null &&
            echo "${proc#/proc/}"; done | head -n 1)
    [ -n "$registry_pid" ] && break
    registry_pid=""
    sleep 0.1
done
if [ -z "$registry_pid" ]; then
    echo "no registry found on the accessibility bus $a11y_address" >&2
    exit 1
fi
kill -STOP "$registry_pid"
echo "registry $registry_pid stopped"

started=$(date +%s.%N)
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$zorvik" >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
shown=""
for _ in $(seq 1400); do
    if xdotool search --all --onlyvisible --pid "$game_pid" --name '^Zorvik$' >/dev/null 2>&1; then
        shown=$(date +%s.%N)
        break
    fi
    sleep 0.05
done
took=$(awk -v a="$started" -v b="${shown:-0}" 'BEGIN { printf "%.2f", b - a }')
echo "main window shown after ${took} s"
if [ -z "$shown" ] || awk -v t="$took" 'BEGIN { exit !(t > 5) }'; then
    echo "FAIL: the main window took ${took} s with the registry stopped"
    exit 1
fi

# The registry goes on; the game reaches it and is among its applications, or says why not.
kill -CONT "$registry_pid"
found=""
for _ in $(seq 100); do
    grep -qi 'screen reader' "$work/game.err" && break # it said it goes on without one
    if /usr/bin/python3 "$here/registered_app.py" "$game_pid" 2>/dev/null; then
        found=yes
        break
    fi
    sleep 0.2
done
lines=$(grep -c . "$work/game.err")
echo "stderr: $lines line(s)"
cat "$work/game.err"
if [ -z "$found" ] && [ "$(grep -ci 'screen reader' "$work/game.err")" -ne 1 ]; then
    echo "FAIL: the game is not on the accessibility bus, and said nothing of it"
    exit 1
fi
[ -n "$found" ] && echo "the game is on the accessibility bus"
# stderr: the sound line that a machine without a sound server gives, and one of the reader
if [ "$(grep -vc 'no sound' "$work/game.err")" -gt 1 ]; then
    echo "FAIL: more than one line of the game's on stderr besides the sound's"
    exit 1
fi
stop_process "$game_pid"
game_pid=""
status=0
echo passed
