#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the INI fuzz target with clang++ in its own tree and runs it for a bounded time.
# Usage: scripts/fuzz-ini.sh [seconds]   (default 60). Exits non-zero when the fuzzer finds a
# crash or a broken round trip; exits 0 with a note when clang++ is not installed.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZORVIK_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
SECONDS_TO_RUN="${1:-60}"

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz-ini: clang++ is not installed; the INI fuzz run is skipped."
    exit 0
fi

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DZORVIK_FUZZ=ON \
        -DZORVIK_BUILD_UI=OFF -DZORVIK_BUILD_BENCH=OFF -DZORVIK_WERROR=ON
elif ! grep -qx 'ZORVIK_WERROR:BOOL=ON' "$BUILD/CMakeCache.txt"; then
    cmake -B "$BUILD" -DZORVIK_WERROR=ON >/dev/null
fi
cmake --build "$BUILD" --target ini_fuzz --parallel "$(nproc)"

# The fuzzer adds what it finds to a working corpus in the build tree; the seeds in the
# repository stay as they are.
CORPUS="$BUILD/fuzz/ini-corpus"
ARTIFACTS="$BUILD/fuzz/ini-artifacts"
mkdir -p "$CORPUS" "$ARTIFACTS"

echo "fuzz-ini: running for ${SECONDS_TO_RUN} s"
"$BUILD/fuzz/ini_fuzz" "$CORPUS" "$ROOT/fuzz/corpus" \
    -dict="$ROOT/fuzz/ini.dict" \
    -max_total_time="$SECONDS_TO_RUN" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$ARTIFACTS/" -print_final_stats=1
echo "fuzz-ini: no crash in ${SECONDS_TO_RUN} s"
