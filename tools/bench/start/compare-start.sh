#!/bin/sh
# Starts the game and the minimal Qt program alternately under Xvfb and
# prints, for each, the median time from start to the first painted window
# and the median private (anonymous) memory once painted, and the ratios.
# Usage: compare-start.sh [build folder] [rounds] [screen scale]
set -eu
build=${1:-build}
rounds=${2:-7}
scale=${3:-1}
game="$build/app/zelvine"
minimal="$build/tools/bench/start/zelvine-bench-minimal"
for p in "$game" "$minimal"; do
    [ -x "$p" ] || { echo "missing $p (configure with -DZELVINE_BENCHMARKS=ON)" >&2; exit 2; }
done

display=:$(( 40 + $$ % 400 ))
Xvfb "$display" -screen 0 2560x1600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
scratch=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
sleep 1

now_ms() { date +%s%3N; }

# One start: milliseconds to the first flush of the window to the screen,
# then kilobytes of anonymous memory. Qt's painting log marks the flush.
one_start() {
    home=$(mktemp -d "$scratch/home.XXXXXX")
    runtime=$(mktemp -d "$scratch/run.XXXXXX")
    log="$home/log"
    start=$(now_ms)
    env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$runtime" DISPLAY="$display" LANG=C.UTF-8 \
        QT_SCALE_FACTOR="$scale" QT_LOGGING_RULES="qt.widgets.painting*=true" \
        QT_MESSAGE_PATTERN='%{time yyyyMMddhhmmss.zzz} %{message}' \
        "$1" >"$log" 2>&1 &
    pid=$!
    flushed=""
    for _ in $(seq 1 400); do
        flushed=$(grep -m1 "Flushing top level" "$log" 2>/dev/null | cut -d' ' -f1 || true)
        [ -n "$flushed" ] && break
        sleep 0.01
    done
    sleep 0.3
    anon=$(awk '/^Anonymous:/ {print $2}' "/proc/$pid/smaps_rollup" 2>/dev/null || echo 0)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -n "$flushed" ] || { echo "no painted window from $1" >&2; exit 1; }
    # The log's wall-clock stamp as epoch milliseconds.
    stamp=$(date -d "$(echo "$flushed" | sed -E 's/^(....)(..)(..)(..)(..)(..)\.(...)$/\1-\2-\3 \4:\5:\6.\7/')" +%s%3N)
    echo "$((stamp - start)) $anon"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

: >"$scratch/game"; : >"$scratch/minimal"
for i in $(seq 1 "$rounds"); do
    one_start "$game" >>"$scratch/game"
    one_start "$minimal" >>"$scratch/minimal"
done
gt=$(cut -d' ' -f1 "$scratch/game" | median); gm=$(cut -d' ' -f2 "$scratch/game" | median)
mt=$(cut -d' ' -f1 "$scratch/minimal" | median); mm=$(cut -d' ' -f2 "$scratch/minimal" | median)
echo "scale $scale, $rounds rounds (start to painted window, anonymous memory; medians)"
echo "zelvine:        $gt ms  $gm kB"
echo "minimal Qt app: $mt ms  $mm kB"
awk -v a="$gt" -v b="$mt" -v c="$gm" -v d="$mm" 'BEGIN {printf "ratio:          %.2f x time  %.2f x memory\n", a / b, c / d}'
