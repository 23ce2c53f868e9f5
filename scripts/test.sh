#!/usr/bin/env bash
# Sets up, builds and runs every test: unit and widget tests on Qt's offscreen platform, end-to-end
# tests on virtual X displays of their own.
#   scripts/test.sh              the normal build, in build/
#   scripts/test.sh --sanitize   a build with AddressSanitizer and UndefinedBehaviorSanitizer, in
#                                build-asan/
#   scripts/test.sh --windows    the Windows build, cross-built with MinGW in build-windows/, its
#                                tests run under Wine
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
cmake_args=()
setup=--test
case "${1:-}" in
--sanitize)
    build_dir=build-asan
    cmake_args=(-DSUNVEIL_SANITIZE=ON)
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
    ;;
--windows)
    build_dir=build-windows
    setup=--windows
    ;;
esac

scripts/setup.sh "$setup"
if [[ "$setup" == --windows ]]; then
    qt=$(scripts/windows/qt-mingw.sh --path)
    cmake_args=(-DCMAKE_BUILD_TYPE=Release
                -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
                -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64-posix.cmake"
                -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/wine)
    # One Wine prefix for the unit and widget tests, made once (about 700 MB) in the cache folder,
    # with Wine's display-less graphics driver: windows of the Windows API are made without an X
    # display, as Qt's offscreen platform makes its own. (The end-to-end test makes a prefix of
    # its own on a display of its own.)
    export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/sunveil/wine}
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
        wineboot --init
        wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
        wineserver -w
    fi
    trap 'wineserver -k 2>/dev/null || true' EXIT
else
    scripts/check-format.sh
fi
scripts/build.sh "$build_dir" "${cmake_args[@]}"

# Qt wants a private runtime folder; a fresh machine or a CI run may have none.
if [[ -z "${XDG_RUNTIME_DIR:-}" || ! -d "${XDG_RUNTIME_DIR}" ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d /tmp/sunveil-runtime.XXXXXX)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
fi

status=0
ctest --test-dir "$build_dir" --output-on-failure -j2 || status=$?
# A test that cannot run on this machine (Sway that cannot start) is skipped; it says why.
grep -h '^SKIPPED:' "$build_dir/Testing/Temporary/LastTest.log" 2>/dev/null || true
exit "$status"
