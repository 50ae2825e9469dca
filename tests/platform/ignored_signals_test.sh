#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Started as nohup starts it (SIGHUP, SIGINT and SIGQUIT ignored), the game keeps running when
# those signals come, as when the terminal it was started from closes; SIGTERM still saves the
# settings and ends it with status 0.
# Usage: ignored_signals_test.sh <zorvik>
set -u
zorvik=$1
work=$(mktemp -d /tmp/zorvik-signals-XXXXXX)
xvfb_pid=""
game_pid=""
stop_all() {
    local pid
    for pid in $game_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap stop_all EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
start_xvfb "$work/xvfb.log" || { echo "FAIL: could not start Xvfb" >&2; exit 1; }

# A stored colour in small letters gives yellow backs, and the save writes "Yellow" back.
printf '[Deck]\r\nCurrent=red\r\n' >"$work/Zorvik.ini"
saved() { grep -q '^Current=Yellow' "$work/Zorvik.ini"; }

# An ignored disposition is inherited across exec, which is all nohup does to these signals.
(trap '' HUP INT QUIT && exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    XDG_CONFIG_HOME="$work" "$zorvik") >"$work/out" 2>&1 </dev/null &
game_pid=$!

# The main window (551 pixels wide), not the splash: its close saves the settings.
shown=""
for _ in $(seq 300); do
    kill -0 "$game_pid" 2>/dev/null || break
    for w in $(xdotool search --onlyvisible --name '^Zorvik$' 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q 'Width: *551$' && shown=$w
    done
    [ -n "$shown" ] && break
    sleep 0.1
done
if [ -z "$shown" ]; then
    echo "FAIL: no main window:" >&2
    cat "$work/out" >&2
    exit 1
fi

failures=0
for signal in HUP INT QUIT; do
    kill -s "$signal" "$game_pid"
done
# An ignored signal does nothing; a handled one would have closed the window by now.
sleep 1
if kill -0 "$game_pid" 2>/dev/null && xdotool search --onlyvisible --name '^Zorvik$' >/dev/null; then
    echo "ok SIGHUP, SIGINT and SIGQUIT, ignored at start, left the game running"
else
    echo "FAIL: the game ended on a signal that was ignored at its start" >&2
    failures=$((failures + 1))
fi
saved && { echo "FAIL: settings saved before SIGTERM" >&2; failures=$((failures + 1)); }

kill -s TERM "$game_pid"
wait "$game_pid"
status=$?
game_pid=""
if [ "$status" -eq 0 ] && saved; then
    echo "ok SIGTERM saved the settings and ended the game with status 0"
else
    echo "FAIL: after SIGTERM status $status, settings file:" >&2
    cat -A "$work/Zorvik.ini" >&2
    failures=$((failures + 1))
fi
exit $((failures > 0))
