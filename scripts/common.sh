# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by play.sh, test.sh and build-deb.sh: install what is missing, configure, build.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZORVIK_BUILD_DIR:-$ROOT/build}"

# ensure_packages LIST...: installs the packages of scripts/packages-<LIST>.txt (run: to build
# and run the game; test: what the tests need on top) that are not installed yet.
ensure_packages() {
    local list pkg wanted=() missing=() choices=()
    for list in "$@"; do
        mapfile -t -O "${#wanted[@]}" wanted < <(grep -v -e '^#' -e '^[[:space:]]*$' \
            "$ROOT/scripts/packages-$list.txt")
    done
    for pkg in "${wanted[@]}"; do
        pkg=${pkg//[[:space:]]/}
        if [[ $pkg == *"|"* ]]; then # alternatives: one installed is enough
            local alternative installed=""
            for alternative in ${pkg//|/ }; do
                is_installed "$alternative" && installed=$alternative
            done
            [ -n "$installed" ] || choices+=("$pkg")
        elif ! is_installed "$pkg"; then
            missing+=("$pkg")
        fi
    done
    [ $((${#missing[@]} + ${#choices[@]})) -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    # Of alternatives, the first this release has (a package renamed between releases).
    for pkg in "${choices[@]}"; do
        for alternative in ${pkg//|/ }; do
            if [ -n "$(apt-cache show --no-all-versions "$alternative" 2>/dev/null)" ]; then
                missing+=("$alternative")
                break
            fi
        done
    done
    echo "Installing ${#missing[@]} missing packages: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

is_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# configure_tree DIR [CMAKE ARGUMENTS]: configures DIR the first time; an existing tree is
# given the arguments again (cheap when nothing changed), so that the options a command
# needs hold in a tree another command made. Our own builds treat warnings as errors.
configure_tree() {
    local dir="$1"; shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVIK_WERROR=ON "$@"
    else
        cmake -S "$ROOT" -B "$dir" -DZORVIK_WERROR=ON "$@"
    fi
}

# build_tree DIR [CMAKE ARGUMENTS]: configures and builds everything into DIR.
build_tree() {
    configure_tree "$@"
    cmake --build "$1" --parallel "$(nproc)"
}

# Python's byte-code caches (the end-to-end drivers) would land in the checkout.
export PYTHONDONTWRITEBYTECODE=1

# give_back_to_sudo_user PATH...: when a contributor runs a command through sudo, what it made
# in the checkout is handed back to them, so that their own `rm -rf build` works afterwards.
give_back_to_sudo_user() {
    [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_UID:-}" ] && [ "$SUDO_UID" != 0 ] || return 0
    [ "$(stat -c %u "$ROOT")" = "$SUDO_UID" ] || return 0
    local path
    for path in "$@"; do
        [ -e "$path" ] && chown -R "$SUDO_UID:${SUDO_GID:-$SUDO_UID}" "$path"
    done
    return 0
}
