#!/usr/bin/env bash
# The kill drill: kills the real program (SIGKILL, as a crash, a logout or a power cut would end
# it) at random moments while it starts, while the user types into a settings box, while a
# message is added and while categories are ticked, and checks after every kill that no file was
# lost or left half-written; after the next start, that no temporary file of a save is left.
# Prints figures, never pass or fail. Usage: bench/killdrill.sh [build-dir] [kills]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
kills=${2:-200}

if [[ -z "${DISPLAY_FOR_BENCH:-}" ]]; then
    exec env DISPLAY_FOR_BENCH=1 tests/e2e/xsession.sh "$0" "$build" "$kills"
fi

work=$(mktemp -d /tmp/sunveil-drill.XXXXXX)
pid=
trap 'if [[ -n "$pid" ]]; then kill -9 "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
program="$work/program"
kind="$work/home/Documents/Sunveil/Subliminal"
mkdir -p "$program"
cp "$build/bin/sunveil" "$program/"

# 80 ticked categories; the first one, "c00", is where messages are added.
ticks=""
for i in $(seq -w 0 79); do
    mkdir -p "$kind/c$i"
    printf 'First message of c%s\r\nSecond message of c%s\r\n\r\n' "$i" "$i" >"$kind/c$i/text.txt"
    ticks+=$'\r\n'"c$i"
done
printf '%s\r\n' "$ticks" >"$kind/Checked.txt"
printf '[Settings]\r\nShowTime=7\r\nInvertal=45\r\nColor=65280\r\nFont=Arial\r\nFontSize=21\r\nLocation=3\r\nAutoStart=Off\r\nOptions=0\r\n' \
    >"$program/Settings.ini"
original_messages=$(tr -d '\r' <"$kind/c00/text.txt" | grep -v '^$' | sort)

# Where the controls are, in the main window's own pixels.
interval_box=(200 448)
first_category=(215 72)
add_message=(544 288)

window=
start_program() {
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" "$program/sunveil" >/dev/null 2>&1 &
    pid=$!
}
wait_for_window() {
    window=
    for _ in $(seq 1 300); do
        window=$(xdotool search --onlyvisible --name '^Sunveil V1.0$' 2>/dev/null | head -n 1) || true
        [[ -n "$window" ]] && return 0
        sleep 0.05
    done
    return 1
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 >/dev/null 2>&1 || true; }
random_pause() { sleep "0.$(printf '%03d' $((RANDOM % 1000)))"; }

# Each drives the program in the background until it is killed.
drive_typing() {
    click "${interval_box[@]}"
    for _ in $(seq 1 50); do
        xdotool key --delay 15 ctrl+a 3 0 BackSpace 7 >/dev/null 2>&1 || return 0
    done
}
drive_adding() {
    for n in $(seq 1 20); do
        click "${add_message[@]}"
        sleep 0.2
        xdotool type --delay 5 "drill message $n" >/dev/null 2>&1 || return 0
        xdotool key Tab space >/dev/null 2>&1 || return 0
        sleep 0.2
    done
}
drive_ticking() {
    click "${first_category[@]}"
    for _ in $(seq 1 60); do
        xdotool key --delay 10 space Down >/dev/null 2>&1 || return 0
    done
}

lost=0
stray=0
left_by_kills=0
kills_by_mode=(0 0 0 0)
modes=(start-up typing adding ticking)

# Whole, well-formed files after a kill.
check_files() {
    local problems=0
    local settings
    settings=$(tr -d '\r' <"$program/Settings.ini" 2>/dev/null || true)
    for key in ShowTime Invertal Color Font FontSize Location AutoStart Options; do
        [[ $(grep -c "^$key=" <<<"$settings") -eq 1 ]] || problems=$((problems + 1))
    done
    [[ $(tail -c 2 "$program/Settings.ini" | od -An -c | tr -d ' ') == '\r\n' ]] || problems=$((problems + 1))
    # Ticks: a complete file (it always ends with CR LF), naming only categories.
    [[ $(tail -c 2 "$kind/Checked.txt" | od -An -c | tr -d ' ') == '\r\n' ]] || problems=$((problems + 1))
    while IFS= read -r name; do
        [[ -z "$name" || -d "$kind/$name" ]] || problems=$((problems + 1))
    done < <(tr -d '\r' <"$kind/Checked.txt")
    # Messages: complete, and every message that was there still there.
    [[ $(tail -c 4 "$kind/c00/text.txt" | od -An -c | tr -d ' ') == '\r\n\r\n' ]] || problems=$((problems + 1))
    local now
    now=$(tr -d '\r' <"$kind/c00/text.txt" | grep -v '^$' | sort)
    [[ -z $(comm -23 <(echo "$original_messages") <(echo "$now")) ]] || problems=$((problems + 1))
    [[ $problems -eq 0 ]] || lost=$((lost + 1))
}

count_stray() {
    find "$work" -name '.*.sunveil-??????' | wc -l
}

start_program
wait_for_window
for round in $(seq 1 "$kills"); do
    mode=$((RANDOM % 4))
    kills_by_mode[mode]=$((kills_by_mode[mode] + 1))
    driver=
    if [[ $mode -eq 0 ]]; then
        # Killed while starting: the window from the previous round is gone, a new start begins.
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        start_program
        random_pause
    else
        case $mode in
        1) drive_typing & ;;
        2) drive_adding & ;;
        3) drive_ticking & ;;
        esac
        driver=$!
        random_pause
        random_pause
    fi
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [[ -n "$driver" ]]; then
        kill "$driver" 2>/dev/null || true
        wait "$driver" 2>/dev/null || true
    fi
    # Any dialog of the killed program is gone with it; keys still on their way go nowhere.
    check_files
    left_by_kills=$((left_by_kills + $(count_stray)))

    # The next start: what the killed program left of a save is removed before anything else.
    start_program
    if wait_for_window; then
        stray=$((stray + $(count_stray)))
    fi
done
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=

echo "kills:                         $kills (start-up ${kills_by_mode[0]}, typing ${kills_by_mode[1]}, adding ${kills_by_mode[2]}, ticking ${kills_by_mode[3]})"
echo "files lost or partial:         $lost"
echo "temporary files a kill left:   $left_by_kills"
echo "stray temporary files after the next start: $stray"
echo "messages in c00 at the end:    $(tr -d '\r' <"$kind/c00/text.txt" | grep -vc '^$')"
echo "ticks in Checked.txt at the end: $(tr -d '\r' <"$kind/Checked.txt" | grep -vc '^$') of 80"
echo "interval at the end:           $(tr -d '\r' <"$program/Settings.ini" | sed -n 's/^Invertal=//p')"
