#!/usr/bin/env bash
# Builds the fuzz targets (clang, ASan, UBSan) and runs each for a bounded time on a working
# copy of its seed corpus. Fails on the first finding; the input that found it is left in
# build-fuzz/findings/.
#   fuzz/run_fuzzers.sh [SECONDS_PER_TARGET]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

findings=build-fuzz/findings
mkdir -p "$findings"
status=0
for target in opa_reader opa_parallel_reader residual_reader residual_parallel_reader objplot imgplot; do
  work=$(mktemp -d)
  cp fuzz/corpus/"$target"/* "$work"/
  log=build-fuzz/"$target"_fuzzer.log
  if build-fuzz/fuzz/"$target"_fuzzer "$work" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
       -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/$target-" >"$log" 2>&1; then
    runs=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    echo "fuzz: $target: ${runs:-?} runs in ${seconds} s, no finding"
  else
    echo "fuzz: $target: FINDING (see $log)"
    grep -E 'fuzz finding|ERROR|runtime error|SUMMARY' "$log" | head -5 || true
    status=1
  fi
  rm -rf "$work"
done
exit $status
