#!/usr/bin/env bash
# Start-up benchmark: the program against the same-screen reference (bench_same_screen: the same
# kind of first screen in plain Qt, the fair floor) and, for information, a bare Qt window
# (bench_bare_window). All three are started the same way on a private Xvfb without a window
# manager, at 1024x768 and at 1920x1080, in turn (each run in another order), RUNS runs each.
#   usage: bench/bench_startup.sh <bastelli> <bench_same_screen> <bench_bare_window> [RUNS, default 16]
# The damage watcher (bench_damage_watch, beside the reference) starts each program and sees its
# pixels reach the X server. Figures, medians with their interquartile range, ms from the moment
# before the process starts:
#   pixels on the server   every window on the screen at the end drawn whole once: the first
#                          complete frame as the X server has it, the same measure for all three
#   probe's first paint    what the program reports of itself (src/core/first_paint_probe.h: the
#                          program and the reference name their windows; the bare window's first
#                          full-screen paint)
#   ready for input        the event loop's first wait after it (information)
#   memory at first frame  the resident set when that complete frame came in
#   peak memory            VmHWM, read from /proc just before the process is ended (SETTLE after
#                          "ready", so what is done on the first idle moment counts)
# The program's steps ("step" lines, core/startup_trace.h) are shown beside the others'.
# Exit status: 0 within the limits, 1 when it cannot run, 3 when a ratio to the same-screen
# reference is beyond its limit (a regression); the goals are printed beside the figures.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../scripts/smoke-display.sh
. "$here/../scripts/smoke-display.sh"

