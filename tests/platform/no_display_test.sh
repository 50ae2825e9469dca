#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Started where no X display can be opened, the game says so in one line on stderr and exits
# with status 1 (Qt alone would abort with status 134): also on a Wayland desktop without Qt's
# Wayland platform, or with a Wayland display that does not answer. Beside Wayland, an X display (XWayland) is the one the game runs on.
# Usage: no_display_test.sh <zorvik>
set -u
zorvik=$1
work=$(mktemp -d /tmp/zorvik-nodisplay-XXXXXX)
trap 'rm -rf "$work"' EXIT

# A display number with neither a server socket nor a lock file.
free=""
for n in $(seq 4900 4999); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then free=":$n"; break; fi
done

failures=0
check() { # what, then the environment changes for env
    local what=$1
    shift
    # Qt alone waits for ever on a Wayland display that never answers.
    timeout 60 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" XDG_CONFIG_HOME="$work" "$zorvik" \
        >"$work/out" 2>"$work/err" </dev/null
    local status=$?
    local lines
    lines=$(wc -l <"$work/err")
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [ -s "$work/out" ]; then
        echo "FAIL $what: status $status, $lines line(s) on stderr:" >&2
        cat "$work/err" >&2
        failures=$((failures + 1))
    else
        echo "ok $what: $(cat "$work/err")"
    fi
}

check "DISPLAY unset" -u DISPLAY
check "DISPLAY empty" DISPLAY=
check "no server at $free" DISPLAY="$free"
check "no server at $free, xcb asked for" DISPLAY="$free" QT_QPA_PLATFORM=xcb
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
if compgen -G "$plugins/platforms/libqwayland-*.so" >/dev/null; then
    # Qt's Wayland platform would abort on a display that is not there, and wait for ever on
    # one that takes the connection and never answers.
    mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
    check "Wayland display not there, no runtime folder" -u DISPLAY -u XDG_RUNTIME_DIR \
        WAYLAND_DISPLAY=nothing-here
    check "Wayland display not there" -u DISPLAY XDG_RUNTIME_DIR="$work/runtime" \
        WAYLAND_DISPLAY=nothing-here
    check "Wayland display at an absolute path not there" -u DISPLAY \
        WAYLAND_DISPLAY="$work/runtime/nothing-here"
    check "Wayland asked for, its display not there" DISPLAY="$free" QT_QPA_PLATFORM=wayland \
        XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=nothing-here
    # Takes every connection and keeps it, saying nothing.
    python3 -c 'import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(4)
kept = []
while True:
    kept.append(s.accept()[0])' "$work/runtime/wayland-silent" &
    silent_pid=$!
    for _ in $(seq 100); do [ -S "$work/runtime/wayland-silent" ] && break; sleep 0.05; done
    check "Wayland display that takes the connection and never answers" -u DISPLAY XDG_RUNTIME_DIR="$work/runtime" \
        WAYLAND_DISPLAY=wayland-silent
    kill "$silent_pid" 2>/dev/null
    wait "$silent_pid" 2>/dev/null
else
    check "Wayland alone, no Qt Wayland platform" -u DISPLAY WAYLAND_DISPLAY=wayland-0 \
        XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$work"
fi
[ -e "$work/Zorvik.ini" ] && { echo "FAIL: a settings file was written" >&2; failures=$((failures + 1)); }

# X beside a Wayland that does not answer (a socket nobody listens at): the game runs on X.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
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
    if start_xvfb "$work/xvfb.log"; then
        mkdir -p "$work/runtime" "$work/config" && chmod 700 "$work/runtime"
        : >"$work/runtime/wayland-0"
        # In the sanitizer tree the game on X meets a leak inside Qt 6.8 that only the slow
        # unwinder can trace to its suppression (tests/robustness/lsan.supp); this one run
        # pays for it, not the whole suite.
        asan_options=${ASAN_OPTIONS:+$ASAN_OPTIONS:fast_unwind_on_malloc=0}
        env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland \
            ${asan_options:+ASAN_OPTIONS="$asan_options"} \
            XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" "$zorvik" \
            >"$work/x-out" 2>&1 </dev/null &
        game_pid=$!
        # The main window (551 pixels wide), not the splash: the game ends on SIGTERM the
        # normal way once its windows exist.
        shown=""
        for _ in $(seq 300); do
            kill -0 "$game_pid" 2>/dev/null || break
            for w in $(xdotool search --onlyvisible --name '^Zorvik$' 2>/dev/null); do
                xwininfo -id "$w" 2>/dev/null | grep -q 'Width: *551$' && shown=$w
            done
            [ -n "$shown" ] && break
            sleep 0.1
        done
        if [ -n "$shown" ]; then
            kill -TERM "$game_pid"
            wait "$game_pid"
            status=$?
            game_pid=""
            if [ "$status" -eq 0 ]; then
                echo "ok X beside Wayland: the game ran on X and ended with status 0"
            else
                echo "FAIL X beside Wayland: status $status after SIGTERM" >&2
                failures=$((failures + 1))
            fi
        else
            echo "FAIL X beside Wayland: no window on the X display:" >&2
            cat "$work/x-out" >&2
            failures=$((failures + 1))
        fi
    else
        echo "FAIL: could not start Xvfb" >&2
        failures=$((failures + 1))
    fi
fi
exit $((failures > 0))
