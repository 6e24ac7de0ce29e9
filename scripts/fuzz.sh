#!/usr/bin/env bash
# Builds the libFuzzer targets with Clang (build-fuzz/, or $FUZZ_BUILD_DIR) and runs every target
# side by side for FUZZ_SECONDS (default 60) from a copy of its seed corpus. Prints executions per
# second per target; an input that crashed is copied to tests/fuzz-crashes/<target>/ (to be kept
# and replayed by the normal builds' tests) and makes the script fail, unless FUZZ_REPORT_ONLY=1
# (the test run of CI: a random finding is reported there without failing unrelated work).
# Leaks that system libraries keep are suppressed as in the tests (tests/lsan.supp).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
dir=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=$(nproc)
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSONGQUIZ_FUZZ=ON -DSONGQUIZ_TESTS=OFF -DSONGQUIZ_BENCH=OFF "${launcher[@]}" \
  > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
targets=(replies remote_config layout template_table lang rich_text format audio_clip image
         embedded_json)
ninja -C "$dir" -j "$jobs" "${targets[@]/#/fuzz_}"

work="$dir/run"
rm -rf "$work"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/corpus" "$work/$t/artifacts"
  cp fuzz/corpus/"$t"/* "$work/$t/corpus/"
  # Each target gets its own process; -rss_limit_mb turns a runaway allocation into a finding.
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/$t/artifacts/" \
    "$work/$t/corpus" > "$work/$t/log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do wait "${pids[$i]}" || true; done

printf '%-16s %12s %10s %8s\n' target runs execs/s crashes
for t in "${targets[@]}"; do
  runs=$(grep -a 'stat::number_of_executed_units' "$work/$t/log" | awk '{print $2}' | tail -1)
  rate=$(grep -a 'stat::average_exec_per_sec' "$work/$t/log" | awk '{print $2}' | tail -1)
  found=$(find "$work/$t/artifacts" -type f | wc -l)
  printf '%-16s %12s %10s %8s\n' "$t" "${runs:-?}" "${rate:-?}" "$found"
  if [ "$found" -gt 0 ] || [ -z "$runs" ]; then
    status=1
    mkdir -p "tests/fuzz-crashes/$t"
    cp "$work/$t/artifacts"/* "tests/fuzz-crashes/$t/" 2> /dev/null || true
    echo "== $t: see $work/$t/log"
    grep -a -m1 -A12 'ERROR\|==ERROR\|runtime error\|deadly signal' "$work/$t/log" || tail -20 "$work/$t/log"
  fi
done
if [ $status -ne 0 ] && [ "${FUZZ_REPORT_ONLY:-0}" = 1 ]; then
  echo "fuzz: new findings above, kept under $work/*/artifacts (not failing this run)"
  exit 0
fi
exit $status
