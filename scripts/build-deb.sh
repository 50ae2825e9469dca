#!/usr/bin/env bash
# Builds the Debian package: a Release build installed under /usr, the program in /usr/games,
# packed by CPack. Prints the path of the .deb; install it with
# `sudo apt-get install ./build-deb/zorvik_*.deb`.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages

DEB_BUILD="${ZORVIK_DEB_BUILD_DIR:-$ROOT/build-deb}"
# Configured every time, so the prefix compiled into the program is always the package's.
# -O2 as Debian builds its packages (GCC 12 at CMake's default -O3 warns falsely about
# std::string, and warnings are errors); the Release build adds Debian's hardening flags.
# Only the program and its files are built: no tests, benchmarks or generators.
cmake -S "$ROOT" -B "$DEB_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_BINDIR=games -DZORVIK_BUILD_TESTS=OFF -DZORVIK_BUILD_BENCH=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$DEB_BUILD" --parallel "${ZORVIK_JOBS:-$(nproc)}" --target zorvik zorvik_documents

cd "$DEB_BUILD"
rm -f zorvik_*.deb
cpack -G DEB >/dev/null
deb=$(ls "$DEB_BUILD"/zorvik_*.deb)
echo "$deb"
