# Sourced by the start-up benches, with $build set: finds the game, the
# minimal program and the first-picture library, starts a private Xvfb
# ($display) and a scratch folder ($scratch), both gone when the bench ends,
# reads the clock in the shell itself, so that no process is started to
# read it, and takes the median of numbers read one a line.
game="$build/app/zelvine"
minimal="$build/tools/bench/start/zelvine-bench-minimal"
first_picture="$(cd "$build/tools/bench/start" && pwd)/zelvine-bench-first-picture.so"
for p in "$game" "$minimal" "$first_picture"; do
    [ -e "$p" ] || { echo "missing $p (configure with -DZELVINE_BENCHMARKS=ON)" >&2; exit 2; }
done

display=:$(( 40 + $$ % 400 ))
Xvfb "$display" -screen 0 2560x1600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
scratch=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
sleep 1

now_us() { echo "${EPOCHREALTIME/./}"; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
