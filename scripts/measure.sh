#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Whole-process figures of the built game beside the floor (bench/floor: a plain Qt Widgets
# window with the same menu bar, a board of 50 painted cells and two labels ticking once a
# second), on one private X server (Xvfb + openbox), interleaved: each round runs every
# program once in turn, and each figure is the median over the rounds, printed with its
# ratio to the floor's. Per run:
#   - first paint: exec to the first window painted (the splash for the game; the program's
#     own trace, ZORVIK_TRACE_STARTUP, counted from `date +%s%N` just before the exec);
#   - mapped to painted: the game window's first expose through its paint and flush;
#   - 20 clicks on the board with xdotool; release to screen change: each release's arrival
#     in the program to the end of the paint and flush it caused (median of the 20);
#   - RSS (VmRSS), USS (Private_Clean + Private_Dirty of smaps_rollup) and its dirty part
#     after the clicks;
#   - an idle minute with the clock running: CPU (the threads' schedstat) and wake-ups
#     (voluntary + involuntary context switches of every thread), and the threads alive at
#     its end and those that ended within it.
# Then the board benchmark once on the real X server (QT_QPA_PLATFORM=xcb).
#
# Usage: scripts/measure.sh [build-dir [other-build-dir]]
#   build-dir (default build-bench) holds ui/zorvik and bench/zorvik_floor; the second,
#   optional, is another tree of the game (an older commit, other flags), measured as a third
#   program in each round.
# Environment: ROUNDS (default 5), IDLE_SECONDS (60), CLICKS (20), OUT (folder for the raw
#              figures; default <build-dir>/measure), EXTRA_ENV (e.g. "QT_XCB_NO_MITSHM=1",
#              set for the game of build-dir only: give the same tree twice to set a
#              variable against the game without it).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build-bench}" && pwd)"
OTHER_BUILD="${2:+$(cd "$2" && pwd)}"
FLOOR="$BUILD/bench/zorvik_floor"
BOARD_BENCH="$BUILD/bench/zorvik_bench_board"
ROUNDS=${ROUNDS:-5}
IDLE_SECONDS=${IDLE_SECONDS:-60}
CLICKS=${CLICKS:-20}
EXTRA_ENV=${EXTRA_ENV:-}
OUT=${OUT:-$BUILD/measure}
declare -A PROGRAM=([floor]="$FLOOR" [zorvik]="$BUILD/ui/zorvik")
NAMES=(floor zorvik)
if [ -n "$OTHER_BUILD" ]; then
    PROGRAM[second]="$OTHER_BUILD/ui/zorvik"
    NAMES+=(second)
fi
for name in "${NAMES[@]}"; do
    [ -x "${PROGRAM[$name]}" ] || { echo "no program at ${PROGRAM[$name]}: build it first" >&2; exit 1; }
done
mkdir -p "$OUT"
WORK=$(mktemp -d /tmp/zorvik-measure-XXXXXX)

xvfb_pid=""
openbox_pid=""
game_pid=""
stop() { # stop PID: ends one process this script started and waits for it
    if [ -n "$1" ] && kill -0 "$1" 2>/dev/null; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}
cleanup() {
    stop "$game_pid"
    stop "$openbox_pid"
    stop "$xvfb_pid"
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

median() { # numbers on stdin, one per line
    sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# start NAME RUN: starts the program in the data folder (so the game finds its cues and help
# file as beside an installed program) on a fresh configuration folder; sets game_pid.
start() {
    local config="$WORK/config-$1-$2" extra=()
    mkdir -p "$config"
    [ "$1" = zorvik ] && [ -n "$EXTRA_ENV" ] && read -ra extra <<<"$EXTRA_ENV"
    (cd "$ROOT/data" && exec env "${extra[@]}" XDG_CONFIG_HOME="$config" \
        ZORVIK_TRACE_STARTUP="$(date +%s%N)" "${PROGRAM[$1]}" 2>"$WORK/stderr-$1-$2") &
    game_pid=$!
}

game_window() { # the shown 551-pixel-wide window (the game's splash is narrower)
    local i window WIDTH
    for i in $(seq 300); do
        for window in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
            WIDTH=0
            eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null | grep '^WIDTH=')"
            [ "${WIDTH:-0}" -eq 551 ] && { echo "$window"; return 0; }
        done
        sleep 0.05
    done
    return 1
}

# threads PID: one line per thread: its id, its time on a CPU (ns) and its context switches.
threads_now() {
    local task
    for task in /proc/"$1"/task/*; do
        echo "${task##*/} $(awk '{print $1}' "$task/schedstat" 2>/dev/null)" \
            "$(awk '/ctxt_switches/ {s += $2} END {print s}' "$task/status" 2>/dev/null)"
    done
}
# idle_cost BEFORE AFTER: "CPU-ms wake-ups ended-threads" between two threads_now listings.
# A thread alive at both ends counts its difference, one born in between all of its own; one
# that ended in between cannot be read any more and counts one wake-up (the timed-out wait
# that ended it) and no CPU.
idle_cost() {
    awk 'NR == FNR {cpu[$1] = $2; sw[$1] = $3; next}
         {if ($1 in cpu) {c += $2 - cpu[$1]; w += $3 - sw[$1]; delete cpu[$1]} else {c += $2; w += $3}}
         END {ended = length(cpu); printf "%d %d %d\n", c / 1e6, w + ended, ended}' "$1" "$2"
}
traced() { # traced FILE NAME: the value of "startup NAME MS"
    awk -v w="$2" '$1 == "startup" && $2 == w {print $3; exit}' "$1"
}

