#!/usr/bin/env bash
# Installs what is missing, builds the game (only the program and what it needs: no tests,
# benchmarks or generators) and starts it. The tree is the one test.sh builds in full.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages
configure_tree "$BUILD"
cmake --build "$BUILD" --parallel "$(nproc)" --target zorvik
exec "$BUILD/ui/zorvik"
