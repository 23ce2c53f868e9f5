#!/usr/bin/env bash
# Runs a command where assistive technology can read the real program: on a virtual X display
# with openbox (../e2e/xsession.sh), on a D-Bus session bus of its own (dbus-run-session) with
# at-spi2-core's accessibility bus and registry, in a home folder of its own, with Qt's bridge to
# that bus switched on for every Qt program started from the command. Everything started here ends
# with the command, whether it passes or fails.
#   atspi-session.sh command [arguments...]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [[ "${1:-}" != --inside ]]; then
    # The display first, so that the session bus, and whatever it starts, knows it.
    exec "$here/../e2e/xsession.sh" dbus-run-session -- "$here/$(basename "$0")" --inside "$@"
fi
shift

launcher=''
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    if [[ -x "$candidate" ]]; then
        launcher=$candidate
        break
    fi
done
if [[ -z "$launcher" ]]; then
    echo "at-spi-bus-launcher was not found: install at-spi2-core." >&2
    exit 1
fi

work=$(mktemp -d /tmp/sunveil-atspi.XXXXXX)
launcher_pid=''
cleanup() {
    local status=$?
    if [[ -n "$launcher_pid" ]]; then
        # The launcher takes its accessibility bus with it; the registry leaves with the bus.
        kill "$launcher_pid" 2>/dev/null || true
        wait "$launcher_pid" 2>/dev/null || true
    fi
    if [[ $status -ne 0 && -s "$work/launcher.log" ]]; then
        echo "--- at-spi-bus-launcher said:" >&2
        cat "$work/launcher.log" >&2
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
export XDG_STATE_HOME="$HOME/.local/state"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
# What tells the test that this home folder is one it may fill.
export SUNVEIL_ATSPI_HOME="$HOME"
# No user-dirs.dirs in the new configuration folder: the documents folder is ~/Documents.
unset XDG_DOCUMENTS_DIR AT_SPI_BUS_ADDRESS NO_AT_BRIDGE
# GLib's settings in memory: nothing of the launcher's reaches a real dconf database.
export GSETTINGS_BACKEND=memory
export QT_ACCESSIBILITY=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

"$launcher" --launch-immediately --a11y=1 >"$work/launcher.log" 2>&1 &
launcher_pid=$!

# Asked without starting anything: a call to org.a11y.Bus itself would have the session bus
# start a second launcher, from its service file, while this one is still on its way.
bus_is_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 1 600); do
    bus_is_up && break
    kill -0 "$launcher_pid" 2>/dev/null || break
    sleep 0.1
done
if ! bus_is_up; then
    echo "The accessibility bus did not start within a minute." >&2
    exit 1
fi

"$@"
