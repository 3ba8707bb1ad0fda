#!/bin/sh
# Builds the game (installing what it needs on first use) and starts it.
set -eu
cd "$(dirname "$0")"
tools/scripts/setup.sh build
exec build/app/zelvine "$@"
