#!/bin/bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Memory under a long storm of random input: runs the soak (tests/robustness/soak.sh) for ten
# minutes instead of its test's 90 s and reports the game's resident memory one minute in and
# at the end, with the mappings that grew between the two. For measurement only; the test
# command keeps its short soak.
# Usage: bench/storm.sh <zorvik> <settings_check> [out-dir]
# Environment: STORM_SECONDS (default 600), ZORVIK_SOAK_SEED; anything else exported (for
#              instance MALLOC_ARENA_MAX) reaches the game.
set -euo pipefail
zorvik=$(realpath "$1")
settings_check=$(realpath "$2")
out=${3:-$(mktemp -d /tmp/zorvik-storm-XXXXXX)}
seconds=${STORM_SECONDS:-600}
mkdir -p "$out"
export ZORVIK_STORM_TAG="storm-$$"

ZORVIK_SOAK_SECONDS=$seconds ZORVIK_SOAK_RSS_GROWTH_KB=1000000 \
    "$(dirname "${BASH_SOURCE[0]}")/../tests/robustness/soak.sh" "$zorvik" "$settings_check" \
    >"$out/soak.log" 2>&1 &
soak_pid=$!

game() { # the game started by this storm: its environment holds our tag
    local p
    for p in $(pgrep -x zorvik); do
        tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "ZORVIK_STORM_TAG=$ZORVIK_STORM_TAG" &&
            { echo "$p"; return 0; }
    done
    return 1
}
snapshot() { # snapshot PID NAME: VmRSS, the rollup and Rss by mapping
    grep -E '^VmRSS' "/proc/$1/status" >"$out/$2-status.txt"
    cp "/proc/$1/smaps_rollup" "$out/$2-rollup.txt"
    awk '/^[0-9a-f]+-[0-9a-f]+ / {name = (NF >= 6 ? $6 : "[anonymous]")}
         /^Rss:/ {rss[name] += $2}
         END {for (n in rss) printf "%d %s\n", rss[n], n}' "/proc/$1/smaps" | sort -k2 >"$out/$2-mappings.txt"
}

pid=""
for _ in $(seq 600); do pid=$(game) && break; sleep 0.1; done
[ -n "$pid" ] || { echo "storm: the game did not start" >&2; exit 1; }
# The soak's own clock starts after its warm-up of every command; wait for its first line.
until grep -q "main window at" "$out/soak.log"; do sleep 0.2; done
sleep 60
snapshot "$pid" minute-1
sleep $((seconds - 60 - 10))
snapshot "$pid" end
wait "$soak_pid" || true
grep -E "^soak: (VmRSS|passed|FAIL)" "$out/soak.log" || true
first=$(awk '{print $2}' "$out/minute-1-status.txt")
last=$(awk '{print $2}' "$out/end-status.txt")
echo "storm: VmRSS one minute in $first kB, near the end $last kB, growth $((last - first)) kB"
echo "storm: mappings that grew (kB):"
join -1 2 -2 2 -a 2 -e 0 -o 0,1.1,2.1 "$out/minute-1-mappings.txt" "$out/end-mappings.txt" |
    awk '$3 != $2 {printf "%8d  %s\n", $3 - $2, $1}' | sort -rn | head -15
echo "storm: raw figures in $out"
