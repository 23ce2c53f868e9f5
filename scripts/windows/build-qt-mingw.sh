#!/usr/bin/env bash
# Builds qt-6.4.2-mingw-x86_64.tar.xz (in WORK_DIR): Qt 6.4.2's qtbase from Debian 12's own source
# package, cross-compiled for Windows x86_64 with Debian's MinGW-w64 (POSIX threads), shared, Release,
# host tools (moc, rcc, uic) from Debian's qt6-base-dev-tools through QT_HOST_PATH=/usr.
# About 30 minutes on two cores. Needs a deb-src line for bookworm (apt-get source) and root for apt.
# Usage: build-qt-mingw.sh [WORK_DIR]   (default /tmp/qt-mingw-work; the archive is written to WORK_DIR)
set -euo pipefail
toolchain=$(cd "$(dirname "$0")/../../cmake" && pwd)/mingw-w64-x86_64-posix.cmake
work=${1:-/tmp/qt-mingw-work}
name=qt-6.4.2-mingw-x86_64
prefix=$work/$name
mkdir -p "$work/src" "$work/debs"

DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    g++-mingw-w64-x86-64-posix cmake ninja-build perl qt6-base-dev qt6-base-dev-tools >/dev/null

# Sources: the orig tarball and Debian's patches (all of debian/patches/series applied).
cd "$work/src"
[ -f qt6-base_6.4.2+dfsg.orig.tar.xz ] || apt-get source --download-only qt6-base
rm -rf qtbase-everywhere-src-6.4.2 deb && tar xf qt6-base_6.4.2+dfsg.orig.tar.xz
mkdir deb && tar xf qt6-base_6.4.2+dfsg-*.debian.tar.xz -C deb
for p in $(grep -v '^#' deb/debian/patches/series | grep -v '^$'); do
    patch -d qtbase-everywhere-src-6.4.2 -p1 --forward -s < "deb/debian/patches/$p"
done
# The dfsg tarball drops src/3rdparty/wintab, which the windows platform plugin's tablet support
# includes; Wine's LGPL wintab.h and pktdef.h (Debian's libwine-dev) stand in, with the two
# Wine-only name macros supplied from MinGW's equivalents.
cd "$work/debs"; ls libwine-dev_*.deb >/dev/null 2>&1 || apt-get download libwine-dev
rm -rf x && dpkg -x libwine-dev_*.deb x
wt=$work/src/qtbase-everywhere-src-6.4.2/src/3rdparty/wintab; mkdir -p "$wt"
cp x/usr/include/wine/wine/windows/wintab.h "$wt/wine_wintab.h"
cp x/usr/include/wine/wine/windows/pktdef.h "$wt/pktdef.h"
cat > "$wt/wintab.h" <<'EOF'
#ifndef QT_WINE_WINTAB_SHIM_H
#define QT_WINE_WINTAB_SHIM_H
#include <windows.h>
#ifndef WINELIB_NAME_AW
#  define WINELIB_NAME_AW(x) __MINGW_NAME_AW(x)
#endif
#ifndef DECL_WINELIB_TYPE_AW
#  define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#endif
#include "wine_wintab.h"
#ifndef API
#  define API WINAPI
#endif
#endif
EOF

# Notes on the switches: opengl needs all three to be off (else QT_OPENGL_DYNAMIC stays); direct2d
# stays on because the windows plugin of 6.4.2 fails to link without it (DirectWrite font database),
# only the separate direct2d plugin (direct2d1_1) is off. DBus is built (it loads libdbus at run time).
rm -rf "$work/build" "$prefix"
cmake -G Ninja -S "$work/src/qtbase-everywhere-src-6.4.2" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_pkg_config=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_direct2d1_1=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_xml=OFF -DFEATURE_dbus=ON -DFEATURE_dbus_linked=OFF -DFEATURE_androiddeployqt=OFF \
    -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_openssl=OFF -DFEATURE_system_zlib=OFF \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_system_libb2=OFF
ninja -C "$work/build" -j"${JOBS:-2}"
cmake --install "$work/build"
rm -rf "$prefix/doc"
for f in "$prefix"/bin/*.dll "$prefix"/plugins/*/*.dll; do x86_64-w64-mingw32-strip --strip-unneeded "$f"; done
tar -C "$work" -cJf "$work/$name.tar.xz" "$name"
ls -l "$work/$name.tar.xz"
