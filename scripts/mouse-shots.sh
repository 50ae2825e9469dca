#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays a few mouse-only steps of the game on a private 1024 x 768 X server with openbox under
# the default (light) palette and keeps screenshots: the fresh window, the Файл menu, a hovered
# item, the best-players dialog, the Опции menu and the pause notice. The menus are clicked
# where they stand in the main window, wherever the window manager put it. Two builds' shots
# compare pixel for pixel once the clock's text is masked (the script prints the rectangle):
#   convert A.png -fill black -draw "rectangle X0,Y0 X1,Y1" A-masked.png
#   compare -metric AE A-masked.png B-masked.png diff.png
# Usage: mouse-shots.sh <zorvik> <output folder>
source "$(dirname "${BASH_SOURCE[0]}")/shot_session.sh"

unset QT_QPA_PLATFORMTHEME
start_game
xdotool windowactivate --sync "$window" mousemove 900 700
shot() { sleep "${2:-1}"; import -window root "$out/$1.png"; }

# The main window's client area: the menu bar at its top, the status texts below the board.
origin_x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
origin_y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
at() { xdotool mousemove $((origin_x + $1)) $((origin_y + $2)); }
echo "mouse-shots: the clock's text lies in the rectangle" \
    "$((origin_x + 11)),$((origin_y + 310)) $((origin_x + 94)),$((origin_y + 324))"

shot window
at 26 9 && xdotool click 1 && shot file-menu                  # Файл
at 74 96 && shot file-hover 0.7                                # Лучшие игроки
xdotool click 1 && shot best-players 1.5
xdotool mousemove 638 471 click 1                             # ОК of the centred dialog
sleep 1
at 73 9 && xdotool click 1 && sleep 0.5 && at 94 55 && shot options-menu
xdotool key Escape && sleep 0.3 && xdotool key Escape && sleep 0.3
xdotool mousemove 900 700 click 1 && sleep 0.5
xdotool key F3 && shot pause
