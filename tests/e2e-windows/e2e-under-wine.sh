#!/usr/bin/env bash
# The Windows programs end to end: sunveil.exe and Help.exe under Wine, on a virtual X display with
# a window manager and a notification area (run inside tests/e2e/xsession.sh --tray), the screen
# read back.
#   e2e-under-wine.sh BIN_DIR SHOTS_DIR
# BIN_DIR holds sunveil.exe, Help.exe and Help/; pictures of the main window, a message, the second
# start's box and Help are kept in SHOTS_DIR. WINEPATH names the folders of Qt's and MinGW's DLLs.
# SUNVEIL_WINEPREFIX_TEMPLATE, when set, names a Wine prefix to copy instead of making one.
# Prints a line per check and ends with "N passed, N failed"; status 0 when all passed.
# The checks' small functions are called through poll:
# shellcheck disable=SC2317
set -uo pipefail

if [[ $# -ne 2 || -z "${DISPLAY:-}" ]]; then
    echo "usage: xsession.sh --tray $0 BIN_DIR SHOTS_DIR" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$1" && pwd)
shots=$2
mkdir -p "$shots"
rm -f "$shots"/{main-window,message,second-start,help}.png

# Debian's own Python, which python3-xlib is installed for.
python=/usr/bin/python3
screen() { "$python" "$here/xscreen.py" "$@"; }

work=$(mktemp -d /tmp/sunveil-wine-e2e.XXXXXX)
program="$work/program"
# A home of its own: Wine links the Windows user's Documents folder to it.
export HOME="$work/home"
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$HOME" "$program"
touch "$work/started"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    if [[ -d "$WINEPREFIX" ]]; then wineserver -k >/dev/null 2>&1; fi
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Runs the command until it succeeds, for at most SECONDS; status 1 when it never did. When the
# session that started this script has ended, its display has gone with it: the script ends too.
session=$PPID
poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        kill -0 "$session" 2>/dev/null || exit 1
        ((SECONDS < deadline)) || return 1
        sleep 0.3
    done
}

# xdotool waits for ever for what never comes (an activation with --sync): each call is bounded.
xdo() { timeout 30 xdotool "$@" >/dev/null 2>&1; }

# A window's client area on the screen, "X Y W H".
geometry_of() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF }
        END { if (w > 0) print x, y, w, h; else exit 1 }'
}

# Clicks at a point of a window, in its own coordinates.
click_in() {
    local x y
    read -r x y _ < <(geometry_of "$1") || return 1
    xdo mousemove $((x + $2)) $((y + $3)) click 1
}

click_on_screen() { xdo mousemove "$1" "$2" click 1; }

# The ids of the mapped windows of that title whose program is that .exe.
windows_of() {
    screen windows "$1" | awk -v exe="$2" 'tolower($2) == tolower(exe) { print $1 }'
}

running() { kill -0 "$1" 2>/dev/null; }

# Painted, not just mapped: a window of buttons and texts shows many colours.
painted() {
    local area=()
    read -r -a area < <(geometry_of "$1") && (($(screen colours "${area[@]}" | wc -l) >= 10))
}

passed=0
failed=0
why=''
check() {
    local started=$SECONDS
    why=''
    if "$3"; then
        echo "PASS $1. $2 ($((SECONDS - started)) s)"
        passed=$((passed + 1))
    else
        echo "FAIL $1. $2: $why ($((SECONDS - started)) s)"
        failed=$((failed + 1))
    fi
}

# Places on the screen and in the main window (client coordinates; Wine's 96 dots per inch make a
# twip a fifteenth of a pixel).
readonly Green=00ff00 Blue=0000ff
readonly TopLeftArea=(0 0 700 110)   # where "Top left" puts the letters, from 26 pixels in
readonly StartButton=(75 40) HelpButton=(75 192) ExitButton=(75 288)
readonly IntervalUpArrow=(184 444)   # the upper half of the up-down beside "Display messages every"

# ---------------------------------------------------------------------------------------------
# The stage: a Wine prefix, the library in its user's Documents folder, a program folder of its
# own with Settings.ini, and a plain blue window where the letters will show.

