# Shared by play.sh, test.sh and build-deb.sh: install what is missing, configure, build.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZORVIK_BUILD_DIR:-$ROOT/build}"

# ensure_packages LIST...: installs the packages of scripts/packages-<LIST>.txt (run: to build
# and run the game; test: what the tests need on top) that are not installed yet.
ensure_packages() {
    local list wanted=() missing=()
    for list in "$@"; do
        mapfile -t -O "${#wanted[@]}" wanted < <(grep -v -e '^#' -e '^[[:space:]]*$' \
            "$ROOT/scripts/packages-$list.txt")
    done
    for pkg in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${#missing[@]} missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure_tree DIR [CMAKE ARGUMENTS]: configures DIR the first time; an existing tree is
# given the arguments again (cheap when nothing changed), so that the options a command
# needs hold in a tree another command made.
configure_tree() {
    local dir="$1"; shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    elif [ $# -gt 0 ]; then
        cmake -S "$ROOT" -B "$dir" "$@"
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
