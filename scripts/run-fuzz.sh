#!/usr/bin/env bash
# Runs every fuzz target built in BUILD (tests/fuzz/fuzz_*) for SECONDS, all at once and niced,
# from the committed seeds plus what earlier runs found (kept in BUILD/corpus, never in the
# source tree). A crash, a leak, a sanitizer report or a broken check stops that target, saves
# the input in BUILD/findings and fails the run; the input then becomes a row of the tests.
#   run-fuzz.sh BUILD [SECONDS [LIBFUZZER-FLAGS...]]   (SECONDS 0: no time limit, e.g. with -runs=N)
set -uo pipefail
build=$1
seconds=${2:-180}
shift $(($# < 2 ? $# : 2))
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# Speed: no allocation stacks, a small quarantine (use-after-free is still caught within one
# input) and no filling of new blocks. Run a finding again with the default options to see the
# stacks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0:quarantine_size_mb=4:max_malloc_fill_size=0:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
symbolizer=$(command -v llvm-symbolizer || ls /usr/lib/llvm-*/bin/llvm-symbolizer 2>/dev/null | tail -1)
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH=$symbolizer

mkdir -p "$build/findings"
targets=()
pids=()
for fuzzer in "$build"/tests/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  target=${fuzzer##*/fuzz_}
  seeds=$source_dir/tests/fuzz/corpus/$target
  mkdir -p "$build/corpus/$target"
  # 2 KB holds every seed and a task of every kind of record, with lines beyond the longest value
  # a read gives back; the time an input takes grows with its size.
  options=(-max_total_time="$seconds" -max_len=2048 -print_final_stats=1 -artifact_prefix="$build/findings/$target-" "$@")
  [ -f "$source_dir/tests/fuzz/$target.dict" ] && options+=(-dict="$source_dir/tests/fuzz/$target.dict")
  echo "fuzz_$target: ${seconds}s $* from $(ls "$seeds" | wc -l) seeds and $(ls "$build/corpus/$target" | wc -l) found before"
  nice -n 19 "$fuzzer" "${options[@]}" "$build/corpus/$target" "$seeds" > "$build/fuzz-$target.log" 2>&1 &
  targets+=("$target")
  pids+=($!)
done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $build/tests/fuzz" >&2; exit 2; }

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  log=$build/fuzz-$target.log
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "fuzz_$target: $runs executions, $speed per second, corpus $(ls "$build/corpus/$target" | wc -l) inputs, nothing found"
  else
    failed=1
    echo "fuzz_$target: FOUND A FAULT (log: $log, input: $(ls -t "$build/findings/$target-"* 2>/dev/null | head -1))"
    grep -E "ERROR|SUMMARY|_fuzz: |runtime error" "$log" | head -5
  fi
done
exit $failed
