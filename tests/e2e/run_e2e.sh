#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the end-to-end driver against the built game on a private X server with a window
# manager, so that Alt+F4 reaches the game through its close event as on a real desktop.
# Usage: run_e2e.sh <zorvik> <e2e_driver> [driver arguments...]
set -u

if [ $# -lt 2 ]; then
    echo "usage: $0 <zorvik> <e2e_driver> [driver arguments...]" >&2
    exit 2
fi
zorvik=$1
driver=$2
shift 2

xvfb_pid=""
openbox_pid=""
log_dir=""
status=1
cleanup() {
    if [ -n "$openbox_pid" ]; then kill "$openbox_pid" 2>/dev/null; wait "$openbox_pid" 2>/dev/null; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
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

openbox >"$log_dir/openbox.log" 2>&1 &
openbox_pid=$!
# The window manager is ready once it answers as one.
for tries in $(seq 300); do
    if wmctrl -m 2>/dev/null | grep -qi openbox; then
        break
    fi
    sleep 0.1
done

echo "e2e: display $DISPLAY, logs in $log_dir"
export QT_QPA_PLATFORM=xcb
"$driver" --zorvik="$zorvik" "$@"
status=$?
exit "$status"
