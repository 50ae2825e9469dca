#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages
build_tree "$BUILD"
cd "$BUILD"
ctest --output-on-failure --parallel "$(nproc)"
