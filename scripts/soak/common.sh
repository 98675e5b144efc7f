# shellcheck shell=bash
# The monkey test's machinery (scripts/soak.sh runs it), on the display helpers of
# scripts/smoke/common.sh: the actions' registry and the weighted draw, the program started and
# started again, the heartbeat watcher, memory samples, message boxes answered, and the report.

HANG_MS=2000        # an event loop held longer than this is a hang
# RSS may grow this much from the end of the warm-up to the end; SOAK_GROWTH_PERCENT=off for a
# sanitizer build, whose quarantine alone grows it.
GROWTH_PERCENT=${SOAK_GROWTH_PERCENT:-10}
IDLE_LIMIT_TENTHS=10 # CPU a pause may use, in tenths of a percent of one core: 1 %
# Qt's warnings of a fault, and any report of the sanitizers in a build that has them.
FAULTS='QDragManager::drag in possibly invalid state|QObject::.*[Dd]eleted|ASSERT|ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:'

ACTIONS=()
WEIGHTS=()
TOTAL_WEIGHT=0
declare -A DONE_BY_ACTION=()
# Steps inside an action that is a sequence (an editor session), counted by name for the report.
declare -A DONE_BY_STEP=()
soak_step() { DONE_BY_STEP[$1]=$((${DONE_BY_STEP[$1]:-0} + 1)); }

# soak_action WEIGHT FUNCTION: FUNCTION is drawn WEIGHT times in TOTAL_WEIGHT.
soak_action() {
  WEIGHTS+=("$1")
  ACTIONS+=("$2")
  TOTAL_WEIGHT=$((TOTAL_WEIGHT + $1))
}

draw_action() {
  local pick=$((RANDOM % TOTAL_WEIGHT)) i
  for i in "${!ACTIONS[@]}"; do
    pick=$((pick - WEIGHTS[i]))
    if [ "$pick" -lt 0 ]; then
      DRAWN=${ACTIONS[i]}
      return
    fi
  done
}

# random LOW HIGH: a whole number from LOW to HIGH.
random() { echo $(($1 + RANDOM % ($2 - $1 + 1))); }

# ---------------------------------------------------------------- the program

HEARTBEAT=""
CRASHES=0
STARTS=0

soak_start_program() {
  HEARTBEAT="$WORK/heartbeat"
  rm -f "$HEARTBEAT"
  start_program BASTELLI_HEARTBEAT="$HEARTBEAT"
  echo "$PROG_PID" >"$WORK/pid"
  STARTS=$((STARTS + 1))
  if ! find_window is_full_screen 30; then
    echo "soak: the program showed no window within 30 s"
    return 1
  fi
  # The first activity's prompt is typed before input is meant for it.
  sleep 2
}

# A program that ended was not asked to: counted as a crash, and started again.
check_alive() {
  process_ended "$PROG_PID" || return 0
  wait "$PROG_PID" 2>/dev/null
  local status=$?
  CRASHES=$((CRASHES + 1))
  echo "soak: CRASH $CRASHES after $ACTIONS_DONE actions (last: $LAST_ACTION), exit status $status"
  rm -f "$WORK/pid"
  soak_start_program
}

# ---------------------------------------------------------------- heartbeat and memory

# In the background: how old the program's last heartbeat is, ten times a second. Records the
# longest age seen and every one over HANG_MS. A missing heartbeat (the program starting or gone)
# is not a stall.
watch_heartbeat() {
  local longest=0 now beat age pid stack_beat="" stacks=0
  while :; do
    pid=$(cat "$WORK/pid" 2>/dev/null)
    beat=$(cat "$HEARTBEAT" 2>/dev/null)
    if [ -n "$pid" ] && [ -n "$beat" ] && kill -0 "$pid" 2>/dev/null; then
      now=$(date +%s%3N)
      age=$((now - beat))
      if [ "$age" -gt "$longest" ]; then
        longest=$age
        echo "$longest $(date +%T)" >"$WORK/longest-stall"
      fi
      if [ "$age" -gt "$HANG_MS" ]; then
        echo "$age ms at $(date +%T)" >>"$WORK/stalls"
        # Where the event loop is held, once per stall, for the first few: what a report needs.
        if [ "$beat" != "$stack_beat" ] && [ "$stacks" -lt 3 ] && command -v gdb >/dev/null; then
          stack_beat=$beat stacks=$((stacks + 1))
          timeout 30 gdb -p "$pid" -batch -ex "thread apply all bt 30" >"$WORK/stall-stack-$stacks.txt" 2>&1 &
        fi
      fi
    fi
    sleep 0.1
  done
}

