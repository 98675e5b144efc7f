#!/usr/bin/env bash
# Runs every benchmark: each QtTest benchmark executable <build>/bench/bench_* (offscreen); those
# whose figures the display changes again on a private Xvfb at 1920x1080 without a window manager
# (the big tasks against their floor, the tasks in the window, the first opens, the whole frame);
# then the start-up comparison of the program with the same-screen reference and a bare Qt window
# on Xvfb (bench/bench_startup.sh).
#   usage: scripts/run-bench.sh <build dir> [start-up runs, default 16]
# Figures are reported beside their targets; the run fails when a benchmark could not run, and when
# the start-up is beyond its limits against the same-screen reference (a regression).
set -u

if [ $# -lt 1 ]; then
  echo "usage: $0 <build dir> [start-up runs]" >&2
  exit 2
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "$1" && pwd) || exit 2
runs=${2:-16}
broken=()
# shellcheck source-path=SCRIPTDIR source=smoke-display.sh
. "$root/scripts/smoke-display.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/bastelli-run-bench.XXXXXX")
mkdir -m 700 "$work/runtime"
# shellcheck disable=SC2317 # run by the trap
cleanup() {
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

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

# On a real display: the benchmark, and the test functions to run there (none: all).
ON_DISPLAY=("bench_big_tasks" "bench_task_window" "bench_first_open" "bench_sheet frame")
if command -v Xvfb >/dev/null 2>&1 && start_xvfb 1920x1080x24 "$work"; then
  for spec in "${ON_DISPLAY[@]}"; do
    read -ra args <<<"$spec"
    echo "=== ${args[0]} on Xvfb 1920x1080"
    if ! (cd "$build/bench" && DISPLAY=$XVFB_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
      "${wrapper[@]}" "./${args[0]}" "${args[@]:1}"); then
      broken+=("${args[0]} on Xvfb")
    fi
  done
  stop_xvfb
else
  echo "run-bench: no Xvfb: the benchmarks on a real display were skipped"
  command -v Xvfb >/dev/null 2>&1 && broken+=("Xvfb")
fi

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
