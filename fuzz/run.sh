#!/usr/bin/env bash
# Builds the fuzz targets with clang (ASan + UBSan + libFuzzer) in build/fuzz
# and runs each for the given number of seconds (default 60), all at once at
# low priority. Corpora grow in build/fuzz/corpus/<target>, seeded from
# fuzz/seeds/<target>; crash inputs land in build/fuzz/crashes/<target>.
# Copy a crash input into fuzz/regressions/<target>/ to keep it as a test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    targets+=("${name#fuzz_}")
  done
fi
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCELDANA_FUZZ=ON >/dev/null
cmake --build "$build" -j2 --target "${targets[@]/#/fuzz_}"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/crashes/$t"
  seeds=()
  [ -d "fuzz/seeds/$t" ] && seeds=("fuzz/seeds/$t")
  [ -d "fuzz/regressions/$t" ] && seeds+=("fuzz/regressions/$t")
  nice -n 19 "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=8192 -timeout=120 -rss_limit_mb=1024 \
    -artifact_prefix="$build/crashes/$t/" "$build/corpus/$t" "${seeds[@]}" >"$build/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: $(grep -E '^Done [0-9]+ runs' "$build/${targets[$i]}.log" | tail -1)"
  else
    echo "${targets[$i]}: FAILED, see $build/${targets[$i]}.log and $build/crashes/${targets[$i]}"
    status=1
  fi
done
exit $status
