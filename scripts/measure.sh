#!/bin/bash
# Whole-process figures of the built game on a private X server (Xvfb + openbox):
#   - start-up: from exec to the splash painted, to the windows created and the first deal,
#     and the time spent creating the windows and dealing (the program's own trace,
#     ZORVIK_TRACE_STARTUP);
#   - resident memory once the main window is shown and a few cards were clicked, with its
#     split by mapping (/proc/<pid>/smaps_rollup and /proc/<pid>/smaps);
#   - CPU used over an idle minute of a game with the clock running (utime + stime of
#     /proc/<pid>/stat, and the threads' schedstat for a finer figure);
#   - the board benchmark once more on the real X server (QT_QPA_PLATFORM=xcb).
# Each figure is taken several times; the median is reported.
#
# Usage: scripts/measure.sh [build-dir]   (default: build-bench)
# Environment: STARTUP_RUNS (default 7), IDLE_RUNS (3), IDLE_SECONDS (60),
#              OUT (folder for the raw figures; default <build-dir>/measure).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build-bench}" && pwd)"
PROGRAM="$BUILD/ui/zorvik"
BOARD_BENCH="$BUILD/bench/zorvik_bench_board"
STARTUP_RUNS=${STARTUP_RUNS:-7}
IDLE_RUNS=${IDLE_RUNS:-3}
IDLE_SECONDS=${IDLE_SECONDS:-60}
OUT=${OUT:-$BUILD/measure}
[ -x "$PROGRAM" ] || { echo "no program at $PROGRAM: build it first" >&2; exit 1; }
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
    sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# Starts the game in the data folder (so its cues and help file are found as beside an
# installed program) on a fresh configuration folder; sets game_pid.
start_game() {
    local config="$WORK/config-$1"
    mkdir -p "$config"
    (cd "$ROOT/data" && exec env XDG_CONFIG_HOME="$config" ZORVIK_TRACE_STARTUP="$(date +%s%N)" \
        "$PROGRAM" 2>"$WORK/stderr-$1") &
    game_pid=$!
}

wait_for_line() { # wait_for_line FILE PATTERN SECONDS
    local i
    for i in $(seq $(($3 * 20))); do
        grep -q "$2" "$1" 2>/dev/null && return 0
        sleep 0.05
    done
    return 1
}

main_window() { # the shown main window's id; the splash carries the same name, so wait for
    # the window that is as wide as the main window (551 pixels)
    local i window WIDTH
    for i in $(seq 200); do
        for window in $(xdotool search --onlyvisible --pid "$game_pid" --name '^Zorvik$' 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null | grep '^WIDTH=')"
            [ "${WIDTH:-0}" -eq 551 ] && { echo "$window"; return 0; }
        done
        sleep 0.05
    done
    return 1
}

cpu_ticks() { # utime + stime of the whole process
    awk '{sub(/^.*\) /, ""); print $12 + $13}' "/proc/$1/stat"
}

cpu_ns() { # time on a CPU of all the process's threads
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s}'
}

switches() { # context switches of all threads: how often the process woke up
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {s += $2} END {print s}'
}

# Resident kilobytes by kind of mapping, from the lines of rss-by-mapping.
group_mappings() {
    awk '{n = $3; g = "other libraries"}
        n ~ /libQt6(Core|Gui|Widgets|XcbQpa|DBus)/ {g = "Qt Core, Gui, Widgets, XcbQpa, DBus"}
        n ~ /libQt6(Multimedia|Network)|pulse|sndfile|FLAC|vorbis|opus|ogg|mp3lame|mpg123|krb5|gssapi|k5crypto|libproxy|asyncns|keyutils|com_err|libgomp/ {g = "Qt Multimedia and its audio, codec and network libraries"}
        n ~ /libicu/ {g = "ICU"}
        n ~ /libc\.so|libstdc|libm\.so|ld-linux|libgcc/ {g = "C and C++ run time"}
        n ~ /libX|libxcb|libxkb|libSM|libICE/ {g = "X11 and xcb"}
        n ~ /harfbuzz|freetype|fontconfig|graphite|png|\.ttf|brotli|expat|libz\./ {g = "fonts and text: font files, freetype, harfbuzz, fontconfig"}
        n ~ /GL|EGL/ {g = "OpenGL dispatch (linked by Qt Gui)"}
        n ~ /glib|pcre|systemd|dbus-1|gcrypt|gpg-error|lz4|zstd|lzma|libcap|libmd|libbsd|b2|double-conv|md4c/ {g = "glib, dbus, systemd, compression"}
        n ~ /^\[(heap|anonymous|stack)\]|memfd/ {g = "heap, anonymous maps, stack, X shared image"}
        n ~ /zorvik$/ {g = "the program itself"}
        {s[g] += $1; t += $1}
        END {for (g in s) printf "%8d kB  %s\n", s[g], g; printf "%8d kB  total\n", t}' | sort -rn
}

start_xvfb "$WORK/xvfb.log" 1280x1024x24 || { echo "could not start Xvfb" >&2; exit 1; }
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
openbox >"$WORK/openbox.log" 2>&1 &
openbox_pid=$!
sleep 0.5

