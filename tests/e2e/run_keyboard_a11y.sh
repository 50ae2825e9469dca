#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the keyboard and screen-reader test against the built game on a private X server with
# a window manager, a session bus and the accessibility bus of its own.
# Usage: run_keyboard_a11y.sh <zorvik>
set -u

if [ $# -lt 1 ]; then
    echo "usage: $0 <zorvik>" >&2
    exit 2
fi
zorvik=$1
here=$(dirname "${BASH_SOURCE[0]}")

xvfb_pid=""
openbox_pid=""
bus_pid=""
a11y_pid=""
status=1
work=$(mktemp -d /tmp/zorvik-a11y-XXXXXX)
chmod 700 "$work"
cleanup() {
    for pid in "$a11y_pid" "$openbox_pid" "$bus_pid" "$xvfb_pid"; do
        if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
    done
    if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "logs in $work" >&2; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

source "$here/../../scripts/xvfb.sh"
source "$here/a11y_desktop.sh"
if ! start_xvfb "$work/xvfb.log"; then
    echo "could not start Xvfb" >&2
    exit 1
fi
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
export XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"

start_a11y_desktop "$work" || exit 1

echo "a11y e2e: display $DISPLAY, logs in $work"
# Python would otherwise coerce the POSIX locale to C.UTF-8 in the environment the game
# inherits; its UTF-8 mode needs no change there.
PYTHONCOERCECLOCALE=0 /usr/bin/python3 -X utf8 "$here/keyboard_a11y_test.py" "$zorvik" "$work"
status=$?
exit "$status"
