#!/bin/sh
# The levels against one another: each level at seat 3 (the human's seat)
# against three of each level, the share of matches seat 3 wins with its
# 95% interval, one simulator run per cell on the same seeds.
#   tools/bench/master/level-table.sh BUILD-DIR [MATCHES] [JOBS] [SEED] [LEVELS]
# LEVELS: the levels at seat 3 and against it, "0 1 2 3" unless given.
set -eu
build=${1:?build directory}
matches=${2:-1000}
jobs=${3:-$(nproc)}
seed=${4:-1}
levels=${5:-0 1 2 3}
sim="$build/tools/sim/zelvine-sim"
[ -x "$sim" ] || { echo "no simulator at $sim" >&2; exit 1; }

printf '| seat 3 \\ three of |'
for others in $levels; do printf ' %s |' "$others"; done
printf '\n|---|'
for others in $levels; do printf -- '---|'; done
printf '\n'
for mine in $levels; do
    printf '| %s |' "$mine"
    for others in $levels; do
        # The seat 3 line: seat, name, skill, won, share, total, spread, share 95%, total 95%.
        cell=$("$sim" --seed "$seed" --matches "$matches" --skills "$others,$others,$others,$mine" --jobs "$jobs" |
            awk '$1 == 3 { print $5 " (" $8 ")" }')
        printf ' %s |' "$cell"
    done
    printf '\n'
done
echo "$matches matches a cell from seed $seed"
