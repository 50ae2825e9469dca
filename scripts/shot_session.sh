# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the screenshot scripts: a private X server with openbox, a settings folder of its
# own, and the game started on it. Usage in the script: source it with the script's arguments
# (<zorvik> <output folder>), set the game's environment, then call start_game.
# shellcheck shell=bash
set -u
zorvik=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

work=$(mktemp -d)
xvfb_pid=""
openbox_pid=""
game_pid=""
cleanup() {
    for pid in "$game_pid" "$openbox_pid" "$xvfb_pid"; do
        if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
    done
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work/xvfb.log" || exit 1
openbox >/dev/null 2>&1 &
openbox_pid=$!
sleep 1

mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"

# Starts the game from its own folder and waits until the splash has gone; sets `window`.
start_game() {
    (cd "$(dirname "$zorvik")" && exec "$zorvik") >"$work/game.log" 2>&1 &
    game_pid=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --all --pid "$game_pid" --name '^Zorvik$' 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    sleep 5 # the splash closes
}
