#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Soak: the built program on a private X server with a window manager, fed a stream of random
# clicks, keys and menu commands for a bounded time, with every dialog it opens answered. It
# must stay alive with flat memory, end with exit code 0 on Alt+F4, and leave a settings file
# that loads cleanly.
# Usage: soak.sh <zorvik> <settings_check>
# Environment: ZORVIK_SOAK_SECONDS (default 90), ZORVIK_SOAK_SEED (default: the process id),
#              ZORVIK_SOAK_RSS_GROWTH_KB (default 4096).
set -u

if [ $# -ne 2 ]; then
    echo "usage: $0 <zorvik> <settings_check>" >&2
    exit 2
fi
zorvik=$(realpath "$1")
settings_check=$(realpath "$2")
run_seconds=${ZORVIK_SOAK_SECONDS:-90}
seed=${ZORVIK_SOAK_SEED:-$$}
rss_growth_limit_kb=${ZORVIK_SOAK_RSS_GROWTH_KB:-4096}
RANDOM=$seed
# One seed drives every random choice below, so the same seed replays the same input.
echo "soak: seed $seed (replay with ZORVIK_SOAK_SEED=$seed)"

work=$(mktemp -d /tmp/zorvik-soak-XXXXXX)
xvfb_pid=""
openbox_pid=""
game_pid=""
cleanup() {
    local pid
    for pid in "$game_pid" "$openbox_pid" "$xvfb_pid"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
        fi
    done
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

fail() {
    echo "soak: FAIL: $*" >&2
    echo "soak: seed $seed (replay with ZORVIK_SOAK_SEED=$seed); logs in $work" >&2
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        import -window root "$work/failure.png" 2>/dev/null
    fi
    exit 1
}

# Bounded polling: runs the command every 50 ms until it succeeds or the tenths run out.
poll() {
    local tenths=$1 tries
    shift
    for ((tries = 0; tries < tenths * 2; tries++)); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

# ---- Desktop -------------------------------------------------------------------------------

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

openbox_ready() { wmctrl -m 2>/dev/null | grep -qi openbox; }

start_xvfb "$work/xvfb.log" || fail "could not start Xvfb"
unset WAYLAND_DISPLAY
openbox >"$work/openbox.log" 2>&1 &
openbox_pid=$!
poll 300 openbox_ready || fail "openbox did not start"

# The web and mail commands reach this stub instead of a browser.
mkdir -p "$work/bin" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened.log"
EOF
chmod +x "$work/bin/xdg-open"

# ---- The program ---------------------------------------------------------------------------

config="$work/config"
(
    cd "$work" || exit 1
    exec env XDG_CONFIG_HOME="$config" XDG_RUNTIME_DIR="$work/runtime" PATH="$work/bin:$PATH" \
        BROWSER="$work/bin/xdg-open" QT_QPA_PLATFORM=xcb "$zorvik"
) >"$work/zorvik.log" 2>&1 &
game_pid=$!

alive() { kill -0 "$game_pid" 2>/dev/null; }
visible_windows() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null; }

# Sets win_x, win_y (absolute, client area), win_w, win_h of the window; xdotool's own
# geometry counts the window manager's frame twice.
window_geometry() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    win_x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    win_y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    win_w=$(sed -n 's/.*Width: *//p' <<<"$info")
    win_h=$(sed -n 's/.*Height: *//p' <<<"$info")
    [ -n "$win_x" ] && [ -n "$win_y" ]
}

main_window=""
find_main_window() {
    local w
    alive || fail "the program ended at start-up"
    for w in $(visible_windows); do
        if window_geometry "$w" && [ "$win_w" -eq 551 ]; then
            main_window=$w
            return 0
        fi
    done
    return 1
}
poll 300 find_main_window || fail "the main window did not appear"
window_geometry "$main_window"
main_x=$win_x
main_y=$win_y
menu_h=$((win_h - 339)) # the client area of 551 x 339 lies under the menu bar
echo "soak: display $DISPLAY, seed $seed, ${run_seconds} s, main window at $main_x,$main_y"

# ---- Answering what opens ------------------------------------------------------------------

others() { visible_windows | grep -vx "$main_window"; }
no_others() { [ -z "$(others)" ]; }

# Closes every window but the main one: a modal dialog or box gets Return or Escape (Return
# answers the question box with "Да"); one that stays, and every window without modality,
# gets the window manager's close. Never Alt+F4: it could reach the main window.
close_others() {
    local round list active tries_on=0 last=""
    for ((round = 0; round < 40; round++)); do
        list=$(others)
        [ -z "$list" ] && return 0
        alive || fail "the program ended while a window was open"
        active=$(xdotool getactivewindow 2>/dev/null)
        if [ -n "$active" ] && [ "$active" != "$main_window" ] && grep -qx "$active" <<<"$list"; then
            [ "$active" = "$last" ] && tries_on=$((tries_on + 1)) || tries_on=0
            last=$active
            echo "  answer $active ($(xdotool getwindowname "$active" 2>/dev/null)) try $tries_on" >>"$work/actions.log"
            if [ "$tries_on" -ge 3 ] || ! modal "$active"; then
                wmctrl -i -c "$active"
            elif ((RANDOM % 2)); then
                xdotool key --clearmodifiers Return
            else
                xdotool key --clearmodifiers Escape
            fi
        else
            # An open menu takes Escape; windows without modality are closed.
            echo "  close $(tr '\n' ' ' <<<"$list")(active: $active)" >>"$work/actions.log"
            xdotool key --clearmodifiers Escape
            local w
            for w in $list; do
                wmctrl -i -c "$w" 2>/dev/null
            done
        fi
        poll 5 no_others
    done
    fail "windows stayed open: $(others)"
}

modal() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MODAL; }

