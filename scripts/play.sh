#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages
build_tree "$BUILD"
exec "$BUILD/ui/zorvik"
