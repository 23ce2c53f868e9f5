#!/usr/bin/env bash
# Sets up, builds and packages Sunveil as a Debian package for /usr, in build-package/. Prints the
# package's path. Usage: scripts/package.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build-package}
scripts/setup.sh --package >&2
scripts/build.sh "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DSUNVEIL_BUILD_TESTS=OFF >&2
(cd "$build_dir" && cpack -G DEB >&2)
ls "$PWD/$build_dir"/sunveil_*.deb
