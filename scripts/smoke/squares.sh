# shellcheck shell=bash
# The squares exercises. Leaves "Quadrati 1" on the sheet, unsolved (later tab clicks are refused),
# with the keyboard where a child's last drag and typing left it.

# wrong_answer_marks_tally LEFT NAME: zeros typed (up to three tries) turn the tally square at
# LEFT on the lowest whole grid row of the sheet red.
wrong_answer_marks_tally() {
  local left=$1 name=$2
  local sheet_h=$((SCREEN_H - SHEET_TOP))
  local row_y=$((SHEET_TOP + sheet_h - 25 - sheet_h % 25))
  local tries
  for tries in 1 2 3; do
    x xdotool type --delay 50 0 >/dev/null 2>&1
    sleep 0.3
    shoot "$name-$tries"
    if near $((left + 12)) $((row_y + 12)) 255 0 0 10; then
      return 0
    fi
  done
  REASON="no red tally square at ($left, $row_y) after typing a wrong answer; pixel is $(rgb $((left + 12)) $((row_y + 12)))"
  return 1
}

# "Quadrati 1": a wrong typed answer (zeros) adds a red square at the left of the tally's row,
# the lowest whole grid row of the sheet.
squares_answer_marks_tally() {
  x xdotool mousemove 140 18 click 1 >/dev/null 2>&1
  shoot_settled squares 15 || return 1
  wrong_answer_marks_tally 25 tally
}

# A rod carried from the rod box (whose press makes the box the active window) and dropped on the
# sheet hands the keyboard back to the main window: digits typed next, with no window focused by
# hand, reach the answer box, and a second wrong answer adds the next red square.
typing_after_a_box_drag_reaches_the_answer() {
  if ! find_window is_rod_box 5; then
    REASON="no rod box window is shown"
    return 1
  fi
  local box_x=$WIN_X box_y=$WIN_Y box_w=$WIN_W box_h=$WIN_H
  if ! find_colour 0 255 0 "$box_x" "$box_y" "$box_w" "$box_h"; then
    REASON="no light green rod in the rod box"
    return 1
  fi
  drag $((FOUND_X0 + 10)) $((FOUND_Y0 + 10)) 500 180
  sleep 0.5
  wrong_answer_marks_tally 50 tally-after-drag
}

# A click on the bare sheet beside the question, then digits: they still reach the answer box (the
# click would otherwise take the keyboard to the sheet) and the next red square is added.
typing_after_a_click_on_the_sheet_reaches_the_answer() {
  click_at 300 $((SHEET_TOP + 350))
  sleep 0.3
  wrong_answer_marks_tally 75 tally-after-click
}

smoke_squares() {
  check "Quadrati 1: a wrong typed answer adds a red square to the tally" squares_answer_marks_tally
  check "after a rod dragged from the box, typed digits reach the answer box" \
    typing_after_a_box_drag_reaches_the_answer
  check "after a click on the bare sheet, typed digits reach the answer box" \
    typing_after_a_click_on_the_sheet_reaches_the_answer
}
