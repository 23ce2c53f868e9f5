#!/usr/bin/env bash
# Start to first message: milliseconds from a click on Start to the first message on the screen
# (the X server's MapNotify of the message window), against `cat` of the ticked categories'
# message files into /dev/null, run by turns; with 100,000 messages in 100 ticked categories of
# 1,000, then in one ticked category. Then, with "launch on startup" on, from starting the program
# to its first message, with its resident memory then, beside the bare Qt program's start to
# window. Figures, never pass or fail; a virtual display without a window manager, with a
# notification area (trayer), as a program started with the desktop finds one.
# Usage: bench/firstmessage.sh [build-dir] [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
rounds=${2:-9}

if [[ -z "${DISPLAY_FOR_BENCH:-}" ]]; then
    source bench/lib.sh
    bench_build "$build" sunveil sunveil_mapwatch sunveil_bareqt
    exec env DISPLAY_FOR_BENCH=1 tests/e2e/xsession.sh --no-wm --tray "$0" "$build" "$rounds"
fi
source bench/lib.sh

work=$(mktemp -d /tmp/sunveil-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
watch="$build/bin/sunveil_mapwatch"
settings=(ShowTime=100 Invertal=1000 Color=255 Font=Tahoma FontSize=17 Location=2 AutoStart=Off Options=0)
# The Start button's middle, in the main window's own pixels.
start_button=(75 40)

# Milliseconds a cat of the files takes, the start of the process included.
time_cat() {
    local before=$EPOCHREALTIME
    cat "$@" >/dev/null
    awk -v a="$before" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f\n", (b - a) * 1000 }'
}

echo "Start to first message, median of $rounds runs by turns with cat of the same files:"
printf '  %-34s %12s %12s %10s\n' "library" "cat (ms)" "Sunveil (ms)" "ratio"
for layout in "100 1000" "1 100000"; do
    read -r categories per_category <<<"$layout"
    rm -rf "$work/lib"
    bench_program "$build" "$work/lib" "${settings[@]}"
    files=()
    for i in $(seq -w 1 "$categories"); do
        bench_category "$work/lib" "c$i" "$per_category" descending ticked
        files+=("$work/lib/home/Documents/Sunveil/Subliminal/c$i/text.txt")
    done
    time_cat "${files[@]}" >/dev/null # the files in the cache, as for the program
    cats=()
    starts=()
    for _ in $(seq 1 "$rounds"); do
        cats+=("$(time_cat "${files[@]}")")
        starts+=("$(bench_run "$work/lib" "$watch" --name "Sunveil V1.0" --override \
            --click "${start_button[@]}" -- "$work/lib/program/sunveil" | field ms)")
    done
    c=$(printf '%s\n' "${cats[@]}" | median)
    s=$(printf '%s\n' "${starts[@]}" | median)
    printf '  %-34s %12s %12s %10s\n' "$categories x $per_category messages" "$c" "$s" "$(ratio "$s" "$c")"
done

echo
echo "Launch on startup, 100 x 1000 messages: start of the program to its first message, median of $rounds runs:"
rm -rf "$work/auto"
bench_program "$build" "$work/auto" ShowTime=100 Invertal=1000 Color=255 Font=Tahoma FontSize=17 \
    Location=2 AutoStart=On Options=0
for i in $(seq -w 1 100); do bench_category "$work/auto" "c$i" 1000 descending ticked; done
bench_run "$work/auto" "$watch" --override -- "$work/auto/program/sunveil" >/dev/null # settles
bares=()
autos=()
rss=()
for _ in $(seq 1 "$rounds"); do
    bares+=("$("$watch" --name "Bare Qt" -- "$build/bin/sunveil_bareqt" "Bare Qt" | field ms)")
    out=$(bench_run "$work/auto" "$watch" --override -- "$work/auto/program/sunveil")
    autos+=("$(field ms <<<"$out")")
    rss+=("$(field rss_kib <<<"$out")")
done
printf '  %-34s %8s ms\n' "bare Qt program, start to window" "$(printf '%s\n' "${bares[@]}" | median)"
printf '  %-34s %8s ms, %s MiB resident\n' "Sunveil, start to first message" \
    "$(printf '%s\n' "${autos[@]}" | median)" \
    "$(printf '%s\n' "${rss[@]}" | median | awk '{ printf "%.0f", $1 / 1024 }')"