main_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$main_window" ]; }
activate_main() {
    main_active && return 0
    xdotool windowactivate "$main_window" 2>/dev/null
    poll 100 main_active
}

# ---- Input ---------------------------------------------------------------------------------

click_at() { # client x, client y below the menu bar, button
    echo "click $*" >>"$work/actions.log"
    xdotool mousemove $((main_x + $1)) $((main_y + menu_h + $2)) click "$3"
}

click_board() {
    local cell=$((RANDOM % 50)) button
    case $((RANDOM % 10)) in
    0) button=2 ;;
    1 | 2) button=3 ;;
    *) button=1 ;;
    esac
    # Ten columns and five rows of 54-pixel cells, 5 and 10 pixels in from the corner.
    click_at $((5 + cell / 5 * 54 + 5 + RANDOM % 44)) $((10 + cell % 5 * 54 + 5 + RANDOM % 44)) "$button"
}

click_outside() {
    case $((RANDOM % 3)) in
    0) click_at $((5 + RANDOM % 540)) $((285 + RANDOM % 50)) $((1 + RANDOM % 3)) ;; # status area
    1) click_at $((RANDOM % 551)) $((RANDOM % 10)) 1 ;; # the strip above the board
    *) xdotool mousemove $((RANDOM % 100)) $((RANDOM % 100)) click 1 ;; # the desktop
    esac
}