# Resident kilobytes by kind of mapping, from the lines of rss-by-mapping.
group_mappings() {
    awk '{n = $3; g = "other libraries"}
        n ~ /libQt6(Core|Gui|Widgets|XcbQpa|DBus)/ {g = "Qt Core, Gui, Widgets, XcbQpa, DBus"}
        n ~ /pulse|sndfile|FLAC|vorbis|opus|ogg|mp3lame|mpg123|asyncns|libgomp/ {g = "the sound libraries: libpulse, libsndfile and its codecs"}
        n ~ /libicu/ {g = "ICU"}
        n ~ /libc\.so|libstdc|libm\.so|ld-linux|libgcc/ {g = "C and C++ run time"}
        n ~ /libX|libxcb|libxkb|libSM|libICE/ {g = "X11 and xcb"}
        n ~ /harfbuzz|freetype|fontconfig|graphite|png|\.ttf|brotli|expat|libz\./ {g = "fonts and text: font files, freetype, harfbuzz, fontconfig"}
        n ~ /GL|EGL/ {g = "OpenGL dispatch (linked by Qt Gui)"}
        n ~ /glib|pcre|systemd|dbus-1|gcrypt|gpg-error|lz4|zstd|lzma|libcap|libmd|libbsd|b2|double-conv|md4c/ {g = "glib, dbus, systemd, compression"}
        n ~ /^\[(heap|anonymous|stack)\]|memfd/ {g = "heap, anonymous maps, stack, X shared image"}
        n ~ /zorvik(_floor)?$/ {g = "the program itself"}
        {s[g] += $1; t += $1}
        END {for (g in s) printf "%8d kB  %s\n", s[g], g; printf "%8d kB  total\n", t}' | sort -rn
}

