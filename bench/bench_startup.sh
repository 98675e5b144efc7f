#!/usr/bin/env bash
# Start-up benchmark: the program against a bare Qt window (bench_bare_window), both started the
# same way on one private Xvfb at 1024x768, alternating, medians of RUNS runs each.
#   usage: bench/bench_startup.sh <bastelli binary> <bench_bare_window binary> [RUNS, default 7]
# Time: from the launcher's clock just before the process starts to the probe's "first-paint" line
# (src/core/first_paint_probe.h: the first window as large as the work area, painted and flushed).
# "ready" (the event loop's first wait for input) is shown for information. Memory: VmHWM, the
# peak resident set, read from /proc just before the process is ended.
# A benchmark reports; it exits 0 whatever the figures, and non-zero only when it cannot run.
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
RUNS=${3:-7}
TIME_TARGET=1.5
MEMORY_TARGET=1.6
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

if ! start_xvfb 1024x768x24 "$WORK"; then
  echo "bench_startup: Xvfb did not start:" >&2
  cat "$WORK/xvfb.log" >&2
  exit 1
fi

# measure BINARY FILE: one start; appends "FIRST_PAINT_MS READY_MS PEAK_KB" to FILE (a time is "-"
# when the probe did not report it). Returns non-zero when the process ended early or never painted.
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
}

median() {
  sort -n | awk '{ v[NR] = $1 } END {
    if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One start of each to warm the file cache, not counted.
measure "$PROGRAM" /dev/null || exit 1
measure "$BARE" /dev/null || exit 1

: >"$WORK/program.txt"
: >"$WORK/bare.txt"
for i in $(seq "$RUNS"); do
  # alternate which goes first, so a drift of the machine weighs on both alike
  if [ $((i % 2)) -eq 1 ]; then order="program bare"; else order="bare program"; fi
  for who in $order; do
    if [ "$who" = program ]; then binary=$PROGRAM; else binary=$BARE; fi
    measure "$binary" "$WORK/$who.txt" || exit 1
  done
done

column_median() { awk -v c="$2" '$c != "-" { print $c }' "$WORK/$1.txt" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { if (r == "-") print ""; else print (r <= t ? "ok" : "OVER") }'; }

paint_program=$(column_median program 1)
paint_bare=$(column_median bare 1)
ready_program=$(column_median program 2)
ready_bare=$(column_median bare 2)
peak_program=$(column_median program 3)
peak_bare=$(column_median bare 3)
paint_ratio=$(ratio "$paint_program" "$paint_bare")
ready_ratio=$(ratio "$ready_program" "$ready_bare")
peak_ratio=$(ratio "$peak_program" "$peak_bare")
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

echo "Start-up on Xvfb 1024x768, median of $RUNS runs each (after one warm-up run each)"
printf '%-22s %12s %12s %8s %8s\n' "" "bastelli" "bare window" "ratio" "target"
printf '%-22s %12s %12s %8s %8s  %s\n' "first paint (ms)" "$paint_program" "$paint_bare" "${paint_ratio}x" \
  "${TIME_TARGET}x" "$(verdict "$paint_ratio" "$TIME_TARGET")"
printf '%-22s %12s %12s %8s %8s  %s\n' "peak memory (MiB)" "$(mib "$peak_program")" "$(mib "$peak_bare")" \
  "${peak_ratio}x" "${MEMORY_TARGET}x" "$(verdict "$peak_ratio" "$MEMORY_TARGET")"
printf '%-22s %12s %12s %8s %8s  %s\n' "ready for input (ms)" "$ready_program" "$ready_bare" "${ready_ratio}x" "-" \
  "information: includes start-up effects"
echo "runs (first paint ms, ready ms, peak KiB):"
sed 's/^/  bastelli     /' "$WORK/program.txt"
sed 's/^/  bare window  /' "$WORK/bare.txt"
exit 0
