#!/usr/bin/env bash
# Builds the Debian package: a Release build installed under /usr, packed by CPack.
# Prints the path of the .deb; install it with `sudo apt-get install ./build-deb/zorvik_*.deb`.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages

DEB_BUILD="${ZORVIK_DEB_BUILD_DIR:-$ROOT/build-deb}"
# Configured every time, so the prefix compiled into the program is always the package's.
# -O2 as Debian builds its packages (GCC 12 at CMake's default -O3 warns falsely about
# std::string, and warnings are errors).
cmake -S "$ROOT" -B "$DEB_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_INSTALL_PREFIX=/usr -DZORVIK_BUILD_BENCH=OFF
build_tree "$DEB_BUILD"

cd "$DEB_BUILD"
rm -f zorvik_*.deb
cpack -G DEB
deb=$(ls "$DEB_BUILD"/zorvik_*.deb)
echo "$deb"