# run NAME ROUND: one whole run of one program; appends a line of figures to runs.txt.
run() {
    local name=$1 round=$2 window X Y WIDTH HEIGHT SCREEN k column row button
    start "$name" "$round"
    window=$(game_window) || { echo "$name round $round: the window did not show" >&2; exit 1; }
    sleep 1
    # The board lies 5 pixels in and 10 below the 19-pixel menu bar. Two left releases and the
    # right one that ends the turn, over and over, on cells spread over the board.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    for k in $(seq 0 $((CLICKS - 1))); do
        column=$((k * 3 % 10)) row=$((k * 7 % 5)) button=$([ $((k % 3)) -eq 2 ] && echo 3 || echo 1)
        xdotool mousemove $((X + 5 + 27 + 54 * column)) $((Y + 19 + 10 + 27 + 54 * row)) click "$button"
        sleep 0.15
    done
    sleep 1
    local err="$WORK/stderr-$name-$round" rss uss dirty threads
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$game_pid/status")
    uss=$(awk '/^Private_(Clean|Dirty):/ {s += $2} END {print s}' "/proc/$game_pid/smaps_rollup")
    # Private_Clean holds pages of libraries that no other process maps at that moment, so
    # USS moves with what else runs on the machine; the dirty part is the program's own.
    dirty=$(awk '/^Private_Dirty:/ {print $2}' "/proc/$game_pid/smaps_rollup")
    awk '/^[0-9a-f]+-[0-9a-f]+ / {name = (NF >= 6 ? $6 : "[anonymous]")}
         /^Rss:/ {rss[name] += $2}
         END {for (n in rss) if (rss[n] > 0) printf "%8d kB  %s\n", rss[n], n}' \
        "/proc/$game_pid/smaps" | sort -rn >"$OUT/rss-by-mapping-$name-$round.txt"
    group_mappings <"$OUT/rss-by-mapping-$name-$round.txt" >"$OUT/rss-by-group-$name-$round.txt"
    local cost
    threads_now "$game_pid" >"$WORK/threads-before"
    sleep "$IDLE_SECONDS"
    threads_now "$game_pid" >"$WORK/threads-after"
    read -ra cost < <(idle_cost "$WORK/threads-before" "$WORK/threads-after")
    threads=$(wc -l <"$WORK/threads-after")
    local first release
    first=$(traced "$err" "$([ "$name" = floor ] && echo window-painted || echo splash-painted)")
    release=$(awk '$1 == "paint" && $2 == "release" {last[$3] = $4}
                   END {for (n in last) print last[n]}' "$err" | median)
    echo "$name $round first_paint_ms $first mapped_to_painted_ms $(traced "$err" mapped-to-painted)" \
        "rss_kb $rss uss_kb $uss private_dirty_kb $dirty idle_cpu_ms ${cost[0]} idle_wakeups ${cost[1]}" \
        "release_ms $release threads $threads threads_ended_idle ${cost[2]}" \
        "releases $(awk '$2 == "release" {n[$3]} END {print length(n)}' "$err")" | tee -a "$OUT/runs.txt"
    stop "$game_pid"
    game_pid=""
}

start_xvfb "$WORK/xvfb.log" 1280x1024x24 || { echo "could not start Xvfb" >&2; exit 1; }
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
openbox >"$WORK/openbox.log" 2>&1 &
openbox_pid=$!
sleep 0.5

echo "== $ROUNDS interleaved rounds of: ${NAMES[*]} (idle $IDLE_SECONDS s, $CLICKS clicks) on $DISPLAY"
[ -n "$EXTRA_ENV" ] && echo "   the game's extra environment: $EXTRA_ENV"
: >"$OUT/runs.txt"
# One unrecorded warm-up of each, so the first round does not pay for cold caches.
for name in "${NAMES[@]}"; do
    start "$name" warm
    game_window >/dev/null || true
    stop "$game_pid"
    game_pid=""
done
for round in $(seq 1 "$ROUNDS"); do
    for name in "${NAMES[@]}"; do
        run "$name" "$round"
    done
done

# The medians, and each as a ratio to the floor's.
figures=(first_paint_ms mapped_to_painted_ms rss_kb uss_kb private_dirty_kb idle_cpu_ms idle_wakeups release_ms threads threads_ended_idle)
figure_median() { # figure_median NAME FIGURE
    awk -v n="$1" -v f="$2" '$1 == n {for (i = 3; i < NF; i += 2) if ($i == f) print $(i + 1)}' \
        "$OUT/runs.txt" | median
}
{
    printf '%-22s' figure
    for name in "${NAMES[@]}"; do printf '%16s' "$name"; done
    for name in "${NAMES[@]:1}"; do printf '%16s' "$name/floor"; done
    echo
    for figure in "${figures[@]}"; do
        printf '%-22s' "$figure"
        declare -A value=()
        for name in "${NAMES[@]}"; do
            value[$name]=$(figure_median "$name" "$figure")
            printf '%16s' "${value[$name]}"
        done
        for name in "${NAMES[@]:1}"; do
            printf '%16s' "$(awk -v a="${value[$name]}" -v b="${value[floor]}" \
                'BEGIN {if (b + 0 == 0) print "n/a"; else printf "%.2f", a / b}')"
        done
        echo
    done
} | tee "$OUT/ratios.txt"
for name in "${NAMES[@]}"; do
    echo "-- resident memory by kind, $name (last round):"
    cat "$OUT/rss-by-group-$name-$ROUNDS.txt"
done

if [ -x "$BOARD_BENCH" ]; then
    echo "== board benchmark on the X server (xcb)"
    "$BOARD_BENCH" --benchmark_filter='Repaint|Release|Tick' 2>/dev/null | grep -E 'median|mean' |
        tee "$OUT/board-xcb.txt"
fi
echo "raw figures: $OUT"