if [ $# -lt 3 ]; then
  echo "usage: $0 <bastelli> <bench_same_screen> <bench_bare_window> [runs]" >&2
  exit 2
fi
PROGRAM=$1
REFERENCE=$2
BARE=$3
RUNS=${4:-16}
WATCHER=$(dirname "$REFERENCE")/bench_damage_watch
# Against the same-screen reference: the goals, and the limits beyond which the run fails.
TIME_GOAL=1.05
FRAME_MEMORY_GOAL=1.1
PEAK_GOAL=1.3
TIME_LIMIT=1.2
PEAK_LIMIT=1.4
read -ra SIZES <<<"${BENCH_SIZES:-1024x768 1920x1080}" # BENCH_SIZES: other screens, blank-separated
SETTLE=0.3

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "bench_startup: Xvfb is not installed: start-up benchmark skipped"
  exit 0
fi
for binary in "$PROGRAM" "$REFERENCE" "$BARE" "$WATCHER"; do
  if [ ! -x "$binary" ]; then
    echo "bench_startup: $binary is not an executable" >&2
    exit 1
  fi
done
for binary in "$PROGRAM" "$REFERENCE" "$BARE"; do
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

# line_value FILE KEY: the second field of the first line starting with KEY.
line_value() { awk -v k="$2" '$1 == k { print $2; exit }' "$1"; }

# measure BINARY FILE: one start under the damage watcher; appends "PIXELS_MS FIRST_PAINT_MS READY_MS
# FRAME_KIB PEAK_KIB" to FILE ("-" for what was not seen) and "STEP MS" lines to FILE.steps.
# Returns non-zero when the process ended early or never painted.
measure() {
  local binary=$1 out=$2 err="$WORK/stderr" watch="$WORK/watch" deadline=$((SECONDS + 30))
  local pid="" start complete frame first ready peak
  : >"$err"
  : >"$watch"
  BASTELLI_BENCH_FIRST_PAINT=1 DISPLAY=$XVFB_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK/runtime" \
    "$WATCHER" "$binary" >"$watch" 2>"$err" &
  RUN_PID=$!
  while [ "$SECONDS" -lt "$deadline" ] && [ -z "$pid" ]; do
    pid=$(line_value "$watch" pid)
    process_ended "$RUN_PID" && break
    [ -n "$pid" ] || sleep 0.01
  done
  while [ -n "$pid" ] && [ "$SECONDS" -lt "$deadline" ]; do
    grep -q '^ready ' "$err" && break
    process_ended "$pid" && break
    sleep 0.05
  done
  sleep "$SETTLE"
  peak=""
  if [ -n "$pid" ] && ! process_ended "$pid"; then
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
  fi
  # The watcher looks at the windows still shown, reports, and ends the program.
  stop_process "$RUN_PID"
  RUN_PID=""
  start=$(line_value "$watch" start)
  complete=$(line_value "$watch" complete)
  frame=$(line_value "$watch" complete-rss-kib)
  first=$(line_value "$err" first-paint)
  ready=$(line_value "$err" ready)
  if [ -z "$peak" ] || [ -z "$first" ] || [ -z "$start" ]; then
    echo "bench_startup: $binary did not report a painted first screen within 30 s" \
      "(is installFirstPaintProbe() called in its main()?); its stderr:" >&2
    sed 's/^/  /' "$err" "$watch" >&2
    return 1
  fi
  [ "$out" = /dev/null ] && return 0
  awk -v s="$start" -v c="${complete:--}" -v f="$first" -v r="$ready" -v m="${frame:--}" -v p="$peak" '
    function ms(t) { return (t == "" || t == "-") ? "-" : sprintf("%.1f", (t - s) / 1000) }
    BEGIN { printf "%s %s %s %s %d\n", ms(c), ms(f), ms(r), (m == "-" || m < 0) ? "-" : m, p }' >>"$out"
  awk -v s="$start" '$1 == "step" { printf "%s %.1f\n", $2, ($3 - s) / 1000 }' "$err" >>"$out.steps"
}

mib() { awk -v k="$1" 'BEGIN { if (k == "-") print "-"; else printf "%.1f", k / 1024 }'; }
# quartiles: "MEDIAN Q1 Q3" of the numbers on stdin ("- - -" for none).
quartiles() {
  sort -n | awk '{ v[NR] = $1 }
    function at(p,   i, f) { i = 1 + (NR - 1) * p; f = int(i); return f == i ? v[f] : v[f] + (i - f) * (v[f + 1] - v[f]) }
    END { if (NR == 0) print "- - -"; else print at(0.5), at(0.25), at(0.75) }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }
# verdict RATIO GOAL LIMIT ("-" for none)
verdict() {
  awk -v r="$1" -v g="$2" -v l="$3" 'BEGIN { if (r == "-") print ""; else if (g == "-") print "information";
    else if (r <= g) print "ok";
    else if (l == "-" || r <= l) print "over the goal"; else print "REGRESSION: over the limit of " l "x" }'
}
beyond() { awk -v r="$1" -v l="$2" 'BEGIN { exit !(r != "-" && r > l) }'; }

regression=0
WHO=(program reference bare)
# bench_size WIDTHxHEIGHT: the whole comparison on one screen size.
bench_size() {
  local size=$1 dir="$WORK/$1" i k who binary
  mkdir -p "$dir"
  if ! start_xvfb "${size}x24" "$dir"; then
    echo "bench_startup: Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    return 1
  fi
  # One start of each to warm the file cache, not counted.
  for binary in "$PROGRAM" "$REFERENCE" "$BARE"; do
    measure "$binary" /dev/null || return 1
  done
  for who in "${WHO[@]}"; do : >"$dir/$who.txt"; done
  for i in $(seq "$RUNS"); do
    # each run in another order, so a drift of the machine weighs on all three alike
    for k in 0 1 2; do
      who=${WHO[$(((i + k) % 3))]}
      case $who in
        program) binary=$PROGRAM ;;
        reference) binary=$REFERENCE ;;
        *) binary=$BARE ;;
      esac
      measure "$binary" "$dir/$who.txt" || return 1
    done
  done
  stop_xvfb
  report_size "$size" "$dir"
}

