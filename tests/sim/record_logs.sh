#!/bin/sh
# Records the hash of the simulator's log for every setting in
# log_settings.txt, from the given build folder's zelvine-sim.
# Usage: tests/sim/record_logs.sh <zelvine-sim> [settings file]
# Run it only when the game is meant to play differently; the new hashes
# are then reviewed like any other change.
set -eu
sim="$1"
here="$(cd "$(dirname "$0")" && pwd)"
file="${2:-$here/log_settings.txt}"
tmp="$file.new"
grep '^#' "$file" > "$tmp" || true
grep -v '^#' "$file" | grep -v '^$' | while read -r _hash args; do
    # shellcheck disable=SC2086
    hash="$("$sim" --log $args | sha256sum | cut -d' ' -f1)"
    echo "$hash $args" >> "$tmp"
done
mv "$tmp" "$file"
