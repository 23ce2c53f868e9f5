#!/usr/bin/env bash
# CPU per message: the CPU time (user and system, every thread) the program spends per message
# while its display cycle runs, against osd_cat (Debian's xosd-bin) showing the same messages the
# same way, run by turns: each message is shown for a second and hidden for a second, N messages.
# osd_cat is measured two ways: started once per message, as a shell loop shows messages with it,
# and started once and fed a line every two seconds. Both programs draw red letters about 23
# pixels high in the middle of the screen; osd_cat has the X server draw its letters, the program
# draws its own, so the X server's CPU time over the same messages is given beside, and the sum.
# Figures, never pass or fail; a virtual display without a window manager, with a notification
# area. The kernel counts a running process's CPU time in ticks of 10 ms: the more messages, the
# finer the figure. Usage: bench/permessage.sh [build-dir] [messages] [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
messages=${2:-30}
rounds=${3:-2}

if [[ -z "${DISPLAY_FOR_BENCH:-}" ]]; then
    command -v osd_cat >/dev/null || scripts/setup.sh --bench
    source bench/lib.sh
    bench_build "$build" sunveil sunveil_mapwatch
    exec env DISPLAY_FOR_BENCH=1 tests/e2e/xsession.sh --no-wm --tray "$0" "$build" "$messages" "$rounds"
fi
source bench/lib.sh

work=$(mktemp -d /tmp/sunveil-bench.XXXXXX)
feeder=
trap 'if [[ -n "$feeder" ]]; then kill "$feeder" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
watch="$build/bin/sunveil_mapwatch"
timeout=$((messages * 2 + 60))
osd=(osd_cat -d 1 -p middle -A center -c red -f '-adobe-helvetica-medium-r-normal--24-*-*-*-*-*-*-*'
     -s 0)

# Shown for one second (the first whole second past a show time of 0), then one second's pause.
bench_program "$build" "$work/s" ShowTime=0 Invertal=1 Color=255 Font=Tahoma FontSize=17 \
    Location=2 AutoStart=On Options=0
bench_category "$work/s" Work 200 random ticked
bench_messages 200 random | tr -d '\r' >"$work/lines.txt"
mkfifo "$work/fifo"

# The X server of this session: the Xvfb that the session script started beside this script.
xserver=$(ps -o pid=,comm= --ppid "$PPID" | awk '$2 == "Xvfb" { print $1 }')
ticks=$(getconf CLK_TCK)
cpu_of() { awk -v t="$ticks" '{ sub(/.*\) /, ""); print ($12 + $13) * 1000 / t }' "/proc/$1/stat"; }

# osd_cat started for each message; the CPU time of all of them, from the shell's `times`.
per_process() {
    local x0 x1 children
    x0=$(cpu_of "$xserver")
    children=$( (for i in $(seq 1 "$messages"); do
        sed -n "${i}p" "$work/lines.txt" | "${osd[@]}" -
        sleep 1
    done
    times) | tail -n 1)
    x1=$(cpu_of "$xserver")
    awk -v c="$children" -v x0="$x0" -v x1="$x1" -v n="$messages" 'BEGIN {
        split(c, t, " "); ms = 0
        for (i = 1; i <= 2; i++) { split(t[i], p, "m"); ms += (p[1] * 60 + p[2]) * 1000 }
        printf "%.2f %.2f\n", ms / n, (x1 - x0) / n }'
}

# One osd_cat fed a line every two seconds.
fed() {
    (while IFS= read -r line; do
        printf '%s\n' "$line"
        sleep 2
    done <"$work/lines.txt" >"$work/fifo") &
    feeder=$!
    "$watch" --name XOSD --count "$messages" --also "$xserver" --timeout "$timeout" -- \
        "${osd[@]}" "$work/fifo" | awk '{ print }' | tr ' ' '\n' |
        awk -F= '$1 == "cpu_per_message_ms" { c = $2 } $1 == "also_per_message_ms" { x = $2 }
                 END { print c, x }'
    kill "$feeder" 2>/dev/null || true
    wait "$feeder" 2>/dev/null || true
    feeder=
}

sunveil() {
    bench_run "$work/s" "$watch" --override --count "$messages" --also "$xserver" \
        --timeout "$timeout" -- "$work/s/program/sunveil" | tr ' ' '\n' |
        awk -F= '$1 == "cpu_per_message_ms" { c = $2 } $1 == "also_per_message_ms" { x = $2 }
                 END { print c, x }'
}

declare -A program xserver_ms
for _ in $(seq 1 "$rounds"); do
    for who in per_process fed sunveil; do
        read -r p x <<<"$("$who")"
        program[$who]+="$p "
        xserver_ms[$who]+="$x "
    done
done

echo "CPU per message over $messages messages, median of $rounds runs by turns (ms):"
printf '  %-32s %9s %9s %9s\n' "" "program" "X server" "both"
declare -A total
for who in per_process fed sunveil; do
    p=$(tr ' ' '\n' <<<"${program[$who]}" | grep . | median)
    x=$(tr ' ' '\n' <<<"${xserver_ms[$who]}" | grep . | median)
    total[$who]=$(awk -v a="$p" -v b="$x" 'BEGIN { printf "%.2f", a + b }')
    case $who in
    per_process) name="osd_cat, one per message" ;;
    fed) name="osd_cat, one fed every message" ;;
    sunveil) name="Sunveil" ;;
    esac
    printf '  %-32s %9s %9s %9s\n' "$name" "$p" "$x" "${total[$who]}"
    echo "      runs, program: ${program[$who]}  X server: ${xserver_ms[$who]}"
done
printf '  Sunveil / osd_cat one per message (both): %s\n' "$(ratio "${total[sunveil]}" "${total[per_process]}")"
printf '  Sunveil / osd_cat fed (both):             %s\n' "$(ratio "${total[sunveil]}" "${total[fed]}")"
