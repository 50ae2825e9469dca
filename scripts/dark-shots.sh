#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays a few steps of the game under qt6ct's "darker" colour scheme on a private X server and
# keeps screenshots of the main window, the best-players dialog, the pause notice and the
# two-player panel. Usage: dark-shots.sh <zorvik> <output folder>
# Measure a text's contrast with scripts/contrast.py SHOT X Y W H.
source "$(dirname "${BASH_SOURCE[0]}")/shot_session.sh"

mkdir -p "$work/config/qt6ct"
cat >"$work/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF
export QT_QPA_PLATFORMTHEME=qt6ct
start_game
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
