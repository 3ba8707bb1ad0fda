#!/bin/bash
# Starts the game and the minimal Qt program alternately under Xvfb, each
# ending itself at its first picture, and prints for each part of the start
# the median of the main thread's processor time and of the clock, and the
# game's difference. The parts: loading (the kernel and the libraries, up to
# this bench's library), up to the application object, the application
# object, building and showing the window, and the event loop up to the
# first picture.
# Usage: start-phases.sh [build folder] [rounds] [screen scale] [pause, s] [language]
# The language is en (the default) or ja; the minimal program then shows the
# same language's texts.
set -eu
build=${1:-build}
rounds=${2:-40}
scale=${3:-1}
pause=${4:-0.3}
language=${5:-en}
case "$language" in
    en) lang=en_US.UTF-8; minimal_args=() ;;
    ja) lang=C.UTF-8; minimal_args=(--japanese) ;;
    *) echo "language: en or ja" >&2; exit 2 ;;
esac

. "$(dirname "$0")/bench-display.sh"

# One start: a line of the parts' times in microseconds, processor time
# first, then the clock.
one_start() {
    home=$(mktemp -d "$scratch/home.XXXXXX")
    runtime=$(mktemp -d "$scratch/run.XXXXXX")
    start=$(now_us)
    env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$runtime" DISPLAY="$display" LANG="$lang" \
        QT_SCALE_FACTOR="$scale" LD_PRELOAD="$first_picture" ZELVINE_START_PHASES="$home/phases" \
        "$@" >"$home/log" 2>&1 || true
    sleep "$pause"
    [ "$(wc -l <"$home/phases" 2>/dev/null || echo 0)" -eq 5 ] || { echo "no phases from $*" >&2; exit 1; }
    awk -v start="$start" '
        { wall[NR] = $2; cpu[NR] = $3 }
        END {
            printf "%d", cpu[1] / 1000
            for (i = 2; i <= 5; i++) printf " %d", (cpu[i] - cpu[i - 1]) / 1000
            printf " %d", wall[1] / 1000 - start
            for (i = 2; i <= 5; i++) printf " %d", (wall[i] - wall[i - 1]) / 1000
            printf "\n"
        }' "$home/phases"
}

: >"$scratch/game"; : >"$scratch/minimal"
for _ in $(seq 1 "$rounds"); do
    one_start "$game" >>"$scratch/game"
    one_start "$minimal" "${minimal_args[@]}" >>"$scratch/minimal"
done

median_of() { cut -d' ' -f"$2" "$scratch/$1" | median; }
echo "scale $scale, $language, $rounds rounds, $pause s between starts (medians, ms: main thread's processor time / clock)"
printf '%-38s %16s %16s %16s\n' "" game minimal difference
column=1
for part in "loading" "up to the application object" "the application object" "the window built and shown" "the event loop to the first picture"; do
    awk -v n="$part" -v gc="$(median_of game $column)" -v mc="$(median_of minimal $column)" \
        -v gw="$(median_of game $((column + 5)))" -v mw="$(median_of minimal $((column + 5)))" \
        'BEGIN {printf "%-38s %7.2f / %6.2f %7.2f / %6.2f %+7.2f / %+6.2f\n", n ":", gc/1000, gw/1000, mc/1000, mw/1000, (gc-mc)/1000, (gw-mw)/1000}'
    column=$((column + 1))
done
