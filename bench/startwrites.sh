#!/usr/bin/env bash
# Writes at start-up: what a start that changes nothing writes to files, counted with strace
# (Debian's strace) from the start until the window is up (and, with "launch on startup" on, until
# the first message is on the screen). Each start is made once first, so that the files already
# say what the program would write; the start after it is counted. The `strace -f -c` summary gives
# the write and sync calls of every kind (the X connection and Qt's wake-ups write too); the files
# they went to are named from the trace itself. Figures, never pass or fail; a virtual display
# without a window manager. Usage: bench/startwrites.sh [build-dir] [ticked-categories]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
categories=${2:-100}

if [[ -z "${DISPLAY_FOR_BENCH:-}" ]]; then
    command -v strace >/dev/null || scripts/setup.sh --bench
    source bench/lib.sh
    bench_build "$build" sunveil sunveil_mapwatch
    exec env DISPLAY_FOR_BENCH=1 tests/e2e/xsession.sh --no-wm "$0" "$build" "$categories"
fi
source bench/lib.sh

work=$(mktemp -d /tmp/sunveil-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
watch="$build/bin/sunveil_mapwatch"
calls=write,pwrite64,writev,pwritev,pwritev2,fsync,fdatasync,sync_file_range,syncfs,rename,renameat,renameat2,unlink,unlinkat,openat,creat,ftruncate,truncate

count_start() {
    local autostart=$1 work_dir=$2
    local wait=(--name "Sunveil V1.0")
    [[ "$autostart" == On ]] && wait=(--override)
    # Once to settle, once counted.
    bench_run "$work_dir" "$watch" "${wait[@]}" -- "$work_dir/program/sunveil" >/dev/null
    bench_run "$work_dir" "$watch" "${wait[@]}" -- strace -f -C -y -qq -e trace="$calls" \
        -o "$work_dir/trace" "$work_dir/program/sunveil" >/dev/null
    # Let strace write its summary after the group was ended.
    for _ in $(seq 1 100); do
        grep -q '^% time' "$work_dir/trace" 2>/dev/null && break
        sleep 0.1
    done

    echo "launch on startup $autostart ($categories ticked categories of 20 messages):"
    echo "  strace -f -c, calls that write or sync (every kind of file):"
    awk '/^% time/ { on = 1; next } on && $NF ~ /^(write|pwrite64|writev|pwritev|fsync|fdatasync|sync_file_range|syncfs)$/ {
        printf "    %-16s %8s\n", $NF, ($4 ~ /^[0-9]+$/ ? $4 : $5) }' "$work_dir/trace"
    # Calls on regular files, by the place of the file; the X connection, pipes, event and
    # anonymous files are left out.
    awk -v home="$work_dir/home" -v program="$work_dir/program" -v runtime="$XDG_RUNTIME_DIR" '
        function place(path) {
            if (index(path, home "/Documents/") == 1) return "library"
            if (index(path, program "/") == 1) return "settings"
            if (index(path, home "/.config/autostart/") == 1) return "start-up entry"
            if (runtime != "" && index(path, runtime "/") == 1) {
                sub(/.*\//, "", path)
                return "runtime folder (" path ")"
            }
            return "elsewhere: " path
        }
        / (write|pwrite64|writev|pwritev|fsync|fdatasync)\([0-9]+<\// {
            match($0, /\([0-9]+<[^>]*>/); fd = substr($0, RSTART + 1, RLENGTH - 2)
            path = substr(fd, index(fd, "<") + 1)
            call = $2; sub(/\(.*/, "", call)
            if (path ~ /^\/(dev|proc|sys)\// || path ~ /memfd:|\/dev\/shm\//) next
            n[place(path) " " call]++
            if (place(path) !~ /^(runtime|elsewhere)/) user[call ~ /sync/ ? "syncs" : "writes"]++
        }
        / (rename|renameat|renameat2|unlink|unlinkat|ftruncate|truncate)\(/ && !/= -1/ {
            call = $2; sub(/\(.*/, "", call); n["(any file) " call]++
        }
        / (openat|creat)\(.*O_(WRONLY|RDWR|CREAT)/ && !/= -1/ {
            match($0, /"[^"]*"/); path = substr($0, RSTART + 1, RLENGTH - 2)
            if (path ~ /^\/(dev|proc|sys)\//) next
            n[place(path) " open for writing"]++
        }
        END {
            printf "  the library, the settings and the start-up entry: %d writes, %d syncs\n",
                user["writes"], user["syncs"]
            if (length(n) == 0) print "  files written, synced, renamed or removed: none"
            else { print "  on files:"; for (k in n) printf "    %-66s %5d\n", k, n[k] | "sort" }
        }' "$work_dir/trace"
}

settings=(ShowTime=10 Invertal=60 Color=255 Font=Tahoma FontSize=17 Location=2)
for autostart in Off On; do
    dir="$work/$autostart"
    bench_program "$build" "$dir" "${settings[@]}" "AutoStart=$autostart" Options=0
    for i in $(seq -w 1 "$categories"); do bench_category "$dir" "c$i" 20 descending ticked; done
    count_start "$autostart" "$dir"
    echo
done
