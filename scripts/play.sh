#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing of scripts/packages-run.txt (no test tool), builds the game (only
# the program and what it needs: no tests, benchmarks or generators) and starts it. The tree
# is the one test.sh builds in full; made here first, it is configured without the tests,
# whose packages this command does not install, and test.sh turns them on.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
trap 'give_back_to_sudo_user "$BUILD"' EXIT

ensure_packages run
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    echo "play.sh: configuring $BUILD"
    configure_tree "$BUILD" -DZORVIK_BUILD_TESTS=OFF -DZORVIK_BUILD_BENCH=OFF
fi
echo "play.sh: building the game"
cmake --build "$BUILD" --parallel "$(nproc)" --target zorvik
give_back_to_sudo_user "$BUILD"
trap - EXIT
exec "$BUILD/ui/zorvik" "$@"
