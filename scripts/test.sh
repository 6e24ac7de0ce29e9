#!/usr/bin/env bash
# Builds everything and runs every test: a normal build, then an ASan+UBSan build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
for variant in release sanitize; do
  dir=build-ci-$variant
  extra=()
  [ $variant = sanitize ] && extra=(-DSONGQUIZ_SANITIZE=ON -DSONGQUIZ_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
  echo "== $variant build"
  cmake -S . -B "$dir" -G Ninja "${extra[@]}" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
  ninja -C "$dir" -j "$jobs"
  echo "== $variant tests"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
done