random_key() {
    local keys=(F3 ctrl+n F1 Escape Return)
    activate_main || return 0
    local key=${keys[RANDOM % ${#keys[@]}]}
    echo "key $key" >>"$work/actions.log"
    xdotool key --clearmodifiers "$key"
}

menu_open() { [ -n "$(others)" ]; }

# Opens a heading of the menu bar with a click and walks its items with the keyboard. Only the
# first items are reached going down (Выход is last under "Файл", the web commands follow
# "О программе"), and going up from an open menu starts at its last item.
menu_command() {
    local heading_x=$1
    shift
    echo "menu $heading_x: $*" >>"$work/actions.log"
    activate_main || return 0
    xdotool mousemove $((main_x + heading_x)) $((main_y + menu_h / 2)) click 1
    poll 20 menu_open || return 0
    xdotool key --clearmodifiers "$@" Return
}

file_menu() { menu_command 25 "$@"; }
options_menu() { menu_command 72 "$@"; }
help_menu() { menu_command 130 "$@"; }

downs() { # n Down keys
    local k
    for ((k = 0; k < $1; k++)); do printf 'Down '; done
}

# shellcheck disable=SC2046 # the key lists split into words on purpose
random_menu_command() {
    case $((RANDOM % 12)) in
    0) file_menu Down ;;                                   # Новая игра
    1) file_menu Down Down ;;                              # Пауза (Открыть карты when off)
    2) file_menu Down Down Down ;;                         # Открыть карты, or Лучшие игроки
    3) file_menu Up Up ;;                                  # Средняя статистика
    4) file_menu Up Up Up ;;                               # Лучшие игроки
    5) options_menu Down ;;                                # Звук
    6) options_menu Down Down Right $(downs $((RANDOM % 4))) ;; # a colour
    7 | 8 | 9) options_menu Down Down Down Right $(downs $((RANDOM % 4))) ;; # 1 to 4 players
    10) help_menu Down ;;                                  # Помощь
    *) help_menu Down Down ;;                              # О программе
    esac
}

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status" 2>/dev/null; }

# ---- The run -------------------------------------------------------------------------------

close_others
# Warm-up: every command and dialog once, so that what Qt makes on first use is made.
for command in "file_menu Down" "file_menu Up Up" "file_menu Up Up Up" "options_menu Down" \
    "options_menu Down" "options_menu Down Down Right Down" \
    "options_menu Down Down Down Right Down" "options_menu Down Down Down Right" \
    "help_menu Down" "help_menu Down Down" "file_menu Down Down Down"; do
    $command
    close_others
done

start=$SECONDS
warm_up=$((run_seconds / 5))
baseline=""
samples=()
next_sample=$start
actions=0
while ((SECONDS - start < run_seconds)); do
    alive || fail "the program ended after $actions actions"
    case $((RANDOM % 20)) in
    0 | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8) click_board ;;
    9) click_outside ;;
    10 | 11 | 12 | 13) random_key ;;
    *) random_menu_command ;;
    esac
    actions=$((actions + 1))
    close_others
    if ((SECONDS >= next_sample)); then
        rss=$(rss_kb)
        [ -n "$rss" ] || fail "the program ended after $actions actions"
        samples+=("$rss")
        if [ -z "$baseline" ] && ((SECONDS - start >= warm_up)); then
            baseline=$rss
        fi
        next_sample=$((SECONDS + 5))
    fi
done
alive || fail "the program ended after $actions actions"
last=$(rss_kb)
[ -n "$baseline" ] || baseline=${samples[0]:-$last}
echo "soak: $actions actions; VmRSS samples (kB): ${samples[*]} $last"
growth=$((last - baseline))
echo "soak: VmRSS after warm-up $baseline kB, at the end $last kB, growth $growth kB"
if ((growth > rss_growth_limit_kb)); then
    fail "memory grew by $growth kB (limit $rss_growth_limit_kb kB)"
fi

# ---- Closing -------------------------------------------------------------------------------

close_others
activate_main || fail "the main window could not be activated to close it"
xdotool key alt+F4
ended() { ! alive; }
poll 200 ended || fail "the program did not end after Alt+F4"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"

"$settings_check" "$config/Zorvik.ini" || fail "the saved settings do not load cleanly"
if [ -s "$work/opened.log" ]; then
    echo "soak: addresses handed to the opener:" && cat "$work/opened.log"
fi
grep -i -E "runtime error|AddressSanitizer|LeakSanitizer" "$work/zorvik.log" &&
    fail "a sanitizer reported"
echo "soak: passed"
[ -n "${ZORVIK_SOAK_KEEP:-}" ] || rm -rf "$work"
exit 0
