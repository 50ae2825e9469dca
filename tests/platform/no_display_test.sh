#!/bin/bash
# Started where no X display can be opened, the game says so in one line on stderr and exits
# with status 1 (Qt alone would abort with status 134).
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
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" XDG_CONFIG_HOME="$work" "$zorvik" \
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
[ -e "$work/Zorvik.ini" ] && { echo "FAIL: a settings file was written" >&2; failures=$((failures + 1)); }
exit $((failures > 0))