# idle_cpu SECONDS: the program left alone that long; sets IDLE_TICKS to the clock ticks it used
# (user and system, from /proc/PID/stat) and IDLE_PERCENT to that as tenths of a percent of one
# core. Its heartbeat, a file written five times a second, is all it should do.
IDLE_SECONDS=60
IDLE_REPORTS=()
IDLE_TENTHS=()
idle_cpu() {
  local before after hz
  hz=$(getconf CLK_TCK)
  x xdotool mousemove $((SCREEN_W - 20)) $((SCREEN_H - 20)) >/dev/null 2>&1
  sleep 2
  before=$(awk '{ print $14 + $15 }' "/proc/$PROG_PID/stat" 2>/dev/null)
  sleep "$1"
  after=$(awk '{ print $14 + $15 }' "/proc/$PROG_PID/stat" 2>/dev/null)
  if [ -z "$before" ] || [ -z "$after" ]; then
    IDLE_TICKS=-1 IDLE_PERCENT=-1
    return
  fi
  IDLE_TICKS=$((after - before))
  IDLE_PERCENT=$((IDLE_TICKS * 1000 / (hz * $1)))
  IDLE_TENTHS+=("$IDLE_PERCENT")
  IDLE_REPORTS+=("$(printf '%d ticks in %d s (%d.%d %% of a core) %s' "$IDLE_TICKS" "$1" $((IDLE_PERCENT / 10)) \
    $((IDLE_PERCENT % 10)) "$2")")
}
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$PROG_PID/status" 2>/dev/null; }

# ---------------------------------------------------------------- windows

# Sets BOX_X BOX_Y BOX_W BOX_H to the rod box when it is shown; non-zero when it is not.
find_box() {
  local id
  for id in $(x xdotool search --all --onlyvisible --pid "$PROG_PID" --name '^Box$' 2>/dev/null); do
    window_geometry "$id"
    BOX_X=$WIN_X BOX_Y=$WIN_Y BOX_W=$WIN_W BOX_H=$WIN_H
    return 0
  done
  return 1
}

# Any other window of the program, larger than a drag's picture, that is neither the guide nor the
# task list (their own files handle them) is a message, a dialog or a menu left open: Esc answers
# it. A message that asks has No as its Esc, so a print is never confirmed; the credits and the
# save dialog close.
MESSAGES=0
answer_messages() {
  local id name kind
  for id in $(program_windows); do
    name=$(x xdotool getwindowname "$id" 2>/dev/null)
    case $name in Form1 | Box | *" Help") continue ;; esac
    window_geometry "$id"
    [ "$WIN_W" -gt 60 ] && [ "$WIN_H" -gt 40 ] || continue
    is_task_list_window && continue
    # A tooltip (the task list's previews) is no message: a key sent to it reaches the window below.
    # Any other window the window manager never sees is a popup menu left open: it takes its Esc,
    # and is reported as a menu.
    kind=""
    if x xwininfo -id "$id" 2>/dev/null | grep -q "Override Redirect State: yes"; then
      x xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _TOOLTIP && continue
      kind="menu "
    fi
    echo "$kind\"$name\" ${WIN_W}x${WIN_H} after $LAST_ACTION" >>"$WORK/messages"
    x xdotool windowfocus --sync "$id" key Escape >/dev/null 2>&1
    MESSAGES=$((MESSAGES + 1))
  done
}

# ---------------------------------------------------------------- input

# A point on the bare sheet, outside the rod box: sets PX PY.
sheet_point() {
  local tries
  for tries in 1 2 3 4 5 6 7 8; do
    PX=$(random 2 $((SCREEN_W - 3)))
    PY=$(random 32 $((SCREEN_H - 3)))
    if ! find_box || [ "$PX" -lt "$BOX_X" ] || [ "$PX" -ge $((BOX_X + BOX_W)) ] ||
      [ "$PY" -lt "$BOX_Y" ] || [ "$PY" -ge $((BOX_Y + BOX_H)) ]; then
      return 0
    fi
  done
}

