#!/usr/bin/env bash
# Installs the Debian packages that building Sunveil (and, with --test, testing it; with --package,
# packaging it; with --bench, measuring it; with --windows, building it for Windows and testing
# that build under Wine) needs and that this machine lacks. Runs apt-get as root, or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

# Building: Qt, libxcb (the display check) with its screen-saver and sync extensions (full-screen
# and idle hold-back), its shape extension (where the letters take the pointer) and XFIXES (a
# compositing manager starting or ending), Qt SVG (the scalable icon files), gzip (manual pages).
packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libxcb1-dev libxcb-screensaver0-dev
          libxcb-sync-dev libxcb-shape0-dev libxcb-xfixes0-dev qt6-qpa-plugins gzip
          fonts-dejavu-core fonts-wine fonts-liberation2)
# Packaging: dpkg-shlibdeps finds the package's dependencies, file tells binaries apart.
package_tools=(dpkg-dev file)
if [[ "${1:-}" == "--test" ]]; then
    # End-to-end tests: a virtual X server, a window manager, a notification area, input from
    # outside the program, a window made full-screen through the window manager (wmctrl); XFCE's
    # panel on a session bus of its own (dbus-run-session), which hosts StatusNotifierItems, and
    # gdbus to read the menu the program exports to it; Sway with XWayland, a Wayland compositor
    # that ignores window shapes, and grim to take its screen; xrandr (x11-xserver-utils) to split
    # the virtual screen into two monitors and take one away, xcompmgr as a compositing manager.
    # The accessibility test: at-spi2-core's bus and registry, read with Debian's python3-pyatspi.
    # The format check: clang-format. The install test: the validators of desktop entries,
    # metainfo, manual pages and Debian packages, and what building the package takes.
    packages+=(xvfb xauth x11-utils x11-xserver-utils xcompmgr openbox trayer xdotool wmctrl
               xfce4-panel dbus-daemon libglib2.0-bin sway xwayland grim clang-format
               desktop-file-utils appstream man-db lintian "${package_tools[@]}"
               at-spi2-core python3 python3-pyatspi)
elif [[ "${1:-}" == "--windows" ]]; then
    # The MinGW-w64 cross compiler (POSIX threads, as the Windows Qt was built with), the host's
    # moc, rcc and uic, Wine to run what it builds (with its Tahoma and Marlett), the fonts the
    # drawing tests load, and for the end-to-end test the virtual display, window manager,
    # notification area and input tools of the Linux ones, with python3-xlib to read the screen.
    packages=(cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev-tools wine wine64
              fonts-wine fonts-dejavu-core fonts-liberation2 xz-utils
              xvfb xauth x11-utils openbox trayer xdotool wmctrl python3 python3-xlib)
elif [[ "${1:-}" == "--package" ]]; then
    packages+=("${package_tools[@]}")
elif [[ "${1:-}" == "--bench" ]]; then
    # The benchmarks in bench/: the virtual display of the tests, XTEST for the clicks of the
    # timing tool, strace to count the start-up's writes, osd_cat as a reference.
    packages+=(xvfb xauth x11-utils openbox trayer xdotool libxcb-xtest0-dev strace xosd-bin)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

as_root=()
[[ $(id -u) -ne 0 ]] && as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [[ "${1:-}" == "--windows" ]]; then
    # Qt for Windows, built from Debian's own Qt source: unpacked from the project's shared folder
    # where there is one, else built here (about 30 minutes on two cores).
    qt=$(scripts/windows/qt-mingw.sh --path)
    [[ -d "$qt/lib/cmake/Qt6" ]] || scripts/windows/qt-mingw.sh --install
fi
