#!/bin/sh
# Builds the game (installing what it needs on first use) and starts it.
set -eu
cd "$(dirname "$0")"
tools/scripts/setup.sh build
if [ -x build/app/zelvine ]; then
    exec build/app/zelvine "$@"
fi
# Until the window exists, run one match of the simulator.
exec build/tools/sim/zelvine-sim "$@"
