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
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300 | tee "$dir.ctest.log"
done
echo "== fuzz"
FUZZ_BUILD_DIR=build-ci-fuzz FUZZ_REPORT_ONLY=1 bash scripts/fuzz.sh
# One closing line for both builds' test runs.
passed=0 failed=0
for log in build-ci-release.ctest.log build-ci-sanitize.ctest.log; do
  read -r f t < <(sed -nE 's/.*tests passed, ([0-9]+) tests failed out of ([0-9]+).*/\1 \2/p' "$log" | tail -n 1)
  passed=$((passed + t - f)) failed=$((failed + f))
done
echo "tests: $passed passed, $failed failed"
