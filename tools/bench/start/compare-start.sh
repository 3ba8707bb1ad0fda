#!/bin/bash
# Starts the game and the minimal Qt program alternately under Xvfb and
# prints, for each, the median time from start to the first painted window
# and the median private (anonymous) memory once painted, and the ratios.
# Each round starts four: the game in Japanese (its own language) and in
# English, and the minimal program with the same Japanese texts and with
# English ones; the ratios compare like with like, and the Japanese game
# with the English minimal program as well.
# A program just ended still leaves the X server and the kernel work to do
# (its window and memory to free, its files to write back); each start waits
# a pause first, so that it starts on a quiet machine as a user's start does.
# Usage: compare-start.sh [build folder] [rounds] [screen scale] [pause, s]
set -eu
build=${1:-build}
rounds=${2:-7}
scale=${3:-1}
pause=${4:-1}
. "$(dirname "$0")/bench-display.sh"

# One start of a program in a language, with its arguments: microseconds to
# the first picture the window sends to the X server, then kilobytes of
# anonymous memory.
one_start() {
    lang=$1
    shift
    home=$(mktemp -d "$scratch/home.XXXXXX")
    runtime=$(mktemp -d "$scratch/run.XXXXXX")
    mark="$home/first-picture"
    start=$(now_us)
    env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$runtime" DISPLAY="$display" LANG="$lang" \
        QT_SCALE_FACTOR="$scale" LD_PRELOAD="$first_picture" ZELVINE_FIRST_PICTURE="$mark" \
        "$@" >"$home/log" 2>&1 &
    pid=$!
    # Nothing else runs while the program starts: the mark is read once it
    # has had time to paint.
    sleep 0.5
    for _ in $(seq 1 40); do
        [ -s "$mark" ] && break
        sleep 0.1
    done
    anon=$(awk '/^Anonymous:/ {print $2}' "/proc/$pid/smaps_rollup" 2>/dev/null || echo 0)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    sleep "$pause"
    [ -s "$mark" ] || { echo "no painted window from $*" >&2; exit 1; }
    echo "$(( $(cat "$mark") / 1000 - start)) $anon"
}

: >"$scratch/game-ja"; : >"$scratch/game-en"; : >"$scratch/minimal-ja"; : >"$scratch/minimal-en"
for i in $(seq 1 "$rounds"); do
    one_start C.UTF-8 "$game" >>"$scratch/game-ja"
    one_start C.UTF-8 "$minimal" --japanese >>"$scratch/minimal-ja"
    one_start en_US.UTF-8 "$game" >>"$scratch/game-en"
    one_start en_US.UTF-8 "$minimal" >>"$scratch/minimal-en"
done
time_of() { cut -d' ' -f1 "$scratch/$1" | median; }
memory_of() { cut -d' ' -f2 "$scratch/$1" | median; }
echo "scale $scale, $rounds rounds, $pause s between starts (start to painted window, anonymous memory; medians)"
for run in game-ja minimal-ja game-en minimal-en; do
    printf '%-12s %6.1f ms  %6s kB\n' "$run:" "$(awk -v us="$(time_of $run)" 'BEGIN {print us / 1000}')" "$(memory_of $run)"
done
# The two programs of a round start seconds apart, so that their ratio is
# spared most of the machine's drift over the run; the quartiles of the
# rounds' ratios show how far one run's figure can be trusted.
round_ratios() { paste -d' ' "$scratch/$1" "$scratch/$2" | awk '{print $1 / $3}' | sort -n; }
ratio() {
    awk -v a="$(time_of "$1")" -v b="$(time_of "$2")" -v c="$(memory_of "$1")" -v d="$(memory_of "$2")" -v n="$3" \
        'BEGIN {printf "%-40s %.2f x time  %.2f x memory", n ":", a / b, c / d}'
    round_ratios "$1" "$2" | awk '{r[NR] = $1}
        function at(q,  i) { i = 1 + q * (NR - 1); return r[int(i)] + (i - int(i)) * (r[int(i) + 1] - r[int(i)]) }
        END {printf "   rounds: %.2f x (quartiles %.2f to %.2f)\n", at(0.5), at(0.25), at(0.75)}'
}
ratio game-ja minimal-ja "Japanese game, Japanese minimal"
ratio game-en minimal-en "English game, English minimal"
ratio game-ja minimal-en "Japanese game, English minimal"
