# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by play.sh and test.sh: install what is missing, configure, build.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZORVIK_BUILD_DIR:-$ROOT/build}"

# Installs the packages of scripts/packages.txt that are not installed yet.
ensure_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -v -e '^#' -e '^[[:space:]]*$' "$ROOT/scripts/packages.txt")
    for pkg in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures $1 (first time only) with the extra CMake arguments that follow. Our own builds
# treat warnings as errors; a tree made before that option gets it.
configure_tree() {
    local dir="$1"; shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVIK_WERROR=ON "$@"
    elif ! grep -qx 'ZORVIK_WERROR:BOOL=ON' "$dir/CMakeCache.txt"; then
        cmake -B "$dir" -DZORVIK_WERROR=ON >/dev/null
    fi
}

# Configures (first time only) and builds everything into $1 with the extra CMake arguments
# that follow.
build_tree() {
    configure_tree "$@"
    cmake --build "$1" --parallel "$(nproc)"
}
