#!/usr/bin/env bash
# Builds every target with AddressSanitizer and UndefinedBehaviorSanitizer in its own tree and
# runs the tests there once more, all but the long end-to-end and soak runs. Any sanitizer
# report fails the test that made it, and with it this script.
# Usage: scripts/sanitize.sh   (tree: $ZORVIK_ASAN_BUILD_DIR, default build-asan)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ASAN_BUILD="${ZORVIK_ASAN_BUILD_DIR:-$ROOT/build-asan}"

build_tree "$ASAN_BUILD" -DZORVIK_SANITIZE=ON

# abort_on_error and halt_on_error turn the first report into a failed test; a leak report
# makes the process exit non-zero at its end.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/robustness/lsan.supp:print_suppressions=0"

cd "$ASAN_BUILD"
ctest --output-on-failure --parallel "$(nproc)" -E 'e2e|soak'
