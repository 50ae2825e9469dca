# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run the program on a virtual X server of their own.
# shellcheck shell=bash

# start_xvfb LOG [SCREEN]: starts Xvfb on the first display number with neither a lock file
# nor a socket (other runs may hold displays of their own), moving on if another server wins
# the race for it. A display counts as this run's only when its lock file names this run's
# server: two runs that saw the same free number both start a server there, and the loser's
# poll could otherwise see the winner answering and take its display. Exports DISPLAY and
# sets xvfb_pid; the caller stops it. -noreset: an X server resets itself whenever its last
# client leaves, and a client that connects meanwhile (on a loaded machine, the game right after
# the poll) is refused.
start_xvfb() {
    local log="$1" screen="${2:-1024x768x24}" n
    for n in $(seq $((100 + $$ % 300)) 499) $(seq 100 499); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 "$screen" -nolisten tcp -noreset >"$log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 300); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
                [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$xvfb_pid" ] || break
                export DISPLAY=":$n"
                return 0
            fi
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=""
    done
    return 1
}
