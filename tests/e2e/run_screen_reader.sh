#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the built game with Debian's own screen reader, Orca, on a private X server with a
# window manager, a session bus, the accessibility bus and an Orca of its own whose speech goes
# nowhere but its debug log, which the test reads.
# Usage: run_screen_reader.sh <zorvik> [test script [braille]]: the script is
# screen_reader_test.py unless another of this folder (or a path) is named; it is given the
# game and the folder of the logs. With "braille" Orca's braille is on too (no display), its
# lines in the same log.
set -u

if [ $# -lt 1 ]; then
    echo "usage: $0 <zorvik>" >&2
    exit 2
fi
zorvik=$(realpath "$1")
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/a11y_desktop.sh"
script=${2:-screen_reader_test.py}
[ -e "$script" ] || script="$here/$script" # a bare name is one of this folder's scripts
script=$(realpath "$script")
braille=${3:-}

xvfb_pid=""
openbox_pid=""
bus_pid=""
a11y_pid=""
orca_pid=""
status=1
work=$(mktemp -d /tmp/zorvik-orca-XXXXXX)
chmod 700 "$work"
cleanup() {
    for pid in "$orca_pid" "$a11y_pid" "$openbox_pid" "$bus_pid" "$xvfb_pid"; do
        if [ -n "$pid" ]; then stop_process "$pid" 2>/dev/null; fi
    done
    if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "logs in $work" >&2; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# The tools read and print UTF-8 whatever the caller's locale, as root or not; the game keeps
# the caller's locale, which the test hands back to it.
env | grep -E '^(LANG|LANGUAGE|LC_[A-Z_]+)=' >"$work/game-locale" || true
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset LANGUAGE

source "$here/../../scripts/xvfb.sh"
if ! start_xvfb "$work/xvfb.log"; then
    echo "could not start Xvfb" >&2
    exit 1
fi
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
# Everything the desktop and Orca keep lies in this test's folder; settings stay in memory.
export HOME="$work/home" XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

start_a11y_desktop "$work" || exit 1

# Speech enabled, but no speech server to reach and none to start: Orca logs what it would say.
export SPEECHD_ADDRESS="unix_socket:$work/no-speech-server" SPEECHD_CMD=/bin/false
/usr/bin/python3 "$here/silent_orca.py" "$work/orca-settings" "$work/orca.log" $braille \
    >"$work/orca.out" 2>&1 &
orca_pid=$!
for tries in $(seq 600); do
    grep -q "SPEECH OUTPUT" "$work/orca.log" 2>/dev/null && break
    sleep 0.1
done
grep -q "SPEECH OUTPUT" "$work/orca.log" 2>/dev/null || { echo "Orca did not start" >&2; exit 1; }

echo "screen-reader e2e: display $DISPLAY, logs in $work"
/usr/bin/python3 "$script" "$zorvik" "$work"
status=$?
exit "$status"
