#!/usr/bin/env bash
# Builds the game and runs it; arguments go to songquiz (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DSONGQUIZ_TESTS=OFF -DSONGQUIZ_BENCH=OFF > build.configure.log 2>&1 \
  || { cat build.configure.log; exit 1; }
ninja -C build songquiz
exec ./build/app/songquiz "$@"
