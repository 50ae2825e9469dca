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
# While the stages run, a line every $ZORVIK_PROGRESS_SECONDS (15) seconds says where each is.
# Each stage writes its own logs to build-logs/ ($ZORVIK_TEST_LOG_DIR); at the end comes one
# line per stage, "N passed, N failed, N skipped", then every skipped test with its reason,
# the whole count alone on a line, and last every failed test with the first lines of its
# failure message and the path of its whole log (scripts/test_summary.py). Exits non-zero
# when any stage fails.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

LOGS="${ZORVIK_TEST_LOG_DIR:-$ROOT/build-logs}"
trap 'give_back_to_sudo_user "$BUILD" "$ROOT/build-asan" "$ROOT/build-fuzz" "$LOGS"' EXIT

ensure_packages run test

mkdir -p "$LOGS"
STATE="$LOGS/.state"
# only this command's own logs
rm -rf "$LOGS"/{fuzz,sanitizers,release}{,-tests}.{log,xml} "$LOGS/tests" "$STATE"
mkdir -p "$STATE"

# Each stage writes <stage>.log (building) and, when it gets there, <stage>-tests.log with
# CTest's report and <stage>-tests.xml (JUnit) that the summary reads.
CTEST_ARGS=(--output-on-failure --parallel "$(nproc)" --test-output-size-passed 65536
            --test-output-size-failed 1048576)
fuzz_stage() {
    "$ROOT/scripts/fuzz-ini.sh" "${ZORVIK_FUZZ_SECONDS:-60}" >"$LOGS/fuzz.log" 2>&1
}
sanitizer_stage() {
    ZORVIK_SANITIZE_TEST_LOG="$LOGS/sanitizers-tests.log" \
        ZORVIK_SANITIZE_JUNIT="$LOGS/sanitizers-tests.xml" "$ROOT/scripts/sanitize.sh" \
        >"$LOGS/sanitizers.log" 2>&1
}
release_stage() {
    build_tree "$BUILD" -DZORVIK_BUILD_TESTS=ON -DZORVIK_BUILD_BENCH=ON >"$LOGS/release.log" 2>&1 ||
        return 1
    (cd "$BUILD" && ctest "${CTEST_ARGS[@]}" --output-junit "$LOGS/release-tests.xml") \
        >"$LOGS/release-tests.log" 2>&1
}

# where_is STAGE LOG: what the stage is doing, read off the end of its logs.
where_is() {
    local stage=$1 log=$2 line running
    if [ -s "$STATE/$stage" ]; then
        if [ "$(cat "$STATE/$stage")" = 0 ]; then echo "done"; else echo "FAILED"; fi
        return
    fi
    if [ -f "$LOGS/$log-tests.log" ]; then
        line=$(grep -E '^ *[0-9]+/[0-9]+ Test ' "$LOGS/$log-tests.log" | tail -n 1 |
            sed -E 's@^ *([0-9]+/[0-9]+) .*@\1@')
        # The tests started and not ended yet, the longest-running first.
        running=$(awk '/^ +Start +[0-9]+: /{n=$2; sub(/:$/, "", n); sub(/^ +Start +[0-9]+: /, "");
                           name[n]=$0; at[n]=NR; next}
                       /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /{n=$3; sub(/^#/, "", n); sub(/:$/, "", n);
                           delete name[n]}
                       END {for (n in name) print at[n], name[n]}' "$LOGS/$log-tests.log" |
            sort -n | head -n 2 | cut -d' ' -f2- | paste -sd, - | sed 's/,/, /g')
        echo "tests ${line:-starting}${running:+ (running: $running)}"
        return
    fi
    if grep -q '^fuzz-ini: running for' "$LOGS/$log.log" 2>/dev/null; then
        echo "fuzzing"
        return
    fi
    line=$(grep -oE '^\[[0-9]+/[0-9]+\]' "$LOGS/$log.log" 2>/dev/null | tail -n 1 | tr -d '[]')
    if [ -n "$line" ]; then echo "building $line"; else echo "configure"; fi
}

# A line every ZORVIK_PROGRESS_SECONDS (at least 1) while any stage runs.
progress() {
    local every=${ZORVIK_PROGRESS_SECONDS:-15} start=$SECONDS fuzz_from="" fuzz
    [ "$every" -ge 1 ] 2>/dev/null || every=15
    while sleep "$every"; do
        fuzz=$(where_is fuzz fuzz)
        if [ "$fuzz" = fuzzing ]; then
            fuzz_from=${fuzz_from:-$SECONDS}
            fuzz="fuzzing, $((SECONDS - fuzz_from + every / 2)) of ${ZORVIK_FUZZ_SECONDS:-60} s"
        fi
        echo "test.sh: $((SECONDS - start)) s; fuzz: $fuzz; sanitizer: $(where_is sanitizer \
            sanitizers); release: $(where_is release release)"
    done
}

declare -A stage_of_pid=() started_at=() status_of=()
for stage in fuzz sanitizer release; do
    { status=0; "${stage}_stage" || status=$?; echo "$status" >"$STATE/$stage"; } &
    stage_of_pid[$!]=$stage
    started_at[$stage]=$SECONDS
done
echo "test.sh: the fuzz, sanitizer and release stages started (logs in $LOGS)"
progress &
progress_pid=$!

# Report each stage as it ends.
while [ ${#stage_of_pid[@]} -gt 0 ]; do
    finished=""
    wait -n -p finished "${!stage_of_pid[@]}" || true
    [ -n "$finished" ] || break # no job left to wait for
    stage=${stage_of_pid[$finished]}
    unset "stage_of_pid[$finished]"
    status_of[$stage]=$(cat "$STATE/$stage" 2>/dev/null || echo 1)
    word=passed
    [ "${status_of[$stage]}" -eq 0 ] || word="FAILED (exit status ${status_of[$stage]})"
    echo "test.sh: $stage stage $word after $((SECONDS - started_at[$stage])) s"
done
kill "$progress_pid" 2>/dev/null
wait "$progress_pid" 2>/dev/null || true

status=0
python3 "$ROOT/scripts/test_summary.py" "$LOGS" \
    "fuzz:${status_of[fuzz]:-1}:$LOGS/fuzz.log::" \
    "sanitizer:${status_of[sanitizer]:-1}:$LOGS/sanitizers.log:$LOGS/sanitizers-tests.log:$LOGS/sanitizers-tests.xml" \
    "release:${status_of[release]:-1}:$LOGS/release.log:$LOGS/release-tests.log:$LOGS/release-tests.xml" ||
    status=1
for stage in fuzz sanitizer release; do
    [ "${status_of[$stage]:-1}" -eq 0 ] || status=1
done
exit "$status"
