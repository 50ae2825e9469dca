#!/bin/bash
# Plays a few steps of the game under qt6ct's "darker" colour scheme on a private X server and
# keeps screenshots of the main window, the best-players dialog, the pause notice and the
# two-player panel. Usage: dark-shots.sh <zorvik> <output folder>
# Measure a text's contrast with scripts/contrast.py SHOT X Y W H.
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

mkdir -p "$work/config/qt6ct" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORMTHEME=qt6ct
cd "$(dirname "$zorvik")" || exit 1
"$zorvik" >"$work/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 100); do
    window=$(xdotool search --all --pid "$game_pid" --name '^Zorvik$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
done
sleep 5 # the splash closes
xdotool windowactivate --sync "$window"
xdotool getwindowgeometry "$window" >"$out/geometry.txt"
shot() { sleep 1.5; import -window root "$out/$1.png"; }

xdotool key Right space && shot main             # one card up, the focus frame on it
xdotool key BackSpace mousemove 10 10
xdotool key alt+Cyrillic_ef && sleep 0.5 && xdotool key Cyrillic_el && shot dialog # Лучшие игроки
xdotool key Return
xdotool key F3 && shot pause
xdotool key F3
xdotool key alt+Cyrillic_o && sleep 0.5 && xdotool key Cyrillic_i && sleep 0.5 && xdotool key 2
sleep 1 && xdotool key Return                    # yes, a new game
sleep 1 && xdotool key Return && shot players    # the names as they are
