#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Xvfb, 1024x768 unless --screen says otherwise,
# black root), with the openbox window manager and, with --tray, a notification area (trayer); with
# --sni, a session bus of its own and XFCE's panel, whose notification area hosts
# StatusNotifierItems over D-Bus (and XEmbed icons); with --split, the screen split into two monitors
# side by side, LEFT (primary) and RIGHT, each half of it, as two screens plugged into one display.
# Everything started here ends with the command.
#   xsession.sh [--no-wm] [--tray | --sni] [--screen WIDTHxHEIGHT] [--split] command [arguments...]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
wm=1
tray=0
sni=0
screen=1024x768
split=0
while [[ $# -gt 0 ]]; do
    case "$1" in
    --no-wm) wm=0; shift ;;
    --split) split=1; shift ;;
    --tray) tray=1; shift ;;
    --sni) sni=1; shift ;;
    --screen) screen=$2; shift 2 ;;
    *) break ;;
    esac
done

work=$(mktemp -d /tmp/sunveil-x.XXXXXX)
runtime=''
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
    if [[ -n "$runtime" ]]; then rm -rf "$runtime"; fi
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${screen}x24" -br -noreset -nolisten tcp 3>"$work/display" \
    2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 1 300); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
if [[ ! -s "$work/display" ]]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
if [[ -z "${XDG_RUNTIME_DIR:-}" || ! -d "${XDG_RUNTIME_DIR}" ]]; then
    # In memory where the machine has a RAM file system, as a desktop session's /run/user/<uid>:
    # the program's lock file is synced there, which on a disk would cost what no desktop pays.
    if [[ -d /dev/shm && -w /dev/shm ]]; then
        runtime=$(mktemp -d /dev/shm/sunveil-runtime.XXXXXX)
    else
        runtime="$work/runtime"
        mkdir "$runtime"
    fi
    chmod 700 "$runtime"
    export XDG_RUNTIME_DIR="$runtime"
fi

if [[ $split -eq 1 ]]; then
    # RandR monitors over the one output Xvfb has ("screen"); millimetres as at 96 dots per inch.
    width=${screen%x*}
    height=${screen#*x}
    half=$((width / 2))
    xrandr --setmonitor LEFT "${half}/$((half * 254 / 960))x${height}/$((height * 254 / 960))+0+0" screen >/dev/null
    xrandr --setmonitor RIGHT "${half}/$((half * 254 / 960))x${height}/$((height * 254 / 960))+${half}+0" none >/dev/null
fi

if [[ $wm -eq 1 ]]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 1 300); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
fi
if [[ $tray -eq 1 ]]; then
    trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true \
        >"$work/trayer.log" 2>&1 &
    pids+=($!)
fi

if [[ $sni -eq 1 ]]; then
    # The panel reads its settings from the session's configuration folder, through xfconfd,
    # which the session bus starts: both see this folder.
    export XDG_CONFIG_HOME="$work/config"
    export NO_AT_BRIDGE=1
    dbus-run-session -- "$here/sni-panel.sh" "$@"
else
    "$@"
fi
