#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the game (only the program and what it needs: no tests,
# benchmarks or generators) and starts it. The tree is the one test.sh builds in full.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages
configure_tree "$BUILD"
cmake --build "$BUILD" --parallel "$(nproc)" --target zorvik
exec "$BUILD/ui/zorvik"