setup() {
    local tool
    for tool in wine wineboot wineserver winepath xdotool xwininfo wmctrl; do
        command -v "$tool" >/dev/null || { why="$tool is missing"; return 1; }
    done
    "$python" -c 'import Xlib' 2>/dev/null || { why="python3-xlib is missing"; return 1; }
    [[ -n "${WINEPATH:-}" ]] || { why="WINEPATH does not name the DLL folders"; return 1; }
    for tool in sunveil.exe Help.exe Help/index.html; do
        [[ -f "$bin/$tool" ]] || { why="$bin/$tool is missing"; return 1; }
    done

    if [[ -n "${SUNVEIL_WINEPREFIX_TEMPLATE:-}" ]]; then
        cp -a "$SUNVEIL_WINEPREFIX_TEMPLATE" "$WINEPREFIX" || { why="cannot copy the prefix"; return 1; }
    else
        timeout 300 wineboot --init >"$work/wineboot.log" 2>&1 || { why="wineboot failed"; return 1; }
    fi

    # Where the system tells programs (Qt's DocumentsLocation among them) the user's documents are.
    local personal
    personal=$(timeout 120 wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders' \
        /v Personal 2>/dev/null | tr -d '\r' | sed -n 's/^ *Personal *REG_SZ *//p')
    [[ -n "$personal" ]] || { why="the prefix names no Documents folder"; return 1; }
    documents=$(timeout 120 winepath -u "$personal" 2>/dev/null)
    documents=${documents%/}
    [[ -n "$documents" ]] || { why="no Linux path for $personal"; return 1; }
    # A folder in the prefix instead of the link to a home (a copied prefix links to another's).
    if [[ -L "$documents" ]]; then rm "$documents"; fi
    mkdir -p "$documents/Sunveil/Subliminal/Alpha"
    printf 'IIII\r\n' >"$documents/Sunveil/Subliminal/Alpha/text.txt"
    printf '\r\nAlpha\r\n' >"$documents/Sunveil/Subliminal/Checked.txt"

    if ! cp "$bin/sunveil.exe" "$bin/Help.exe" "$program/" || ! cp -r "$bin/Help" "$program/"; then
        why="cannot copy the programs"
        return 1
    fi
    # Green 30-point Tahoma at the top left; the first message shows at Start and stays.
    printf '%s\r\n' '[Settings]' ShowTime=600 Invertal=600 Color=65280 Font=Tahoma FontSize=30 \
        Location=1 AutoStart=Off Options=0 >"$program/Settings.ini"

    screen underneath "$Blue" "${TopLeftArea[@]}" Underneath "$work/presses.log" \
        >"$work/underneath.out" 2>&1 &
    pids+=($!)
    poll 60 grep -q '^ready' "$work/underneath.out" || { why="the blue window did not come"; return 1; }
    underneath=$(awk '/^ready/ { print $2 }' "$work/underneath.out")
    return 0
}

echo "Setting up Wine in $WINEPREFIX"
if ! setup; then
    echo "FAIL setup: $why"
    echo "0 passed, 7 failed"
    exit 1
fi
echo "Set up in $SECONDS s; documents folder $documents"

# ---------------------------------------------------------------------------------------------

main=''
main_window_comes() {
    (cd "$program" && exec wine ./sunveil.exe) >"$work/sunveil.log" 2>&1 &
    sunveil=$!
    pids+=("$sunveil")
    main_window() { main=$(windows_of "Sunveil V1.0" sunveil.exe | head -n 1); [[ -n "$main" ]]; }
    poll 120 main_window || { why="no window titled \"Sunveil V1.0\" in 120 s"; return 1; }
    poll 60 painted "$main" || { why="the window was not painted in 60 s"; return 1; }
    screen shot "$shots/main-window.png"
}

letters=()   # the box around the letters: x, y, width, height
middle=''    # the row through their middle
message_shows_as_bare_letters() {
    [[ -n "$main" ]] || { why="no main window"; return 1; }
    # The window may be mapped before it takes clicks: Start is pressed until a message shows.
    local box
    shown() {
        box=$(screen find "$Green" "${TopLeftArea[@]}") && return 0
        click_in "$main" "${StartButton[@]}"
        sleep 1
        box=$(screen find "$Green" "${TopLeftArea[@]}")
    }
    poll 120 shown || { why="no $Green pixel at the top left in 120 s after Start"; return 1; }
    read -r -a letters <<<"$box"
    local left=${letters[0]} top=${letters[1]} width=${letters[2]} height=${letters[3]}
    screen shot "$shots/message.png"
    if ((left < 26 || left >= 40 || top < 26 || top >= 60)); then
        why="letters at $left,$top, not from 26 pixels in at the top left"
        return 1
    fi
    # Along the letters' middle: four green strokes with the blue window between them and around.
    middle=$((top + height / 2))
    local runs
    runs=$(screen row "$middle" $((left - 8)) $((left + width + 7)) | sed 's/[0-9]*://g')
    if [[ "$runs" != "$Blue $Green $Blue $Green $Blue $Green $Blue $Green $Blue" ]]; then
        why="colours along the letters' middle (y $middle): $runs"
        return 1
    fi
    # Nothing but the letters and the window below around them: no box, no frame, no shadow.
    local colours
    colours=$(screen colours $((left - 8)) $((top - 8)) $((width + 16)) $((height + 16)) |
        awk -v g="$Green" -v b="$Blue" '$1 != g && $1 != b')
    if [[ -n "$colours" ]]; then
        why="around the letters other colours than the letters' and the window's below (colour count): ${colours//$'\n'/, }"
        return 1
    fi
    # Still above the blue window once that is activated and raised over the spot.
    xdo windowactivate --sync "$underneath"
    xdo windowraise "$underneath"
    # The window manager's stacking order, bottom to top: the blue window over the main one.
    raised_over_main() {
        xprop -root _NET_CLIENT_LIST_STACKING | tr -s ', ' '\n' |
            awk -v below="$(printf '0x%x' "$main")" -v above="$(printf '0x%x' "$underneath")" '
                $1 == below { seen = 1 } $1 == above && seen { found = 1 } END { exit !found }'
    }
    poll 60 raised_over_main || { why="the blue window could not be raised"; return 1; }
    box=$(screen find "$Green" "${TopLeftArea[@]}")
    if [[ "$box" != "${letters[*]}" ]]; then
        why="with the blue window raised the letters are at '${box}', were at '${letters[*]}'"
        return 1
    fi
}

clicks_pass_between_letters() {
    ((${#letters[@]} == 4)) || { why="no letters to click between"; return 1; }
    # The runs of colour along the middle: the letters' strokes and the gaps between them (whatever
    # shows there).
    local runs=() gaps=() strokes=() previous='' left=${letters[0]} right i
    right=$((left + letters[2] - 1))
    read -r -a runs <<<"$(screen row "$middle" "$left" "$right")"
    for ((i = 0; i < ${#runs[@]}; i++)); do
        local start=${runs[i]%%:*} colour=${runs[i]#*:} end=$right
        ((i + 1 < ${#runs[@]})) && end=$((${runs[i + 1]%%:*} - 1))
        if [[ $colour != "$Green" && $previous == "$Green" && $end -lt $right ]]; then
            gaps+=($(((start + end) / 2)))
        elif [[ $colour == "$Green" ]]; then
            strokes+=($(((start + end) / 2)))
        fi
        previous=$colour
    done
    ((${#gaps[@]} >= 2 && ${#strokes[@]} >= 2)) ||
        { why="no gaps between the letters along y $middle: ${runs[*]}"; return 1; }
    pressed() { grep -qx "$1 $middle" "$work/presses.log" 2>/dev/null; }

    click_on_screen "${gaps[0]}" "$middle"
    poll 60 pressed "${gaps[0]}" ||
        { why="a click at ${gaps[0]},$middle between the letters did not reach the window below"; return 1; }
    # A click on a stroke stays with the letters: the window below gets the click after it, and
    # not that one.
    click_on_screen "${strokes[1]}" "$middle"
    click_on_screen "${gaps[1]}" "$middle"
    poll 60 pressed "${gaps[1]}" ||
        { why="a click at ${gaps[1]},$middle between the letters did not reach the window below"; return 1; }
    if pressed "${strokes[1]}"; then
        why="a click on a letter at ${strokes[1]},$middle went through to the window below"
        return 1
    fi
}

second_start_says_it_is_running() {
    running "${sunveil:-0}" || { why="the first sunveil.exe is not running"; return 1; }
    (cd "$program" && exec wine ./sunveil.exe) >"$work/second.log" 2>&1 &
    local second=$! box=''
    pids+=("$second")
    new_box() { box=$(windows_of "Sunveil V1.0" sunveil.exe | grep -vx "$main" | head -n 1); [[ -n "$box" ]]; }
    poll 120 new_box || { why="no second window titled \"Sunveil V1.0\" in 120 s"; return 1; }
    screen shot "$shots/second-start.png"
    # The box's text, as Ctrl+C in a Windows message box copies it: title, text, buttons.
    local copied lines=()
    copy() {
        xdo windowactivate --sync "$box" key ctrl+c
        copied=$(screen clipboard 5 | tr -d '\r') || return 1
        mapfile -t lines <<<"$copied"
        [[ ${#lines[@]} -ge 6 && ${lines[1]} == "Sunveil V1.0" ]]
    }
    poll 60 copy || { why="no text copied from the box: '$copied'"; return 1; }
    if [[ ${lines[3]} != "The program is running." || ! ${lines[5]} =~ ^OK\ *$ ]]; then
        why="the box says '${lines[3]}' with buttons '${lines[5]}'"
        return 1
    fi
    # Answered, it ends with status 0, and the first runs on.
    answered() {
        running "$second" || return 0
        xdo windowactivate --sync "$box" key Return
        ! running "$second"
    }
    poll 60 answered || { why="the second sunveil.exe did not end once its box was answered"; return 1; }
    wait "$second"
    local status=$?
    ((status == 0)) || { why="the second sunveil.exe ended with status $status"; return 1; }
    running "$sunveil" || { why="the first sunveil.exe ended too"; return 1; }
}

help_opens_from_the_help_button() {
    [[ -n "$main" ]] || { why="no main window"; return 1; }
    local help=''
    # Pressed once: each press starts a Help.exe. (The window has taken clicks by now.)
    click_in "$main" "${HelpButton[@]}"
    help_window() { help=$(windows_of Help Help.exe | head -n 1); [[ -n "$help" ]]; }
    poll 120 help_window || { why="no Help.exe window titled \"Help\" in 120 s"; return 1; }
    poll 60 painted "$help" || { why="the Help window was not painted in 60 s"; return 1; }
    screen shot "$shots/help.png"
    wmctrl -i -c "$help"
    gone() { [[ -z "$(windows_of Help Help.exe)" ]]; }
    poll 60 gone || { why="the Help window did not close"; return 1; }
}

settings_are_written_beside_the_program() {
    [[ -n "$main" ]] || { why="no main window"; return 1; }
    local file="$program/Settings.ini"
    click_in "$main" "${IntervalUpArrow[@]}"
    raised() {
        local interval
        interval=$(tr -d '\r' <"$file" | sed -n 's/^Invertal=//p')
        [[ "$interval" =~ ^[0-9]+$ ]] && ((interval > 600))
    }
    poll 60 raised || { why="Invertal not raised in $file: $(tr -d '\r' <"$file" | grep Invertal)"; return 1; }
    # The whole file as the program writes it: every key (the test wrote eight), CR LF lines.
    if [[ "$(head -n 1 "$file")" != $'[Settings]\r' ]] || grep -qv $'\r$' "$file" ||
        ! grep -q $'^PauseUntil=' "$file" || ! grep -q $'^Order=' "$file"; then
        why="$file is not the program's whole CR LF file: $(cat -A "$file" | tr '\n' ' ')"
        return 1
    fi
    local elsewhere
    elsewhere=$(find "$WINEPREFIX/drive_c" "$HOME" -name Settings.ini 2>/dev/null
        find "$bin" -maxdepth 1 -name Settings.ini -newer "$work/started")
    [[ -z "$elsewhere" ]] || { why="Settings.ini written elsewhere too: $elsewhere"; return 1; }
}

exit_ends_it() {
    [[ -n "$main" ]] || { why="no main window"; return 1; }
    running "$sunveil" || { why="sunveil.exe is not running"; return 1; }
    click_in "$main" "${ExitButton[@]}"
    ended() { ! running "$sunveil"; }
    poll 60 ended || { why="sunveil.exe still runs 60 s after Exit"; return 1; }
    wait "$sunveil"
    local status=$?
    ((status == 0)) || { why="sunveil.exe ended with status $status"; return 1; }
    nothing_left() {
        [[ -z "$(windows_of "Sunveil V1.0" sunveil.exe)$(windows_of Form1 sunveil.exe)" ]] &&
            ! screen find "$Green" "${TopLeftArea[@]}" >/dev/null
    }
    poll 60 nothing_left || { why="its windows or letters stay on the screen"; return 1; }
}

check 1 'the main window "Sunveil V1.0" comes' main_window_comes
check 2 'Start shows the message as bare green letters above the windows' message_shows_as_bare_letters
check 3 'a click between the letters reaches the window below, one on a letter does not' \
    clicks_pass_between_letters
check 4 'a second start says "The program is running." and ends' second_start_says_it_is_running
check 5 'the Help button opens Help.exe' help_opens_from_the_help_button
check 6 'Settings.ini is written beside the program' settings_are_written_beside_the_program
check 7 'Exit ends the program' exit_ends_it

if ((failed > 0)); then
    for log in sunveil second; do
        if [[ -s "$work/$log.log" ]]; then
            echo "--- $log.log"
            cat "$work/$log.log"
        fi
    done
fi
echo "Pictures in $shots; $SECONDS s in all"
echo "$passed passed, $failed failed"
((failed == 0))
