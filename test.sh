#!/bin/sh
# Builds and runs every test: once normally, warnings as errors, then once
# more under AddressSanitizer and UndefinedBehaviorSanitizer.
# ./test.sh --quick skips the sanitizer run.
set -eu
cd "$(dirname "$0")"
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

tools/scripts/setup.sh build -DZELVINE_WERROR=ON
ctest --test-dir build --output-on-failure -j "$jobs"

if [ "${1:-}" != "--quick" ]; then
    tools/scripts/setup.sh build-asan -DZELVINE_WERROR=ON -DZELVINE_SANITIZE=ON -DZELVINE_BENCHMARKS=OFF
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-asan --output-on-failure -j "$jobs"
fi
