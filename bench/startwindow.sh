#!/usr/bin/env bash
# Start to window: milliseconds from starting the program to its main window on the screen (the X
# server's MapNotify; the first paint goes out with it), against a bare Qt 6 Widgets program of the
# same size built with the same flags, run by turns. Then a library of 1,000,000 messages in one
# category in ascending, descending and random order: the same time, and the program's resident
# and peak memory when the window is up. Figures, never pass or fail; a virtual display without a
# window manager. Usage: bench/startwindow.sh [build-dir] [rounds] [large-rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
rounds=${2:-15}
large_rounds=${3:-3}

if [[ -z "${DISPLAY_FOR_BENCH:-}" ]]; then
    source bench/lib.sh
    bench_build "$build" sunveil sunveil_bareqt sunveil_mapwatch
    exec env DISPLAY_FOR_BENCH=1 tests/e2e/xsession.sh --no-wm "$0" "$build" "$rounds" "$large_rounds"
fi
source bench/lib.sh

work=$(mktemp -d /tmp/sunveil-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
watch="$build/bin/sunveil_mapwatch"
bare="$build/bin/sunveil_bareqt"
settings=(ShowTime=10 Invertal=60 Color=255 Font=Tahoma FontSize=17 Location=2 AutoStart=Off Options=0)

# A start the way a user has it: three categories, the first of 200 messages.
bench_program "$build" "$work/small" "${settings[@]}"
bench_category "$work/small" Health 200 descending ticked
bench_category "$work/small" Work 50 descending ticked
bench_category "$work/small" Study 50 descending

bare_ms=()
sunveil_ms=()
for _ in $(seq 1 "$rounds"); do
    bare_ms+=("$("$watch" --name "Bare Qt" -- "$bare" "Bare Qt" | field ms)")
    sunveil_ms+=("$(bench_run "$work/small" "$watch" --name "Sunveil V1.0" -- "$work/small/program/sunveil" | field ms)")
done
b=$(printf '%s\n' "${bare_ms[@]}" | median)
s=$(printf '%s\n' "${sunveil_ms[@]}" | median)
echo "Start to window, median of $rounds interleaved runs (a library of 300 messages):"
printf '  %-34s %8s ms\n' "bare Qt 6 Widgets program" "$b" "Sunveil" "$s"
printf '  %-34s %8s\n' "Sunveil / bare" "$(ratio "$s" "$b")"
echo "  all bare runs (ms):    ${bare_ms[*]}"
echo "  all Sunveil runs (ms): ${sunveil_ms[*]}"

echo
echo "1,000,000 messages in the first category, median of $large_rounds runs, by turns with the bare program:"
printf '  %-12s %12s %12s %14s %14s\n' "file order" "bare (ms)" "Sunveil (ms)" "resident (MiB)" "peak (MiB)"
for order in ascending descending random; do
    rm -rf "$work/large"
    bench_program "$build" "$work/large" "${settings[@]}"
    bench_category "$work/large" Big 1000000 "$order" ticked
    bench_category "$work/large" Small 10 random
    lb=()
    ls_=()
    rss=()
    peak=()
    for _ in $(seq 1 "$large_rounds"); do
        lb+=("$("$watch" --name "Bare Qt" -- "$bare" "Bare Qt" | field ms)")
        out=$(bench_run "$work/large" "$watch" --name "Sunveil V1.0" -- "$work/large/program/sunveil")
        ls_+=("$(field ms <<<"$out")")
        rss+=("$(field rss_kib <<<"$out")")
        peak+=("$(field peak_kib <<<"$out")")
    done
    printf '  %-12s %12s %12s %14s %14s\n' "$order" "$(printf '%s\n' "${lb[@]}" | median)" \
        "$(printf '%s\n' "${ls_[@]}" | median)" \
        "$(printf '%s\n' "${rss[@]}" | median | awk '{ printf "%.0f", $1 / 1024 }')" \
        "$(printf '%s\n' "${peak[@]}" | median | awk '{ printf "%.0f", $1 / 1024 }')"
done
