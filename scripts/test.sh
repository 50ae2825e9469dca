#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and runs every check, in three stages at once:
#   fuzz        the settings parser under libFuzzer for a bounded time (scripts/fuzz-ini.sh);
#   sanitizers  the unit tests built with AddressSanitizer and UBSan (scripts/sanitize.sh);
#   release     the program's own build and every test through CTest: the unit tests once more
#               as the program is shipped, and the checks of the built program (end to end
#               under Xvfb, the random-input soak, the packaging), which run in this build only.
# Which build runs a CTest test follows from where it is registered, so a new test needs no
# change here: every test in tests/e2e/ and tests/packaging/ (and the soak) carries the label
# "release" and is left out of the sanitizer tree (ZORVIK_RELEASE_CHECKS=OFF); every other
# test is a unit test and runs in both. Tests that need a display, a sound server or AT-SPI
# start their own, so every test may run beside every other.
# Each stage writes its own logs; they are shown once all have ended, failed stages last and
# the release stage's CTest summary last of all. Exits non-zero when any stage fails.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages

LOGS="${ZORVIK_TEST_LOG_DIR:-$ROOT/build-logs}"
mkdir -p "$LOGS"
rm -f "$LOGS"/{fuzz,sanitizers,release}{,-tests}.log # only this command's own logs

# Each stage writes <stage>.log (building) and, when it gets there, <stage>-tests.log.
fuzz_stage() {
    "$ROOT/scripts/fuzz-ini.sh" "${ZORVIK_FUZZ_SECONDS:-60}" >"$LOGS/fuzz.log" 2>&1
}
sanitizer_stage() {
    ZORVIK_SANITIZE_TEST_LOG="$LOGS/sanitizers-tests.log" "$ROOT/scripts/sanitize.sh" \
        >"$LOGS/sanitizers.log" 2>&1
}
release_stage() {
    build_tree "$BUILD" >"$LOGS/release.log" 2>&1 || return 1
    (cd "$BUILD" && ctest --output-on-failure --parallel "$(nproc)") >"$LOGS/release-tests.log" 2>&1
}

declare -A stage_of_pid=() started_at=() status_of=() log_of=()
for stage in fuzz sanitizer release; do
    "${stage}_stage" &
    stage_of_pid[$!]=$stage
    started_at[$stage]=$SECONDS
    echo "test.sh: $stage stage started (logs in $LOGS)"
done

# Report each stage as it ends; `wait -n -p` gives the stage's own exit status.
while [ ${#status_of[@]} -lt ${#stage_of_pid[@]} ]; do
    finished=""
    if wait -n -p finished; then status=0; else status=$?; fi
    [ -n "$finished" ] || break # no job left to wait for
    stage=${stage_of_pid[$finished]}
    status_of[$stage]=$status
    word=passed
    [ "$status" -eq 0 ] || word="FAILED (exit status $status)"
    echo "test.sh: $stage stage $word after $((SECONDS - started_at[$stage])) s"
done

# A passed stage shows what it tested; a failed one everything it wrote.
show() {
    local stage=$1 log=$2
    echo
    if [ "${status_of[$stage]:-1}" -ne 0 ]; then
        echo "===== $stage stage FAILED ($LOGS/$log.log)"
        cat "$LOGS/$log.log"
        if [ -f "$LOGS/$log-tests.log" ]; then cat "$LOGS/$log-tests.log"; fi
    elif [ -f "$LOGS/$log-tests.log" ]; then
        echo "===== $stage stage: tests ($LOGS/$log-tests.log)"
        cat "$LOGS/$log-tests.log"
    else
        echo "===== $stage stage ($LOGS/$log.log, its end)"
        tail -n 15 "$LOGS/$log.log"
    fi
}
log_of=([fuzz]=fuzz [sanitizer]=sanitizers [release]=release)
failed=0
failed_stages=""
for stage in fuzz sanitizer release; do # passed stages, the release stage's summary last
    if [ "${status_of[$stage]:-1}" -eq 0 ]; then show "$stage" "${log_of[$stage]}"; fi
done
for stage in fuzz sanitizer release; do # then the failed ones, where the eye lands
    if [ "${status_of[$stage]:-1}" -ne 0 ]; then
        show "$stage" "${log_of[$stage]}"
        failed=1
        failed_stages+=" $stage"
    fi
done
if [ "$failed" -ne 0 ]; then echo "test.sh: FAILED:$failed_stages"; fi
exit "$failed"
