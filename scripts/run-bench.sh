#!/usr/bin/env bash
# Runs every benchmark: each QtTest benchmark executable <build>/bench/bench_* (offscreen), then the
# start-up comparison of the program with a bare Qt window on Xvfb (bench/bench_startup.sh).
#   usage: scripts/run-bench.sh <build dir> [start-up runs, default 9]
# Figures are reported beside their targets; the run fails when a benchmark could not run, and when
# the start-up is beyond its limits against the bare window (a regression).
set -u

if [ $# -lt 1 ]; then
  echo "usage: $0 <build dir> [start-up runs]" >&2
  exit 2
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "$1" && pwd) || exit 2
runs=${2:-9}
broken=()

# The program and the sound benchmark open the sound device, as on a desktop with a sound server.
wrapper=()
[ -f "$root/scripts/with-null-sink.sh" ] && wrapper=(bash "$root/scripts/with-null-sink.sh")

for bench in "$build"/bench/bench_*; do
  { [ -f "$bench" ] && [ -x "$bench" ]; } || continue
  name=$(basename "$bench")
  # A QtTest executable imports QTest::qExec; the others (the bare window) are helpers of scripts.
  if ! grep -qa '_ZN5QTest5qExec' "$bench"; then
    continue
  fi
  echo "=== $name"
  if ! (cd "$build/bench" && QT_QPA_PLATFORM=offscreen "${wrapper[@]}" "$bench"); then
    broken+=("$name")
  fi
done

echo "=== start-up"
regressed=()
"${wrapper[@]}" bash "$root/bench/bench_startup.sh" "$build/bastelli" "$build/bench/bench_same_screen" \
  "$build/bench/bench_bare_window" "$runs"
case $? in
  0) ;;
  3) regressed+=("start-up") ;;
  *) broken+=("start-up") ;;
esac

[ ${#broken[@]} -gt 0 ] && echo "run-bench: could not run: ${broken[*]}"
[ ${#regressed[@]} -gt 0 ] && echo "run-bench: regression: ${regressed[*]}"
[ ${#broken[@]} -eq 0 ] && [ ${#regressed[@]} -eq 0 ]