echo "== start-up ($STARTUP_RUNS runs after one warm-up) on $DISPLAY"
: >"$OUT/startup.txt"
for run in $(seq 0 "$STARTUP_RUNS"); do
    start_game "startup-$run"
    wait_for_line "$WORK/stderr-startup-$run" "windows-and-deal-took" 10 || echo "run $run: no trace" >&2
    stop "$game_pid"
    game_pid=""
    if [ "$run" -gt 0 ]; then
        grep '^startup ' "$WORK/stderr-startup-$run" | sed "s/^/run $run /" >>"$OUT/startup.txt"
    fi
done
for what in main-entered splash-painted windows-created windows-and-deal-took; do
    printf '%-24s median %s ms\n' "$what" \
        "$(awk -v w="$what" '$4 == w {print $5}' "$OUT/startup.txt" | median)"
done | tee "$OUT/startup-median.txt"

echo "== memory and idle CPU ($IDLE_RUNS runs, $IDLE_SECONDS s idle each)"
: >"$OUT/memory.txt"
: >"$OUT/idle.txt"
for run in $(seq 1 "$IDLE_RUNS"); do
    start_game "idle-$run"
    window=$(main_window)
    [ -n "$window" ] || { echo "run $run: the main window did not show" >&2; exit 1; }
    sleep 0.5
    # A few cards: two left releases, the right release that turns them down, one more card.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    board_x=$((X + 5)) board_y=$((Y + 19 + 10))
    for cell in "0 0 1" "3 2 1" "5 4 3" "7 1 1"; do
        read -r column row button <<<"$cell"
        xdotool mousemove $((board_x + 27 + 54 * column)) $((board_y + 27 + 54 * row)) click "$button"
        sleep 0.2
    done
    sleep 1
    smaps="$OUT/smaps-$run.txt"
    cp "/proc/$game_pid/smaps" "$smaps"
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$game_pid/status")
    awk -v run="$run" -v rss="$rss" '
        /^(Rss|Pss|Shared_Clean|Shared_Dirty|Private_Clean|Private_Dirty|Anonymous):/ {f[$1] = $2}
        END {printf "run %s VmRSS %d kB Pss %d Anonymous %d Private_Dirty %d Private_Clean %d Shared_Clean %d\n",
             run, rss, f["Pss:"], f["Anonymous:"], f["Private_Dirty:"], f["Private_Clean:"], f["Shared_Clean:"]}' \
        "/proc/$game_pid/smaps_rollup" >>"$OUT/memory.txt"
    # Resident kilobytes by mapping: each library (code and data), the heap, anonymous maps.
    awk '/^[0-9a-f]+-[0-9a-f]+ / {name = (NF >= 6 ? $6 : "[anonymous]")}
         /^Rss:/ {rss[name] += $2}
         END {for (n in rss) if (rss[n] > 0) printf "%8d kB  %s\n", rss[n], n}' "$smaps" |
        sort -rn >"$OUT/rss-by-mapping-$run.txt"
    pmap -x "$game_pid" >"$OUT/pmap-$run.txt" 2>/dev/null || true
    group_mappings <"$OUT/rss-by-mapping-$run.txt" >"$OUT/rss-by-group-$run.txt"

    ticks0=$(cpu_ticks "$game_pid") ns0=$(cpu_ns "$game_pid") sw0=$(switches "$game_pid")
    sleep "$IDLE_SECONDS"
    ticks1=$(cpu_ticks "$game_pid") ns1=$(cpu_ns "$game_pid") sw1=$(switches "$game_pid")
    hz=$(getconf CLK_TCK)
    echo "run $run cpu_ms $(((ticks1 - ticks0) * 1000 / hz)) schedstat_ms $(((ns1 - ns0) / 1000000)) wakeups $((sw1 - sw0)) seconds $IDLE_SECONDS" >>"$OUT/idle.txt"
    stop "$game_pid"
    game_pid=""
done
{
    echo "VmRSS       median $(awk '{print $4}' "$OUT/memory.txt" | median) kB"
    echo "Pss         median $(awk '{print $7}' "$OUT/memory.txt" | median) kB (shared pages split among the processes that map them)"
    echo "Anonymous   median $(awk '{print $9}' "$OUT/memory.txt" | median) kB"
    echo "idle CPU    median $(awk '{print $4}' "$OUT/idle.txt" | median) ms (stat)," \
        "$(awk '{print $6}' "$OUT/idle.txt" | median) ms (schedstat)," \
        "$(awk '{print $8}' "$OUT/idle.txt" | median) context switches in $IDLE_SECONDS s"
} | tee "$OUT/memory-idle-median.txt"
echo "-- resident memory by kind (last run):"
cat "$OUT/rss-by-group-$IDLE_RUNS.txt"
echo "-- largest resident mappings (last run):"
head -15 "$OUT/rss-by-mapping-$IDLE_RUNS.txt"

if [ -x "$BOARD_BENCH" ]; then
    echo "== board benchmark on the X server (xcb)"
    "$BOARD_BENCH" --benchmark_filter='Repaint|Release|Tick' 2>/dev/null | grep -E 'median|mean' |
        tee "$OUT/board-xcb.txt"
fi
echo "raw figures: $OUT"
