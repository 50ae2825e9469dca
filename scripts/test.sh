#!/usr/bin/env bash
# Installs what is missing, builds, and runs every check: a bounded fuzz run of the settings
# parser, every test once more under AddressSanitizer and UBSan, then every test through CTest
# (whose summary closes the run).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages
"$ROOT/scripts/fuzz-ini.sh" "${ZORVIK_FUZZ_SECONDS:-60}"
"$ROOT/scripts/sanitize.sh"

build_tree "$BUILD"
cd "$BUILD"
ctest --output-on-failure --parallel "$(nproc)"
