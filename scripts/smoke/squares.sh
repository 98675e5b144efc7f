# shellcheck shell=bash
# The squares exercises. Leaves "Quadrati 1" on the sheet, unsolved: later tab clicks are refused.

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

smoke_squares() {
  check "Quadrati 1: a wrong typed answer adds a red square to the tally" squares_answer_marks_tally
}