# A modifier chord as xdotool names it, drawn among those the program answers, or none.
draw_chord() {
  local chords=("" "" "" shift ctrl ctrl+shift ctrl+alt ctrl+alt+shift)
  CHORD=${chords[RANDOM % ${#chords[@]}]}
}

hold_chord() { [ -n "$CHORD" ] && x xdotool keydown "$CHORD" >/dev/null 2>&1; }
release_chord() { [ -n "$CHORD" ] && x xdotool keyup "$CHORD" >/dev/null 2>&1; }

# press_drag BUTTON X1 Y1 X2 Y2 STEPS: a press, a path in STEPS moves, a release, at a hand's pace.
press_drag() {
  local button=$1 x1=$2 y1=$3 x2=$4 y2=$5 steps=$6 i
  x xdotool mousemove "$x1" "$y1" >/dev/null 2>&1
  x xdotool mousedown "$button" >/dev/null 2>&1
  for ((i = 1; i <= steps; i++)); do
    x xdotool mousemove $((x1 + (x2 - x1) * i / steps)) $((y1 + (y2 - y1) * i / steps)) >/dev/null 2>&1
    sleep 0.02
  done
  x xdotool mouseup "$button" >/dev/null 2>&1
}

# ---------------------------------------------------------------- the run

ACTIONS_DONE=0
LAST_ACTION=""

every_action_done() {
  local action
  for action in "${ACTIONS[@]}"; do
    [ -n "${DONE_BY_ACTION[$action]:-}" ] || return 1
  done
}

soak_run() {
  local duration=$1 warm_up deadline now rss rss_start="" rss_end="" rss_peak=0 next_sample=0 watcher
  # Memory taken the first time a window opens (its fonts, pictures, the print engine) is not
  # growth: the warm-up lasts until every action has been done once, and at least this long.
  warm_up=$((duration / 6 < 120 ? duration / 6 : 120))
  echo "soak: ${duration} s of random input (seed $SEED), warm-up at least ${warm_up} s and until every action was done once"
  soak_start_program || { FAILED=1; return 1; }
  watch_heartbeat &
  watcher=$!

  deadline=$((SECONDS + duration))
  local started=$SECONDS halfway=$((SECONDS + duration / 2)) paused=0
  while [ "$SECONDS" -lt "$deadline" ]; do
    check_alive || break
    # Halfway, a pause as a lesson has them: whatever the input left behind must not keep it busy.
    if [ "$paused" -eq 0 ] && [ "$SECONDS" -ge "$halfway" ]; then
      paused=1
      idle_cpu "$IDLE_SECONDS" "halfway, after $LAST_ACTION"
      deadline=$((deadline + IDLE_SECONDS + 2))
      continue
    fi
    draw_action
    LAST_ACTION=$DRAWN
    # The background watcher knows times only: this tells which action a stall fell in.
    echo "$(date +%T) $DRAWN" >>"$WORK/actions"
    "$DRAWN"
    ACTIONS_DONE=$((ACTIONS_DONE + 1))
    DONE_BY_ACTION[$DRAWN]=$((${DONE_BY_ACTION[$DRAWN]:-0} + 1))
    answer_messages
    now=$SECONDS
    if [ "$now" -ge "$next_sample" ]; then
      next_sample=$((now + 5))
      rss=$(rss_kb)
      if [ -n "$rss" ]; then
        echo "$((now - started)) $rss" >>"$WORK/rss"
        [ "$rss" -gt "$rss_peak" ] && rss_peak=$rss
        if [ -z "$rss_start" ] && [ $((now - started)) -ge "$warm_up" ] && every_action_done; then
          rss_start=$rss
          echo "soak: warm-up ended after $((now - started)) s and $ACTIONS_DONE actions"
        fi
        rss_end=$rss
      fi
    fi
  done
  # Whatever was still under way settles before the last look.
  sleep 3
  check_alive
  answer_messages
  idle_cpu "$IDLE_SECONDS" "at the end, after $LAST_ACTION"
  check_alive
  rss=$(rss_kb)
  [ -n "$rss" ] && rss_end=$rss
  kill "$watcher" 2>/dev/null
  wait "$watcher" 2>/dev/null

  soak_report "$duration" "${rss_start:-0}" "${rss_end:-0}" "$rss_peak"
}

soak_report() {
  local duration=$1 rss_start=$2 rss_end=$3 rss_peak=$4 longest faults growth verdict=ok name
  local longest_at=""
  read -r longest longest_at 2>/dev/null <"$WORK/longest-stall" || longest=0
  faults=$(grep -cE "$FAULTS" "$PROGRAM_LOG" 2>/dev/null)
  growth=0
  [ "$rss_start" -gt 0 ] && growth=$(((rss_end - rss_start) * 1000 / rss_start))
  echo "soak: actions by kind:"
  for name in "${ACTIONS[@]}"; do
    echo "soak:   $name ${DONE_BY_ACTION[$name]:-0}"
  done
  printf 'soak: %d actions in %d s; crashes %d; Qt faults %d; longest stall %d ms; messages answered %d\n' \
    "$ACTIONS_DONE" "$duration" "$CRASHES" "${faults:-0}" "$longest" "$MESSAGES"
  [ -n "$longest_at" ] && echo "soak: the longest stall was seen at $longest_at, during" \
    "$(awk -v t="$longest_at" '$1 <= t { a = $2 } END { print a }' "$WORK/actions" 2>/dev/null)"
  printf 'soak: RSS %d kB after the warm-up, %d kB at the end (%s%d.%d %%), %d kB at most\n' \
    "$rss_start" "$rss_end" "$([ "$growth" -lt 0 ] && echo - || echo +)" $(((growth < 0 ? -growth : growth) / 10)) \
    $(((growth < 0 ? -growth : growth) % 10)) "$rss_peak"
  [ "$rss_start" -gt 0 ] || echo "soak: memory growth not measured: the run ended before every action was done once"
  # One sample a minute, to tell a leak (steady growth) from caches filling up (early growth).
  echo "soak: RSS by minute (kB): $(awk '$1 >= m * 60 { printf "%s ", $2; m++ }' "$WORK/rss" 2>/dev/null)"
  if [ "${#DONE_BY_STEP[@]}" -gt 0 ]; then
    echo "soak: steps within the sessions:"
    for name in $(printf '%s\n' "${!DONE_BY_STEP[@]}" | sort); do
      echo "soak:   $name ${DONE_BY_STEP[$name]}"
    done
  fi
  for name in "${IDLE_REPORTS[@]}"; do echo "soak: idle CPU: $name"; done
  [ -s "$WORK/messages" ] && sort "$WORK/messages" | uniq -c | sed 's/^/soak:   answered: /'
  if [ "$CRASHES" -gt 0 ]; then
    verdict=FAIL
    echo "soak: FAIL - the program crashed $CRASHES times"
  fi
  if [ "${faults:-0}" -gt 0 ]; then
    verdict=FAIL
    echo "soak: FAIL - the program's log has $faults warnings of a fault:"
    grep -E "$FAULTS" "$PROGRAM_LOG" | sort | uniq -c | head -n 5
  fi
  if [ -s "$WORK/stalls" ]; then
    verdict=FAIL
    echo "soak: FAIL - the event loop was held over $HANG_MS ms $(wc -l <"$WORK/stalls") times:"
    head -n 5 "$WORK/stalls" | while read -r age _ _ at; do
      echo "$age ms at $at, during $(awk -v t="$at" '$1 <= t { a = $2 } END { print a }' "$WORK/actions")"
    done
    ls "$WORK"/stall-stack-*.txt >/dev/null 2>&1 && echo "soak: the stacks of the held program: $WORK/stall-stack-*.txt"
  fi
  for name in "${!IDLE_TENTHS[@]}"; do
    if [ "${IDLE_TENTHS[name]}" -gt "$IDLE_LIMIT_TENTHS" ]; then
      verdict=FAIL
      echo "soak: FAIL - the program used CPU while idle: ${IDLE_REPORTS[name]}"
    fi
  done
  if [ "$GROWTH_PERCENT" != off ] && [ "$growth" -gt $((GROWTH_PERCENT * 10)) ]; then
    verdict=FAIL
    echo "soak: FAIL - memory grew by more than $GROWTH_PERCENT %"
  fi
  if [ "$verdict" != ok ]; then
    FAILED=1
    echo "soak: the program's log and the records are kept in $WORK"
    return 1
  fi
  echo "soak: ok"
}
