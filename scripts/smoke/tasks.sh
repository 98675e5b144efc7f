# shellcheck shell=bash
# The tasks activity "Aree perimetri e ...": a known task of the program folder's Figure/Perimetri,
# answered, then another one picked from the task list. Leaves the second task on the sheet, solved.
#
# Task 1: an L of a yellow rod of 5 (row 4, columns 4 to 8) and a magenta rod of 4 standing under
# its left end; perimeter 20. Task 2: two blue rods of 9 (rows 4 and 5 from column 10); perimeter 22.
# Only task 1 is in the folder at start, so the tab cannot pick the other; task 2 is added before
# the list opens. Needs worksheet_button_in_the_tasks from print_panel.sh.

readonly TASK_1='[BASTELLI]\r\n1=4,4,5,1\r\n2=4,5,1,4\r\n[CONSEGNA]\r\nInfo1=50|373|500|Quanto misura il perimetro?\r\nSolve=250|450|75|20\r\n'
readonly TASK_2='[BASTELLI]\r\n1=10,4,9,1\r\n2=10,5,9,1\r\n[CONSEGNA]\r\nInfo1=50|373|500|Quanto misura il perimetro del rettangolo?\r\nSolve=250|450|75|22\r\n'
readonly YELLOW=(255 255 0) MAGENTA=(255 0 255) BLUE_9=(0 84 204) FRAME_BLUE=(0 0 255) TALLY_GREEN=(0 255 0)
LIST_X=400
LIST_Y=400

# prepare_tasks PROGRAM_DIR: the type folder made before start, so it gets no starter tasks.
prepare_tasks() {
  mkdir -p "$1/Figure/Perimetri" &&
    printf "$TASK_1" >"$1/Figure/Perimetri/Fig_001.txt"
}

# Top of the tally's row: the lowest whole grid row of the sheet, in screen pixels.
tally_y() {
  local sheet_h=$((SCREEN_H - SHEET_TOP))
  echo $((SHEET_TOP + sheet_h - 25 - sheet_h % 25))
}

# Sheet (x, y) to screen: the sheet lies 30 px below the top.
tasks_tab_shows_the_task() {
  x xdotool mousemove 366 18 click 1 >/dev/null 2>&1
  shoot_settled tasks 15 || return 1
  near 162 142 "${YELLOW[@]}" 2 || { REASON="rod of 5: $REASON"; return 1; }
  near 112 205 "${MAGENTA[@]}" 2 || { REASON="rod of 4: $REASON"; return 1; }
  # black outlines at the rods' edges: left of the rod of 5, bottom of the rod of 4
  near 100 142 0 0 0 2 || { REASON="outline: $REASON"; return 1; }
  near 112 255 0 0 0 2 || { REASON="outline: $REASON"; return 1; }
  # the answer's blue frame from (250, 425) to (300, 450) on the sheet
  near 250 467 "${FRAME_BLUE[@]}" 2 || { REASON="answer frame: $REASON"; return 1; }
  near 275 480 "${FRAME_BLUE[@]}" 2 || { REASON="answer frame: $REASON"; return 1; }
  # the first type button chosen (yellow), the next one not
  near 453 9 "${YELLOW[@]}" 2 || { REASON="type button: $REASON"; return 1; }
  near 487 9 237 238 238 3 || { REASON="type button: $REASON"; return 1; }
}

# green_tally_squares: how many squares of the tally's row, from its left, are green in the last
# screenshot.
green_tally_squares() {
  local y left=25 n=0
  y=$(($(tally_y) + 12))
  while [ "$left" -lt 400 ] && near $((left + 12)) "$y" "${TALLY_GREEN[@]}" 2; do
    n=$((n + 1))
    left=$((left + 25))
  done
  REASON=""
  echo "$n"
}

# answer_gains_a_green_square ANSWER NAME: the answer typed where the keyboard is, with no window
# focused by hand, adds a green square to the tally.
answer_gains_a_green_square() {
  local before after
  shoot "$2-before"
  before=$(green_tally_squares)
  x xdotool type --delay 80 "$1" >/dev/null 2>&1
  shoot_settled "$2" 10 || return 1
  after=$(green_tally_squares)
  if [ "$after" -ne $((before + 1)) ]; then
    REASON="$before green tally squares before \"$1\" was typed, $after after"
    return 1
  fi
}

right_answer_turns_tally_green() {
  local y
  y=$(($(tally_y) + 12))
  x xdotool type --delay 80 20 >/dev/null 2>&1
  shoot_settled tasks-answered 10 || return 1
  near 37 "$y" "${TALLY_GREEN[@]}" 2 || { REASON="tally: $REASON"; return 1; }
}

is_task_list() { [ "$WIN_X" -eq "$LIST_X" ] && [ "$WIN_Y" -eq "$LIST_Y" ] && is_small_window; }

right_click_opens_the_list() {
  printf "$TASK_2" >"$PROGRAM_DIR/Figure/Perimetri/Fig_002.txt" || { REASON="cannot write task 2"; return 1; }
  x xdotool mousemove "$LIST_X" "$LIST_Y" click 3 >/dev/null 2>&1
  if ! find_window is_task_list 5; then
    REASON="no task list window with its corner at the pointer ($LIST_X, $LIST_Y)"
    return 1
  fi
  LIST_W=$WIN_W
  LIST_H=$WIN_H
  # It takes the keys though no window manager hands them over.
  local focused
  focused=$(x xdotool getwindowfocus 2>/dev/null)
  if [ "$focused" != "$FOUND_WINDOW" ]; then
    REASON="the keyboard focus is on window $focused, not on the list ($FOUND_WINDOW)"
    return 1
  fi
}

# Two entries: each half of the list, inside the window's 3-pixel frame.
double_click_loads_another_task() {
  local entry=$(((LIST_H - 6) / 2)) y
  y=$((LIST_Y + 3 + entry + entry / 2))
  x xdotool mousemove $((LIST_X + LIST_W / 2)) "$y" click --repeat 2 --delay 80 1 >/dev/null 2>&1
  shoot_settled tasks-second 15 || return 1
  near 362 142 "${BLUE_9[@]}" 2 || { REASON="rod of 9: $REASON"; return 1; }
  near 362 167 "${BLUE_9[@]}" 2 || { REASON="second rod of 9: $REASON"; return 1; }
  if near 162 142 "${YELLOW[@]}" 10; then
    REASON="the first task's rod of 5 is still on the sheet"
    return 1
  fi
  if find_window is_task_list 1; then
    REASON="the task list is still open after the load"
    return 1
  fi
  # The keyboard is back in the answer box; the tally of the activity stays.
  x xdotool type --delay 80 22 >/dev/null 2>&1
  shoot_settled tasks-second-answered 10 || return 1
  near 62 $(($(tally_y) + 12)) "${TALLY_GREEN[@]}" 2 || { REASON="second tally square: $REASON"; return 1; }
}

smoke_tasks() {
  check "Aree perimetri e ...: the task of the folder shows its rods, outlines and answer frame" \
    tasks_tab_shows_the_task &&
    check "a right typed answer turns the tally green" right_answer_turns_tally_green &&
    check "a right click on the sheet opens the task list at the pointer" right_click_opens_the_list &&
    check "a double click in the list loads the other task, which takes its answer" double_click_loads_another_task &&
    check "print panel in the tasks: the worksheet button below the print button" worksheet_button_in_the_tasks
}
