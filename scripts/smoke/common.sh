# shellcheck shell=bash
# Helpers shared by every area of the real-display smoke test (scripts/smoke-x11.sh runs them);
# sourced once, after the prerequisites are known to be there. Creates the work folder and removes
# it on exit unless a check failed.
#
# A check is a function that returns 0 when it holds and otherwise sets REASON and returns
# non-zero; an area runs it as `check "<what it proves>" <function> [args]`. The helpers below read
# the last screenshot (`shoot`, `rgb`, `near`, `find_colour`), move the pointer (`drag`) and press
# keys (`focus`, `press_key`).

WORK=$(mktemp -d "${TMPDIR:-/tmp}/bastelli-smoke.XXXXXX")
mkdir -m 700 "$WORK/runtime"
PASSED=0
FAILED=0
PROG_PID=""
PROGRAM_DIR=""
SHOT=""
REASON=""
SCREEN_W=0
SCREEN_H=0
WM=""
# The sheet's top in the main window, as the program has it.
SHEET_TOP=$(sed -n 's/^constexpr int CIMA_FOGLIO = \([0-9]*\);.*/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../../src/core/sheet_top.h")

cleanup() {
  stop_process "$PROG_PID"
  stop_xvfb
  if [ "$FAILED" -eq 0 ]; then
    rm -rf "$WORK"
  else
    echo "smoke: screenshots and logs kept in $WORK"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# ---------------------------------------------------------------- reporting

check() {
  local what=$1
  shift
  REASON=""
  if "$@"; then
    PASSED=$((PASSED + 1))
    echo "smoke: ok   - $what"
    return 0
  fi
  FAILED=$((FAILED + 1))
  echo "smoke: FAIL - $what: ${REASON:-failed}${SHOT:+ (screenshot $SHOT)}"
  return 1
}

# ---------------------------------------------------------------- display and program

x() { DISPLAY=$XVFB_DISPLAY timeout 10 "$@"; }

# open_display WIDTHxHEIGHTxDEPTH [openbox]: a private display, with openbox managing it when asked.
open_display() {
  local geometry=$1
  SHOT=""
  WM=${2:-}
  if ! start_xvfb "$geometry" "$WORK"; then
    REASON="Xvfb $geometry did not answer (log: $WORK/xvfb.log)"
    return 1
  fi
  if [ -n "$WM" ] && ! start_openbox "$WORK"; then
    REASON="openbox did not take the screen (log: $WORK/openbox.log)"
    return 1
  fi
  SCREEN_W=${geometry%%x*}
  SCREEN_H=${geometry#*x}
  SCREEN_H=${SCREEN_H%%x*}
}

# start_program [PREPARE] [NAME=VALUE...]: the program runs from a copy in a program folder of its
# own (PROGRAM_DIR), so its task folders are made there and not beside the build; PREPARE, when
# given, is called with that folder before the start; the NAME=VALUE pairs are added to its
# environment. Its output goes to PROGRAM_LOG, kept across restarts.
start_program() {
  PROGRAM_LOG="$WORK/program-${SCREEN_W}x${SCREEN_H}${WM:+-$WM}.log"
  PROGRAM_DIR="$WORK/program-${SCREEN_W}x${SCREEN_H}${WM:+-$WM}"
  mkdir -p "$PROGRAM_DIR" && cp "$BIN" "$PROGRAM_DIR/bastelli" || return 1
  if [ $# -gt 0 ] && [[ $1 != *=* ]]; then
    "$1" "$PROGRAM_DIR" || return 1
    shift
  fi
  env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI -u BASTELLI_SCALA \
    DISPLAY="$XVFB_DISPLAY" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK/runtime" "$@" \
    "$PROGRAM_DIR/bastelli" >>"$PROGRAM_LOG" 2>&1 &
  PROG_PID=$!
}

end_session() {
  stop_process "$PROG_PID"
  PROG_PID=""
  stop_xvfb
}

# Visible top-level windows of the program, one id a line (none: empty).
program_windows() {
  x xdotool search --onlyvisible --pid "$PROG_PID" 2>/dev/null
}

# window_geometry ID: sets WIN_X WIN_Y WIN_W WIN_H, the inside of the window on the screen. Read
# with xwininfo: under a window manager's frame xdotool counts the frame's offset twice.
window_geometry() {
  local line
  WIN_X=-1 WIN_Y=-1 WIN_W=0 WIN_H=0
  while IFS= read -r line; do
    case $line in
      *"Absolute upper-left X:"*) WIN_X=${line##* } ;;
      *"Absolute upper-left Y:"*) WIN_Y=${line##* } ;;
      *"Width:"*) WIN_W=${line##* } ;;
      *"Height:"*) WIN_H=${line##* } ;;
    esac
  done < <(x xwininfo -id "$1" 2>/dev/null)
}

# find_window PREDICATE SECONDS: polls the program's visible windows until PREDICATE (called with
# the geometry set) accepts one; sets FOUND_WINDOW.
find_window() {
  local predicate=$1 deadline=$((SECONDS + $2)) id
  FOUND_WINDOW=""
  while [ "$SECONDS" -lt "$deadline" ]; do
    for id in $(program_windows); do
      window_geometry "$id"
      if "$predicate"; then
        FOUND_WINDOW=$id
        return 0
      fi
    done
    process_ended "$PROG_PID" && return 1
    sleep 0.1
  done
  return 1
}

is_full_screen() { [ "$WIN_X" -eq 0 ] && [ "$WIN_Y" -eq 0 ] && [ "$WIN_W" -ge "$SCREEN_W" ] && [ "$WIN_H" -ge "$SCREEN_H" ]; }
is_small_window() { [ "$WIN_W" -gt 50 ] && [ "$WIN_H" -gt 30 ] && [ "$WIN_W" -lt "$SCREEN_W" ] && [ "$WIN_H" -lt "$SCREEN_H" ]; }
# The rod box: small, and away from the screen's left edge, where message boxes are centred too.
is_rod_box() { [ "$WIN_X" -gt 0 ] && is_small_window; }

# focus ID: keyboard focus to that window (no window manager gives it) with the pointer over it.
focus() {
  window_geometry "$1"
  x xdotool mousemove $((WIN_X + WIN_W / 2)) $((WIN_Y + WIN_H / 2)) >/dev/null 2>&1
  x xdotool windowfocus --sync "$1" >/dev/null 2>&1
}

press_key() { x xdotool key "$1" >/dev/null 2>&1; }

# key_ends_program ID KEY: the key, pressed with the keyboard on that window (none: wherever it
# is), ends the program within 5 s; sets EXIT_STATUS.
key_ends_program() {
  [ -n "$1" ] && focus "$1"
  press_key "$2"
  if ! wait_process_end "$PROG_PID" 5; then
    REASON="the program still runs 5 s after $2"
    return 1
  fi
  PROG_PID=""
}

# ---------------------------------------------------------------- screenshots and pixels

shoot() {
  SHOT="$WORK/$1.png"
  x import -window root "$SHOT" 2>/dev/null
}

# rgb X Y: "R G B" (0-255) of the last screenshot.
rgb() {
  convert "$SHOT" -format "%[fx:int(255*p{$1,$2}.r+0.5)] %[fx:int(255*p{$1,$2}.g+0.5)] %[fx:int(255*p{$1,$2}.b+0.5)]" info: 2>/dev/null
}

# near X Y R G B TOLERANCE: the pixel is within TOLERANCE of that colour in every channel.
near() {
  local r g b
  read -r r g b < <(rgb "$1" "$2")
  [ -n "${b:-}" ] || { REASON="could not read pixel ($1, $2)"; return 1; }
  if [ $((r - $3)) -le "$6" ] && [ $(($3 - r)) -le "$6" ] && [ $((g - $4)) -le "$6" ] && [ $(($4 - g)) -le "$6" ] &&
    [ $((b - $5)) -le "$6" ] && [ $(($5 - b)) -le "$6" ]; then
    return 0
  fi
  REASON="pixel ($1, $2) is $r,$g,$b, expected $3,$4,$5 within $6"
  return 1
}

# brightness X Y: red + green + blue of the pixel.
brightness() {
  local r g b
  read -r r g b < <(rgb "$1" "$2")
  echo $((r + g + b))
}

# shoot_settled NAME SECONDS: screenshots until one shows the same pixels as one of the two before
# it (start-up effects such as typed text have ended), keeping the last one. A blinking caret
# alternates two pictures every half second, about as long as a shot and the pause between two take.
shoot_settled() {
  local name=$1 deadline=$((SECONDS + $2)) before="" earlier="" now
  while [ "$SECONDS" -lt "$deadline" ]; do
    shoot "$name"
    now=$(identify -format '%#' "$SHOT" 2>/dev/null)
    [ -n "$now" ] && { [ "$now" = "$before" ] || [ "$now" = "$earlier" ]; } && return 0
    earlier=$before
    before=$now
    sleep 0.3
  done
  REASON="the screen kept changing for $2 s"
  return 1
}

# find_colour R G B X Y W H: bounding box (FOUND_X0 FOUND_Y0 FOUND_X1 FOUND_Y1) of the pixels of
# exactly that colour inside the region of the last screenshot; non-zero when there are none.
find_colour() {
  local hex
  hex=$(printf '#%02X%02X%02X ' "$1" "$2" "$3")
  FOUND_X0="" FOUND_Y0="" FOUND_X1="" FOUND_Y1=""
  read -r FOUND_X0 FOUND_Y0 FOUND_X1 FOUND_Y1 < <(
    convert "$SHOT" -depth 8 -crop "${6}x${7}+${4}+${5}" +repage txt:- 2>/dev/null |
      awk -v c="$hex" -v ox="$4" -v oy="$5" 'index($0, c) {
        split($1, p, /[,:]/); x = p[1] + ox; y = p[2] + oy
        if (n++ == 0) { x0 = x1 = x; y0 = y1 = y }
        if (x < x0) x0 = x; if (x > x1) x1 = x; if (y < y0) y0 = y; if (y > y1) y1 = y
      } END { if (n) print x0, y0, x1, y1 }')
  [ -n "$FOUND_Y1" ]
}

# drag X1 Y1 X2 Y2 [NAME]: left button pressed at the first point, moved in steps, released at the
# second; with NAME, a screenshot of that name is taken just before the release.
drag() {
  local i
  x xdotool mousemove "$1" "$2" >/dev/null 2>&1
  sleep 0.2
  x xdotool mousedown 1 >/dev/null 2>&1
  sleep 0.2
  for i in 1 2 3 4 5 6 7 8; do
    x xdotool mousemove $(($1 + ($3 - $1) * i / 8)) $(($2 + ($4 - $2) * i / 8)) >/dev/null 2>&1
    sleep 0.05
  done
  sleep 0.2
  [ $# -ge 5 ] && shoot "$5"
  x xdotool mouseup 1 >/dev/null 2>&1
}

# Colours are written as red, green, blue: the window's &HDDDDDC is 220,221,221 and &HFFFFFE is
# 254,255,255 (&HBBGGRR).
readonly TOP_GREY=(220 221 221) LIGHT=(254 255 255) GRID=(192 192 192)
