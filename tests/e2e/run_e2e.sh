#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the end-to-end driver against the built game on a private X server with a window
# manager, so that Alt+F4 reaches the game through its close event as on a real desktop.
# --wm chooses it: openbox (the default), xfwm4 (Xfce's), or none, a desktop where nothing
# hands the keyboard to a window once another went (as KDE's kwin does not, after a click on
# the main window while a dialog was up); ZORVIK_E2E_WM tells the driver which.
# Usage: run_e2e.sh [--wm=openbox|xfwm4|none] <zorvik> <e2e_driver> [driver arguments...]
set -u

wm=openbox
case "${1-}" in
--wm=*) wm=${1#--wm=}; shift ;;
esac
if [ $# -lt 2 ]; then
    echo "usage: $0 [--wm=openbox|xfwm4|none] <zorvik> <e2e_driver> [driver arguments...]" >&2
    exit 2
fi
zorvik=$1
driver=$2
shift 2

xvfb_pid=""
wm_pid=""
bus_pid=""
log_dir=""
status=1
cleanup() {
    local pid
    for pid in $wm_pid $bus_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    # The server logs are worth keeping only when something went wrong.
    if [ "$status" -eq 0 ] && [ -n "$log_dir" ]; then rm -rf "$log_dir"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

log_dir=$(mktemp -d /tmp/zorvik-e2e-XXXXXX)
if ! start_xvfb "$log_dir/xvfb.log"; then
    echo "could not start Xvfb" >&2
    exit 1
fi
unset WAYLAND_DISPLAY

case "$wm" in
openbox)
    openbox >"$log_dir/openbox.log" 2>&1 &
    wm_pid=$!
    ;;
xfwm4)
    # Xfwm4 reads its settings over a session bus: a private one, with its own settings folder.
    exec 4>"$log_dir/bus-address"
    dbus-daemon --session --nofork --print-address=4 >"$log_dir/bus.log" 2>&1 &
    bus_pid=$!
    exec 4>&-
    for _ in $(seq 100); do [ -s "$log_dir/bus-address" ] && break; sleep 0.05; done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$log_dir/bus-address") XDG_CONFIG_HOME="$log_dir/xfwm4" \
        NO_AT_BRIDGE=1 xfwm4 --compositor=off >"$log_dir/xfwm4.log" 2>&1 &
    wm_pid=$!
    ;;
none) ;;
*)
    echo "unknown window manager $wm" >&2
    exit 2
    ;;
esac
# The window manager is ready once it answers as one.
if [ "$wm" != none ]; then
    for _ in $(seq 300); do
        wmctrl -m 2>/dev/null | grep -qi "name: *$wm" && break
        sleep 0.1
    done
fi
export ZORVIK_E2E_WM=$wm

echo "e2e: display $DISPLAY, window manager $wm, logs in $log_dir"
export QT_QPA_PLATFORM=xcb
"$driver" --zorvik="$zorvik" "$@"
status=$?
exit "$status"
