#!/usr/bin/env bash
# List fill: how long a click on a category of many messages keeps the window busy, from the
# click to the message list painted, for message files in ascending, descending and random order,
# beside the time to read the same file alone (see bench/listfill.cpp). Figures, never pass or
# fail; Qt's offscreen platform. Usage: bench/listfill.sh [build-dir] [rounds] [sizes...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
rounds=${2:-3}
shift $(($# > 2 ? 2 : $#))
source bench/lib.sh
bench_build "$build" sunveil_listfill
QT_QPA_PLATFORM=offscreen "$build/bin/sunveil_listfill" "$rounds" "$@"
