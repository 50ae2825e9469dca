#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the unit tests with AddressSanitizer and UndefinedBehaviorSanitizer in their own tree
# and runs them there. The tree has no benchmarks, no screenshot tool and none of the checks of
# the built program (label "release": end to end, soak, packaging), which the Release build
# runs. Any sanitizer report fails the test that made it, and with it this script.
# Usage: scripts/sanitize.sh   (tree: $ZORVIK_ASAN_BUILD_DIR, default build-asan; the CTest
# output goes to $ZORVIK_SANITIZE_TEST_LOG when set, else to standard output, and a JUnit
# report to $ZORVIK_SANITIZE_JUNIT when set)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ASAN_BUILD="${ZORVIK_ASAN_BUILD_DIR:-$ROOT/build-asan}"
OPTIONS=(-DZORVIK_SANITIZE=ON -DZORVIK_BUILD_BENCH=OFF -DZORVIK_BUILD_SHOTS=OFF
         -DZORVIK_RELEASE_CHECKS=OFF -DZORVIK_WERROR=ON)

# An existing tree is given the options again, in case it was made before them.
if [ -f "$ASAN_BUILD/CMakeCache.txt" ]; then
    cmake -B "$ASAN_BUILD" "${OPTIONS[@]}" >/dev/null
fi
build_tree "$ASAN_BUILD" "${OPTIONS[@]}"

# abort_on_error and halt_on_error turn the first report into a failed test; a leak report
# makes the process exit non-zero at its end.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The sanitizers split their options at spaces and colons, which a checkout's path may hold:
# the suppressions are read from a copy at a path of our own making.
suppressions=$(mktemp /tmp/zorvik-lsan.XXXXXX)
trap 'rm -f "$suppressions"' EXIT
cp "$ROOT/tests/robustness/lsan.supp" "$suppressions"
export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"

cd "$ASAN_BUILD"
# Only unit tests are registered here; -LE keeps it so for a tree configured otherwise.
args=(--output-on-failure --parallel "$(nproc)" -LE release --test-output-size-passed 65536
      --test-output-size-failed 1048576)
if [ -n "${ZORVIK_SANITIZE_JUNIT:-}" ]; then args+=(--output-junit "$ZORVIK_SANITIZE_JUNIT"); fi
if [ -n "${ZORVIK_SANITIZE_TEST_LOG:-}" ]; then
    ctest "${args[@]}" >"$ZORVIK_SANITIZE_TEST_LOG" 2>&1
else
    ctest "${args[@]}"
fi
