#!/bin/bash
# A clean build measured: configures a fresh build folder, builds it with N
# jobs and prints the time, the peak of the memory the build's processes
# held together (their resident sets summed, sampled five times a second),
# the compile that held the most on its own and the largest generated
# source. The compiles run under GNU time, which notes each one's peak.
# Usage: measure-build.sh <build folder> <jobs> [extra cmake arguments...]
set -eu
build=$1
jobs=$2
shift 2
root="$(cd "$(dirname "$0")/../../.." && pwd)"
command -v /usr/bin/time >/dev/null || { echo "needs GNU time (package time)" >&2; exit 2; }

rm -rf "$build"
mkdir -p "$build"
build="$(cd "$build" && pwd)"
compiles="$build/compiles.log"
launcher="/usr/bin/time;-a;-o;$compiles;-f;%M %e %C"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      "-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher" "-DCMAKE_CXX_LINKER_LAUNCHER=$launcher" "$@" >/dev/null

# The build's processes are the descendants of the build command.
tree_rss_kb() {
    ps -e -o pid=,ppid=,rss= | awk -v root="$1" '
        { parent[$1] = $2; rss[$1] = $3 }
        END {
            for (p in parent) {
                for (q = p; q != "" && q != 0 && q != 1; q = parent[q])
                    if (q == root) { sum += rss[p]; break }
            }
            print sum + 0
        }'
}

load=$(cut -d" " -f1-3 /proc/loadavg | tr " " /)
start=${EPOCHREALTIME/./}
cmake --build "$build" -j "$jobs" >"$build/build.log" 2>&1 &
pid=$!
peak=0
while kill -0 "$pid" 2>/dev/null; do
    now=$(tree_rss_kb "$pid")
    [ "$now" -gt "$peak" ] && peak=$now
    sleep 0.2
done
status=0
wait "$pid" || status=$?
end=${EPOCHREALTIME/./}
[ $status -eq 0 ] || { tail -20 "$build/build.log" >&2; echo "the build failed" >&2; exit 1; }

largest_compile=$(sort -n "$compiles" | tail -1)
largest_source=$(find "$build" -name '*.cpp' -printf '%s %P\n' | sort -n | tail -1)
echo "jobs $jobs on $(nproc) cores; load average before: $load, after: $(cut -d" " -f1-3 /proc/loadavg | tr " " /)"
awk -v us=$((end - start)) 'BEGIN {printf "clean build: %d min %04.1f s\n", us / 60e6, (us % 60000000) / 1e6}'
awk -v kb="$peak" 'BEGIN {printf "peak memory of the build (resident, summed): %.2f GB\n", kb / 1048576}'
# A compile is named by its source, a link by what it makes.
echo "$largest_compile" | awk '{
    for (i = 3; i < NF; i++) if ($i == "-c" || $i == "-o") what = $(i + 1)
    printf "largest compile or link: %.2f GB, %s s, %s\n", $1 / 1048576, $2, what }'
echo "$largest_source" | awk '{printf "largest generated source: %.1f MB, %s\n", $1 / 1048576, $2}'
