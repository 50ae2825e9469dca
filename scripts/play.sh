#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages
build_tree "$BUILD"
if [ ! -x "$BUILD/ui/zorvik" ]; then
    echo "The game window is not built yet; only the engine and its tests exist so far."
    exit 0
fi
exec "$BUILD/ui/zorvik"
