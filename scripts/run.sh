#!/usr/bin/env bash
# Builds the game and runs it; arguments go to songquiz (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# A first configure skips the tests and benchmarks for a quick start; a build/ configured with
# them (see README.md) keeps them.
flags=()
[ -f build/CMakeCache.txt ] || flags=(-DSONGQUIZ_TESTS=OFF -DSONGQUIZ_BENCH=OFF)
cmake -S . -B build -G Ninja "${flags[@]}" > build.configure.log 2>&1 \
  || { cat build.configure.log; exit 1; }
ninja -C build songquiz
exec ./build/app/songquiz "$@"
