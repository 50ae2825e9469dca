#!/bin/bash
# Plays a few mouse-only steps of the game on a private 1024 x 768 X server with openbox under
# the default (light) palette and keeps screenshots: the fresh window, the Файл menu, a hovered
# item, the best-players dialog, the Опции menu and the pause notice. Two builds' shots compare
# pixel for pixel once the clock's text (x 247-330, y 515-529) is masked:
#   convert A.png -fill black -draw "rectangle 247,515 330,529" A-masked.png
#   compare -metric AE A-masked.png B-masked.png diff.png
# Usage: mouse-shots.sh <zorvik> <output folder>
source "$(dirname "${BASH_SOURCE[0]}")/shot_session.sh"

unset QT_QPA_PLATFORMTHEME
start_game
xdotool windowactivate --sync "$window" mousemove 900 700
shot() { sleep "${2:-1}"; import -window root "$out/$1.png"; }

shot window
xdotool mousemove 262 214 click 1 && shot file-menu           # Файл
xdotool mousemove 310 301 && shot file-hover 0.7               # Лучшие игроки
xdotool click 1 && shot best-players 1.5
xdotool mousemove 638 471 click 1                             # ОК
sleep 1
xdotool mousemove 309 214 click 1 && sleep 0.5 && xdotool mousemove 330 260 && shot options-menu
xdotool key Escape && sleep 0.3 && xdotool key Escape && sleep 0.3
xdotool mousemove 900 700 click 1 && sleep 0.5
xdotool key F3 && shot pause
