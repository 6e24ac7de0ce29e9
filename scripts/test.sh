#!/usr/bin/env bash
# Builds everything and runs every test: a Release build, then an ASan+UBSan build; then every
# fuzz target for a minute (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
for variant in release sanitize; do
  dir=build-ci-$variant
  extra=(-DCMAKE_BUILD_TYPE=Release)
  [ $variant = sanitize ] && extra=(-DSONGQUIZ_SANITIZE=ON -DSONGQUIZ_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
  echo "== $variant build"
  cmake -S . -B "$dir" -G Ninja "${extra[@]}" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
  ninja -C "$dir" -j "$jobs"
  echo "== $variant tests"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
done
echo "== fuzz"
FUZZ_BUILD_DIR=build-ci-fuzz bash scripts/fuzz.sh