report_size() {
  local size=$1 dir=$2 column label goal limit unit step
  # figure WHO COLUMN [mib]: "median [q1-q3]" of that column
  figure() {
    local unit=${3:-} m q1 q3
    read -r m q1 q3 < <(awk -v c="$2" '$c != "-" { print $c }' "$dir/$1.txt" | quartiles)
    if [ "$m" = - ]; then
      echo "-"
    elif [ "$unit" = mib ]; then
      echo "$(mib "$m") [$(mib "$q1")-$(mib "$q3")]"
    else
      printf '%.1f [%.1f-%.1f]\n' "$m" "$q1" "$q3"
    fi
  }
  median_of() { awk -v c="$2" '$c != "-" { print $c }' "$dir/$1.txt" | quartiles | cut -d' ' -f1; }

  echo "Start-up on Xvfb $size without a window manager: medians [interquartile range] of $RUNS runs each," \
    "in turn (after one warm-up run each)"
  printf '%-28s %-20s %-20s %-20s %7s %6s %6s  %-16s %7s\n' "" "bastelli" "same screen" "bare window" \
    "vs same" "goal" "limit" "" "vs bare"
  # column label goal limit unit
  while read -r column label goal limit unit; do
    local r_same r_bare p s b
    p=$(median_of program "$column")
    s=$(median_of reference "$column")
    b=$(median_of bare "$column")
    r_same=$(ratio "$p" "$s")
    r_bare=$(ratio "$p" "$b")
    printf '%-28s %-20s %-20s %-20s %7s %6s %6s  %-16s %7s\n' "${label//_/ }" \
      "$(figure program "$column" "$unit")" "$(figure reference "$column" "$unit")" "$(figure bare "$column" "$unit")" \
      "${r_same}x" "$goal" "$limit" "$(verdict "$r_same" "${goal%x}" "${limit%x}")" "${r_bare}x"
    if [ "$limit" != - ] && beyond "$r_same" "${limit%x}"; then
      regression=1
    fi
  done <<EOF
1 pixels_on_server_(ms) ${TIME_GOAL}x ${TIME_LIMIT}x ms
2 probe's_first_paint_(ms) ${TIME_GOAL}x - ms
5 peak_memory_(MiB) ${PEAK_GOAL}x ${PEAK_LIMIT}x mib
4 memory_at_first_frame_(MiB) ${FRAME_MEMORY_GOAL}x - mib
3 ready_for_input_(ms) - - ms
EOF
  echo "steps, ms from the process start (medians, in the order they end):"
  printf '  %-16s %10s %12s %12s\n' "" "bastelli" "same screen" "bare window"
  {
    awk '!seen[$1]++ { print $1 }' "$dir/program.txt.steps" | while read -r step; do
      printf '%s' "$step"
      for who in "${WHO[@]}"; do
        printf ' %s' "$(awk -v s="$step" '$1 == s { print $2 }' "$dir/$who.txt.steps" 2>/dev/null | quartiles | cut -d' ' -f1)"
      done
      echo
    done
    echo "first-paint $(median_of program 2) $(median_of reference 2) $(median_of bare 2)"
    echo "pixels $(median_of program 1) $(median_of reference 1) $(median_of bare 1)"
  } | sort -k2 -g | awk '{ printf "  %-16s %10s %12s %12s\n", $1, $2, $3, $4 }'
  echo "runs (pixels ms, probe ms, ready ms, memory at first frame KiB, peak KiB):"
  sed 's/^/  bastelli     /' "$dir/program.txt"
  sed 's/^/  same screen  /' "$dir/reference.txt"
  sed 's/^/  bare window  /' "$dir/bare.txt"
}

for size in "${SIZES[@]}"; do
  bench_size "$size" || exit 1
done
if [ "$regression" -ne 0 ]; then
  echo "bench_startup: REGRESSION: pixels on the server beyond ${TIME_LIMIT}x or peak memory beyond" \
    "${PEAK_LIMIT}x the same-screen reference's"
  exit 3
fi
exit 0
