#!/usr/bin/env bash
# Runs a command inside a headless Sway (wlroots' headless back end, software rendering, one
# 1024x768 output, XWayland started at once), with DISPLAY naming XWayland and WAYLAND_DISPLAY
# Sway, so that X11 programs run as they do in a Wayland session. Sway refuses to run as root; run
# as root, everything runs as the user "nobody". Where Sway cannot start, it says why and ends
# with status 77, which the test run counts as skipped.
#   swaysession.sh command [arguments...]
set -euo pipefail

skip() {
    echo "SKIPPED: Sway cannot start here: $*"
    exit 77
}

command -v sway >/dev/null || skip "sway is not installed (scripts/setup.sh --test installs it)"
command -v grim >/dev/null || skip "grim is not installed (scripts/setup.sh --test installs it)"

if [[ $(id -u) -eq 0 ]]; then
    [[ -z "${SUNVEIL_SWAY_AS_USER:-}" ]] || skip "could not become the user nobody"
    command -v setpriv >/dev/null || skip "running as root, and setpriv is missing"
    id nobody >/dev/null 2>&1 || skip "running as root, and there is no user nobody"
    group=$(id -gn nobody)
    exec setpriv --reuid=nobody --regid="$group" --clear-groups \
        env SUNVEIL_SWAY_AS_USER=1 "$0" "$@"
fi

work=$(mktemp -d /tmp/sunveil-sway.XXXXXX)
sway_pid=
cleanup() {
    if [[ -n "$sway_pid" ]]; then
        kill "$sway_pid" 2>/dev/null || true
        wait "$sway_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
unset DISPLAY WAYLAND_DISPLAY
cat >"$work/config" <<CONFIG
output HEADLESS-1 mode 1024x768 position 0,0
xwayland force
default_border none
exec sh -c 'echo "\$DISPLAY \$WAYLAND_DISPLAY" >"$work/session.tmp" && mv "$work/session.tmp" "$work/session"'
CONFIG

WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=1 WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway --config "$work/config" >"$work/sway.log" 2>&1 &
sway_pid=$!
for _ in $(seq 1 300); do
    [[ -s "$work/session" ]] && break
    kill -0 "$sway_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -s "$work/session" ]]; then
    reason=$(grep -v '^\s*$' "$work/sway.log" | tail -n 3 | tr '\n' ' ')
    skip "${reason:-it did not come up}"
fi
read -r display wayland <"$work/session"
export DISPLAY="$display" WAYLAND_DISPLAY="$wayland" QT_QPA_PLATFORM=xcb

"$@"
