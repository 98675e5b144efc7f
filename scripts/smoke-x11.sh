#!/usr/bin/env bash
# Real-display smoke test: the program on a private Xvfb, driven with xdotool, checked pixel by
# pixel in screenshots taken with ImageMagick.
#   usage: scripts/smoke-x11.sh <path to the bastelli binary>
# Skipped (exit 0) when Xvfb is not installed. Screenshots are kept, and their folder printed,
# when a check fails.
#
# Adding a check: write a function that returns 0 when it holds and otherwise sets REASON and
# returns non-zero; call it with `check "<what it proves>" <function> [args]` inside a session.
# The helpers below read the last screenshot (`shoot`, `rgb`, `near`, `find_colour`), move the
# pointer (`drag`) and press keys (`focus`, `press_key`).
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=smoke-display.sh
. "$here/smoke-display.sh"

if [ $# -ne 1 ]; then
  echo "usage: $0 <path to the bastelli binary>" >&2
  exit 2
fi
BIN=$1

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "smoke: Xvfb is not installed: real-display smoke test skipped"
  exit 0
fi
for tool in xdotool xdpyinfo import convert identify timeout; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "smoke: FAIL - $tool is missing (scripts/install-deps.sh installs it)"
    exit 1
  fi
done
if [ ! -x "$BIN" ]; then
  echo "smoke: FAIL - $BIN is not an executable"
  exit 1
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/bastelli-smoke.XXXXXX")
mkdir -m 700 "$WORK/runtime"
PASSED=0
FAILED=0
PROG_PID=""
SHOT=""
REASON=""
SCREEN_W=0
SCREEN_H=0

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

open_display() {
  local geometry=$1
  SHOT=""
  if ! start_xvfb "$geometry" "$WORK"; then
    REASON="Xvfb $geometry did not answer (log: $WORK/xvfb.log)"
    return 1
  fi
  SCREEN_W=${geometry%%x*}
  SCREEN_H=${geometry#*x}
  SCREEN_H=${SCREEN_H%%x*}
}

start_program() {
  local log="$WORK/program-${SCREEN_W}x${SCREEN_H}.log"
  env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
    DISPLAY="$XVFB_DISPLAY" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK/runtime" \
    "$BIN" >"$log" 2>&1 &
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

# window_geometry ID: sets WIN_X WIN_Y WIN_W WIN_H.
window_geometry() {
  local line
  WIN_X=-1 WIN_Y=-1 WIN_W=0 WIN_H=0
  while IFS= read -r line; do
    case $line in
      X=*) WIN_X=${line#X=} ;;
      Y=*) WIN_Y=${line#Y=} ;;
      WIDTH=*) WIN_W=${line#WIDTH=} ;;
      HEIGHT=*) WIN_H=${line#HEIGHT=} ;;
    esac
  done < <(x xdotool getwindowgeometry --shell "$1" 2>/dev/null)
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

# focus ID: keyboard focus to that window (no window manager gives it) with the pointer over it.
focus() {
  window_geometry "$1"
  x xdotool mousemove $((WIN_X + WIN_W / 2)) $((WIN_Y + WIN_H / 2)) >/dev/null 2>&1
  x xdotool windowfocus --sync "$1" >/dev/null 2>&1
}

press_key() { x xdotool key "$1" >/dev/null 2>&1; }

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

# shoot_settled NAME SECONDS: screenshots until two in a row show the same pixels (start-up effects
# such as typed text have ended), keeping the last one.
shoot_settled() {
  local name=$1 deadline=$((SECONDS + $2)) before="" now
  while [ "$SECONDS" -lt "$deadline" ]; do
    shoot "$name"
    now=$(identify -format '%#' "$SHOT" 2>/dev/null)
    [ -n "$now" ] && [ "$now" = "$before" ] && return 0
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

# drag X1 Y1 X2 Y2: left button pressed at the first point, moved in steps, released at the second.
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
  x xdotool mouseup 1 >/dev/null 2>&1
}

# Colours are written as red, green, blue: the window's &HDDDDDC is 220,221,221 and &HFFFFFE is
# 254,255,255 (&HBBGGRR).
readonly TOP_GREY=(220 221 221) LIGHT=(254 255 255) GRID=(192 192 192)

# ---------------------------------------------------------------- checks: full screen

main_window_covers_screen() {
  if find_window is_full_screen 20; then
    return 0
  fi
  if process_ended "$PROG_PID"; then
    REASON="the program ended before showing a window (log: $WORK/program-${SCREEN_W}x${SCREEN_H}.log)"
  else
    REASON="no visible window of ${SCREEN_W}x${SCREEN_H} at 0,0 within 20 s"
  fi
  return 1
}

screen_settles() { shoot_settled full-screen 15; }

# Between the tabs and the buttons on the right, x = 700 is strip from y = 0 to the sheet at y = 30.
strip_is_vertical_gradient() {
  near 700 0 "${TOP_GREY[@]}" 4 || return 1
  near 700 29 "${LIGHT[@]}" 4 || return 1
  local y previous=0 value
  for y in 0 7 14 21 29; do
    value=$(brightness 700 "$y")
    if [ "$value" -lt "$previous" ]; then
      REASON="the strip grows darker going down at y = $y"
      return 1
    fi
    previous=$value
  done
  # shellcheck disable=SC2046 # the three channels as three arguments
  near 1023 10 $(rgb 700 10) 2 || { REASON="the strip is not level across the window: $REASON"; return 1; }
}

# Sheet from y = 30: gradient from &HFFFFFE to &HDDDDDC down to the bottom edge of the screen.
sheet_reaches_corner_with_gradient() {
  near 1023 767 "${TOP_GREY[@]}" 4 || { REASON="bottom-right corner: $REASON"; return 1; }
  near 612 31 "${LIGHT[@]}" 4 || return 1
  near 612 767 "${TOP_GREY[@]}" 4 || return 1
  local y previous=999 value
  for y in 31 200 400 600 767; do
    value=$(brightness 612 "$y")
    if [ "$value" -gt "$previous" ]; then
      REASON="the sheet grows lighter going down at y = $y"
      return 1
    fi
    previous=$value
  done
}

# Grid lines every 25 px from the sheet's corner (0, 30), away from the prompt and the bin.
sheet_has_grid() {
  local x y
  for x in 100 200 325 450 600; do near "$x" 412 "${GRID[@]}" 3 || return 1; done
  for y in 330 405 530 680; do near 212 "$y" "${GRID[@]}" 3 || return 1; done
  # between the lines: the sheet's light gradient, not a grey fill
  for y in 318 412 543 667; do
    if near 212 "$y" "${GRID[@]}" 12; then
      REASON="pixel (212, $y) between grid lines is grid grey"
      return 1
    fi
  done
  REASON=""
}

is_rod_box() { [ "$WIN_X" -gt 0 ] && is_small_window; }

# Rod 3 (light green, 3 squares) taken from the rod box and dropped so that its corner falls near
# the sheet's grid corner (200, 400): it must lie there, snapped, 75 x 25 px.
rod_dragged_from_box_lands_on_sheet() {
  if ! find_window is_rod_box 5; then
    REASON="no rod box window is shown"
    return 1
  fi
  local box_x=$WIN_X box_y=$WIN_Y box_w=$WIN_W box_h=$WIN_H
  if ! find_colour 0 255 0 "$box_x" "$box_y" "$box_w" "$box_h"; then
    REASON="no light green rod in the rod box at ${box_w}x${box_h}+${box_x}+${box_y}"
    return 1
  fi
  # 3 px right of and below the exact corner: snapping to the nearest corner must take it back.
  local target_x=200 target_y=$((30 + 400))
  drag $((FOUND_X0 + 10)) $((FOUND_Y0 + 10)) $((target_x + 3 + 10)) $((target_y + 3 + 10))
  shoot_settled rod-dropped 10 || return 1
  if ! find_colour 0 255 0 $((target_x - 40)) $((target_y - 40)) 160 110; then
    REASON="no light green rod on the sheet near ($target_x, $target_y)"
    return 1
  fi
  local width=$((FOUND_X1 - FOUND_X0 + 1)) height=$((FOUND_Y1 - FOUND_Y0 + 1))
  if [ $((FOUND_X0 - target_x)) -gt 2 ] || [ "$FOUND_X0" -lt "$target_x" ] ||
    [ $((FOUND_Y0 - target_y)) -gt 2 ] || [ "$FOUND_Y0" -lt "$target_y" ]; then
    REASON="the rod's colour starts at ($FOUND_X0, $FOUND_Y0), not at the grid corner ($target_x, $target_y)"
    return 1
  fi
  if [ "$width" -lt 71 ] || [ "$width" -gt 75 ] || [ "$height" -lt 21 ] || [ "$height" -gt 25 ]; then
    REASON="the rod's colour covers ${width}x${height} px, not a 75 x 25 rod"
    return 1
  fi
}

# The rod dropped above, clicked with the right button, turns in place: 25 x 75 px.
rod_turns_with_right_button() {
  local target_x=200 target_y=$((30 + 400))
  x xdotool mousemove $((target_x + 10)) $((target_y + 10)) click 3 >/dev/null 2>&1
  shoot_settled rod-turned 10 || return 1
  if ! find_colour 0 255 0 $((target_x - 40)) $((target_y - 40)) 160 160; then
    REASON="no light green rod near ($target_x, $target_y) after the right click"
    return 1
  fi
  local width=$((FOUND_X1 - FOUND_X0 + 1)) height=$((FOUND_Y1 - FOUND_Y0 + 1))
  if [ "$width" -lt 21 ] || [ "$width" -gt 25 ] || [ "$height" -lt 71 ] || [ "$height" -gt 75 ]; then
    REASON="after the right click the rod covers ${width}x${height} px, not 25 x 75"
    return 1
  fi
}

# Dragged onto the bin in the bottom-right corner, the rod is gone from the sheet.
rod_thrown_into_bin() {
  local target_x=200 target_y=$((30 + 400))
  drag $((target_x + 10)) $((target_y + 10)) $((SCREEN_W - 16)) $((SCREEN_H - 16))
  shoot_settled rod-binned 10 || return 1
  # Left of the rod box, which keeps its own light green rod.
  if find_colour 0 255 0 0 30 $((SCREEN_W - 330)) $((SCREEN_H - 30)); then
    REASON="a light green rod is still on the screen at ($FOUND_X0, $FOUND_Y0)"
    return 1
  fi
}

# "Quadrati 1": a wrong typed answer (zeros) adds a red square at the left of the tally's row,
# the lowest whole grid row of the sheet.
squares_answer_marks_tally() {
  x xdotool mousemove 140 18 click 1 >/dev/null 2>&1
  shoot_settled squares 15 || return 1
  local sheet_h=$((SCREEN_H - 30))
  local row_y=$((30 + sheet_h - 25 - sheet_h % 25))
  local tries
  for tries in 1 2 3; do
    x xdotool type --delay 50 0 >/dev/null 2>&1
    sleep 0.3
    shoot "tally-$tries"
    if near 37 $((row_y + 12)) 255 0 0 10; then
      return 0
    fi
  done
  REASON="no red tally square at (25, $row_y) after typing a wrong answer; pixel is $(rgb 37 $((row_y + 12)))"
  return 1
}

escape_closes_program() {
  local id
  id=$(program_windows | head -n1)
  [ -n "$id" ] && focus "$id"
  press_key Escape
  if ! wait_process_end "$PROG_PID" 5; then
    REASON="the program still runs 5 s after Esc"
    return 1
  fi
  PROG_PID=""
  if [ "$EXIT_STATUS" -ne 0 ]; then
    REASON="exit status $EXIT_STATUS"
    return 1
  fi
}

# ---------------------------------------------------------------- checks: narrow screen

message_box_appears() {
  if find_window is_small_window 20; then
    MESSAGE_BOX=$FOUND_WINDOW
    return 0
  fi
  REASON="no small window appeared within 20 s"
  process_ended "$PROG_PID" && REASON="the program ended without showing a message box"
  return 1
}

message_box_title() {
  local title
  title=$(x xdotool getwindowname "$MESSAGE_BOX" 2>/dev/null)
  [ "$title" = "Bastelli" ] || { REASON="title is \"$title\""; return 1; }
}

# The box is painted, and the screen around it stays the bare (black) root window.
only_message_box_shown() {
  local id
  for id in $(program_windows); do
    window_geometry "$id"
    if [ "$WIN_W" -ge "$SCREEN_W" ] || [ "$WIN_H" -ge "$SCREEN_H" ]; then
      REASON="window $id of ${WIN_W}x${WIN_H} is shown"
      return 1
    fi
  done
  window_geometry "$MESSAGE_BOX"
  shoot narrow-screen
  local cx=$((WIN_X + WIN_W / 2)) cy=$((WIN_Y + WIN_H / 2))
  if [ "$(brightness $cx $cy)" -lt 300 ]; then
    REASON="the message box's middle ($cx, $cy) is dark: not painted"
    return 1
  fi
  if ! near 2 2 0 0 0 0 || ! near $((SCREEN_W - 3)) $((SCREEN_H - 3)) 0 0 0 0; then
    REASON="outside the box: $REASON"
    return 1
  fi
}

return_closes_box_and_program() {
  focus "$MESSAGE_BOX"
  press_key Return
  if ! wait_process_end "$PROG_PID" 5; then
    REASON="the program still runs 5 s after Return"
    return 1
  fi
  PROG_PID=""
  if [ "$EXIT_STATUS" -eq 0 ]; then
    REASON="exit status 0; the program must end with an error status"
    return 1
  fi
}

# ---------------------------------------------------------------- sessions

session_full_screen() {
  check "Xvfb at 1024x768" open_display 1024x768x24 || return
  start_program
  if check "main window covers the 1024x768 screen" main_window_covers_screen &&
    check "start-up ends (the screen settles)" screen_settles; then
    check "strip above the sheet: vertical gradient &HDDDDDC to &HFFFFFE" strip_is_vertical_gradient
    check "sheet from y = 30 to the bottom corner: gradient &HFFFFFE to &HDDDDDC" sheet_reaches_corner_with_gradient
    check "sheet grid lines &HC0C0C0 every 25 px" sheet_has_grid
    check "a rod dragged from the rod box lands on the sheet, snapped to the grid" \
      rod_dragged_from_box_lands_on_sheet &&
      check "the rod turns with the right button" rod_turns_with_right_button &&
      check "the rod dragged onto the bin is thrown away" rod_thrown_into_bin
    check "Quadrati 1: a wrong typed answer adds a red square to the tally" squares_answer_marks_tally
    check "Esc closes the program with status 0" escape_closes_program
  fi
  end_session
}

session_narrow_screen() {
  check "Xvfb at 799x600" open_display 799x600x24 || return
  start_program
  if check "a window smaller than the screen appears on a 799 px wide screen" message_box_appears; then
    check "the message box carries the title \"Bastelli\"" message_box_title
    check "only the message box is shown, painted" only_message_box_shown
    check "Return closes the box and the program ends with an error status" return_closes_box_and_program
  fi
  end_session
}

session_full_screen
session_narrow_screen

echo "smoke: $PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
