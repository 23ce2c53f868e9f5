# What the benchmark scripts share: the built programs, a program folder with its settings, a
# library of messages, medians. Sourced, never run.

# Builds the targets in the build folder (the benchmark's own programs are left out of a normal
# build).
bench_build() {
    local build=$1
    shift
    cmake --build "$build" --target "$@" >/dev/null
}

# A portable copy of the program in <work>/program with the settings given as key=value words,
# and a home folder with an empty library in <work>/home.
bench_program() {
    local build=$1 work=$2
    shift 2
    mkdir -p "$work/program" "$work/home/Documents/Sunveil/Subliminal" "$work/home/.config"
    cp "$build/bin/sunveil" "$work/program/"
    {
        printf '[Settings]\r\n'
        for pair in "$@"; do printf '%s\r\n' "$pair"; done
    } >"$work/program/Settings.ini"
}

# Writes COUNT messages of about 25 characters, all different, in ascending, descending or random
# order (as the lists sort them: alphabetically without regard to case), CR LF after each.
bench_messages() {
    local count=$1 order=$2 seed=${3:-1}
    awk -v n="$count" -v seed="$seed" 'BEGIN {
        srand(seed)
        split("Breathe slowly and smile today I can do it calm focus rest Walk more be kind drink water", w, " ")
        for (i = 1; i <= n; i++)
            printf "%s %s %s %d\n", w[int(rand() * 18) + 1], w[int(rand() * 18) + 1], w[int(rand() * 18) + 1], i * 7919 % 1000000007
    }' | case "$order" in
        ascending) LC_ALL=C sort -f ;;
        descending) LC_ALL=C sort -f -r ;;
        *) cat ;;
    esac | sed 's/$/\r/'
}

# A category of the Emphasis kind with the messages of bench_messages; ticked when asked.
bench_category() {
    local work=$1 name=$2 count=$3 order=$4 ticked=${5:-}
    local kind="$work/home/Documents/Sunveil/Subliminal"
    mkdir -p "$kind/$name"
    bench_messages "$count" "$order" "$RANDOM" >"$kind/$name/text.txt"
    if [[ -n "$ticked" ]]; then
        [[ -s "$kind/Checked.txt" ]] || printf '\r\n' >"$kind/Checked.txt"
        printf '%s\r\n' "$name" >>"$kind/Checked.txt"
    fi
}

# Runs the program of a work folder with that folder's home.
bench_run() {
    local work=$1
    shift
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" "$@"
}

# The median of the numbers on standard input, one a line.
median() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "n/a"; exit }
        if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The value of a key in mapwatch's key=value output.
field() { tr ' ' '\n' | awk -F= -v k="$1" '$1 == k { print $2 }'; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
