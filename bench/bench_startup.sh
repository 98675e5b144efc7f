#!/usr/bin/env bash
# Start-up benchmark: the program against a bare Qt window (bench_bare_window), both started the
# same way on a private Xvfb at 1024x768 and at 1920x1080, alternating, medians of RUNS runs each.
#   usage: bench/bench_startup.sh <bastelli binary> <bench_bare_window binary> [RUNS, default 9]
# Time: from the launcher's clock just before the process starts to the probe's "first-paint" line
# (src/core/first_paint_probe.h: the program names its first screen, the tabs, the sheet and the rod
# box, and the probe reports once all of it is on the display; the bare window's first full-screen
# paint). "ready" (the event loop's first wait for input) is shown for information, and so are the
# program's steps ("step" lines, core/startup_trace.h). Memory: VmHWM, the peak resident set, read
# from /proc just before the process is ended.
# Exit status: 0 within the limits, 1 when it cannot run, 3 when a ratio is beyond its limit (a
# regression); the targets are the goals, printed beside the figures.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../scripts/smoke-display.sh
. "$here/../scripts/smoke-display.sh"

if [ $# -lt 2 ]; then
  echo "usage: $0 <bastelli binary> <bench_bare_window binary> [runs]" >&2
  exit 2
fi
PROGRAM=$1
BARE=$2
RUNS=${3:-9}
TIME_TARGET=1.3
MEMORY_TARGET=1.4
TIME_LIMIT=1.5
MEMORY_LIMIT=1.6
read -ra SIZES <<<"${BENCH_SIZES:-1024x768 1920x1080}" # BENCH_SIZES: other screens, blank-separated
SETTLE=0.3 # after "ready", so anything done on the first idle moment counts in the peak

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "bench_startup: Xvfb is not installed: start-up benchmark skipped"
  exit 0
fi
for binary in "$PROGRAM" "$BARE"; do
  if [ ! -x "$binary" ]; then
    echo "bench_startup: $binary is not an executable" >&2
    exit 1
  fi
  # The probe's variable name is in the binary only when its main() installs the probe.
  if ! grep -qa BASTELLI_BENCH_FIRST_PAINT "$binary"; then
    echo "bench_startup: $binary does not time its first paint: its main() must call" \
      "installFirstPaintProbe() (core/first_paint_probe.h) right after creating the QApplication" >&2
    exit 1
  fi
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/bastelli-bench.XXXXXX")
mkdir -m 700 "$WORK/runtime"
RUN_PID=""
# shellcheck disable=SC2317 # run by the trap
cleanup() {
  stop_process "$RUN_PID"
  stop_xvfb
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# measure BINARY FILE: one start; appends "FIRST_PAINT_MS READY_MS PEAK_KB" to FILE (a time is "-"
# when the probe did not report it) and "STEP MS" lines to FILE.steps. Returns non-zero when the
# process ended early or never painted.
measure() {
  local binary=$1 out=$2 err="$WORK/stderr" start first ready peak deadline=$((SECONDS + 30))
  : >"$err"
  start=$EPOCHREALTIME # no fork between this clock and the program's start
  BASTELLI_BENCH_FIRST_PAINT=1 DISPLAY=$XVFB_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK/runtime" \
    "$binary" >/dev/null 2>"$err" &
  RUN_PID=$!
  ready=""
  while [ "$SECONDS" -lt "$deadline" ]; do
    grep -q '^ready ' "$err" && break
    process_ended "$RUN_PID" && break
    sleep 0.05
  done
  sleep "$SETTLE"
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$RUN_PID/status" 2>/dev/null)
  process_ended "$RUN_PID" && peak=""
  stop_process "$RUN_PID"
  RUN_PID=""
  first=$(awk '$1 == "first-paint" { print $2; exit }' "$err")
  ready=$(awk '$1 == "ready" { print $2; exit }' "$err")
  if [ -z "$peak" ] || [ -z "$first" ]; then
    echo "bench_startup: $binary did not report a painted full-screen window within 30 s" \
      "(is installFirstPaintProbe() called in its main()?); its stderr:" >&2
    sed 's/^/  /' "$err" >&2
    return 1
  fi
  awk -v s="$start" -v f="$first" -v r="$ready" -v p="$peak" 'BEGIN {
    s *= 1000000
    printf "%.1f %s %d\n", (f - s) / 1000, (r == "" ? "-" : sprintf("%.1f", (r - s) / 1000)), p
  }' >>"$out"
  [ "$out" = /dev/null ] && return 0
  awk -v s="$start" '$1 == "step" { printf "%s %.1f\n", $2, ($3 - s * 1000000) / 1000 }' "$err" >>"$out.steps"
}

verdict() {
  awk -v r="$1" -v t="$2" -v l="$3" 'BEGIN { if (r == "-") print ""; else if (r <= t) print "ok";
    else if (r <= l) print "over the target"; else print "REGRESSION: over the limit of " l "x" }'
}
beyond() { awk -v r="$1" -v l="$2" 'BEGIN { exit !(r != "-" && r > l) }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
median() {
  sort -n | awk '{ v[NR] = $1 } END {
    if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }

regression=0
# bench_size WIDTHxHEIGHT: the whole comparison on one screen size.
bench_size() {
  local size=$1 dir="$WORK/$1" i order who binary
  mkdir -p "$dir"
  if ! start_xvfb "${size}x24" "$dir"; then
    echo "bench_startup: Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    return 1
  fi
  # One start of each to warm the file cache, not counted.
  measure "$PROGRAM" /dev/null || return 1
  measure "$BARE" /dev/null || return 1
  : >"$dir/program.txt"
  : >"$dir/bare.txt"
  for i in $(seq "$RUNS"); do
    # alternate which goes first, so a drift of the machine weighs on both alike
    if [ $((i % 2)) -eq 1 ]; then order="program bare"; else order="bare program"; fi
    for who in $order; do
      if [ "$who" = program ]; then binary=$PROGRAM; else binary=$BARE; fi
      measure "$binary" "$dir/$who.txt" || return 1
    done
  done
  stop_xvfb
  report_size "$size" "$dir"
}

report_size() {
  local size=$1 dir=$2 step
  step_median() { awk -v s="$2" '$1 == s { print $2 }' "$dir/$1.txt.steps" 2>/dev/null | median; }
  column_median() { awk -v c="$2" '$c != "-" { print $c }' "$dir/$1.txt" | median; }
  local paint_program paint_bare ready_program ready_bare peak_program peak_bare paint_ratio ready_ratio peak_ratio
  paint_program=$(column_median program 1)
  paint_bare=$(column_median bare 1)
  ready_program=$(column_median program 2)
  ready_bare=$(column_median bare 2)
  peak_program=$(column_median program 3)
  peak_bare=$(column_median bare 3)
  paint_ratio=$(ratio "$paint_program" "$paint_bare")
  ready_ratio=$(ratio "$ready_program" "$ready_bare")
  peak_ratio=$(ratio "$peak_program" "$peak_bare")

  echo "Start-up on Xvfb $size, median of $RUNS alternated runs each (after one warm-up run each)"
  printf '%-22s %12s %12s %8s %8s\n' "" "bastelli" "bare window" "ratio" "target"
  printf '%-22s %12s %12s %8s %8s  %s\n' "first paint (ms)" "$paint_program" "$paint_bare" "${paint_ratio}x" \
    "${TIME_TARGET}x" "$(verdict "$paint_ratio" "$TIME_TARGET" "$TIME_LIMIT")"
  printf '%-22s %12s %12s %8s %8s  %s\n' "peak memory (MiB)" "$(mib "$peak_program")" "$(mib "$peak_bare")" \
    "${peak_ratio}x" "${MEMORY_TARGET}x" "$(verdict "$peak_ratio" "$MEMORY_TARGET" "$MEMORY_LIMIT")"
  printf '%-22s %12s %12s %8s %8s  %s\n' "ready for input (ms)" "$ready_program" "$ready_bare" "${ready_ratio}x" "-" \
    "information: includes start-up effects"
  echo "steps, ms from the process start (medians, in the order they end; the bare window has three):"
  printf '  %-16s %8s %12s\n' "" "bastelli" "bare window"
  {
    for step in $(awk '!seen[$1]++ { print $1 }' "$dir/program.txt.steps"); do
      echo "$step $(step_median program "$step") $(step_median bare "$step")"
    done
    echo "first-paint $paint_program $paint_bare"
  } | sort -k2 -n | awk '{ printf "  %-16s %8s %12s\n", $1, $2, $3 }'
  echo "runs (first paint ms, ready ms, peak KiB):"
  sed 's/^/  bastelli     /' "$dir/program.txt"
  sed 's/^/  bare window  /' "$dir/bare.txt"
  if beyond "$paint_ratio" "$TIME_LIMIT" || beyond "$peak_ratio" "$MEMORY_LIMIT"; then
    regression=1
  fi
}

for size in "${SIZES[@]}"; do
  bench_size "$size" || exit 1
done
if [ "$regression" -ne 0 ]; then
  echo "bench_startup: REGRESSION: first paint beyond ${TIME_LIMIT}x or peak memory beyond ${MEMORY_LIMIT}x" \
    "the bare window's"
  exit 3
fi
exit 0
