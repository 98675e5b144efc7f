# shellcheck shell=bash
# At the interactive whiteboard (BASTELLI_LAVAGNA=1): a pen has one button, the left one; holding it
# still stands in for the right one. A hold on the box's rod 3 then a drag brings a vertical rod, a
# hold on it turns it, a hold on the bare sheet of the tasks tab opens the list, two quick taps on
# its first name load that task, and in the editor a hold opens the menu. At a PC the same hold with
# the mouse turns nothing.
# Needs prepare_tasks and is_task_list's LIST_X/LIST_Y from tasks.sh, click_edit_with_its_keys and
# is_editor_menu from editor.sh, find_rod_box and BOX_CLOSED_W from print_panel.sh.

readonly ROD_3_GREEN=(0 255 0) ROD_2_RED=(255 0 0)
# A task first in the list's order: one red rod of 2 at column 8, row 8.
readonly TASK_FIRST='[BASTELLI]\r\n1=8,8,2,1\r\n[CONSEGNA]\r\nInfo1=50|373|500|Quanto misura il perimetro del bastello rosso?\r\nSolve=250|450|75|6\r\n'

# prepare_board PROGRAM_DIR: only tasks 1 and 2 in the folder, whatever an earlier session on this
# screen left there, so the sheet is bare where the test holds; two, so the list is a window.
prepare_board() {
  rm -rf "$1/Figure" && prepare_tasks "$1" && printf "$TASK_2" >"$1/Figure/Perimetri/Fig_002.txt"
}

# hold X Y [X2 Y2]: the left button pressed at the point and held still for a second; with a
# second point, then moved there in steps; then let go.
hold() {
  x xdotool mousemove "$1" "$2" >/dev/null 2>&1
  sleep 0.2
  x xdotool mousedown 1 >/dev/null 2>&1
  sleep 1.0
  if [ $# -ge 4 ]; then
    local i
    for i in 1 2 3 4 5 6 7 8; do
      x xdotool mousemove $(($1 + ($3 - $1) * i / 8)) $(($2 + ($4 - $2) * i / 8)) >/dev/null 2>&1
      sleep 0.05
    done
    sleep 0.2
  fi
  x xdotool mouseup 1 >/dev/null 2>&1
}

# rod_3_size NAME: the light green rod on the sheet near (200, 400) in a screenshot of that name;
# sets ROD_W ROD_H.
rod_3_size() {
  shoot_settled "$1" 10 || return 1
  if ! find_colour "${ROD_3_GREEN[@]}" 160 $((SHEET_TOP + 360)) 160 160; then
    REASON="no light green rod on the sheet near (200, 400)"
    return 1
  fi
  ROD_W=$((FOUND_X1 - FOUND_X0 + 1)) ROD_H=$((FOUND_Y1 - FOUND_Y0 + 1))
}

is_between() { [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]; }

held_box_rod_comes_vertical() {
  find_rod_box "$BOX_CLOSED_W" || return 1
  if ! find_colour "${ROD_3_GREEN[@]}" "$BOX_X" "$BOX_Y" "$BOX_CLOSED_W" 246; then
    REASON="no light green rod in the rod box"
    return 1
  fi
  hold $((FOUND_X0 + 40)) $((FOUND_Y0 + 10)) 212 $((SHEET_TOP + 440))
  rod_3_size board-vertical || return 1
  if ! is_between "$ROD_W" 21 25 || ! is_between "$ROD_H" 71 75; then
    REASON="the rod covers ${ROD_W}x${ROD_H} px, not a vertical rod of 3 (25 x 75)"
    return 1
  fi
  ROD_X=$FOUND_X0 ROD_Y=$FOUND_Y0
}

held_sheet_rod_turns() {
  hold $((ROD_X + 10)) $((ROD_Y + 30))
  rod_3_size board-turned || return 1
  if ! is_between "$ROD_W" 71 75 || ! is_between "$ROD_H" 21 25; then
    REASON="after the hold the rod covers ${ROD_W}x${ROD_H} px, not 75 x 25"
    return 1
  fi
}

# At a PC: a rod of 3 dragged from the box, held with the mouse, stays as it lies; then it goes
# into the bin.
mouse_hold_turns_nothing_at_a_pc() {
  find_rod_box "$BOX_CLOSED_W" || return 1
  find_colour "${ROD_3_GREEN[@]}" "$BOX_X" "$BOX_Y" "$BOX_CLOSED_W" 246 || { REASON="no rod 3 in the box"; return 1; }
  drag $((FOUND_X0 + 10)) $((FOUND_Y0 + 10)) 212 $((SHEET_TOP + 412))
  rod_3_size pc-dropped || return 1
  local rod_x=$FOUND_X0 rod_y=$FOUND_Y0
  hold $((rod_x + 30)) $((rod_y + 10))
  rod_3_size pc-held || return 1
  if ! is_between "$ROD_W" 71 75 || ! is_between "$ROD_H" 21 25; then
    REASON="a mouse's hold turned the rod to ${ROD_W}x${ROD_H} px at a PC"
    return 1
  fi
  drag $((rod_x + 10)) $((rod_y + 10)) $((SCREEN_W - 16)) $((SCREEN_H - 16))
}

held_tasks_sheet_opens_the_list() {
  x xdotool mousemove 366 18 click 1 >/dev/null 2>&1
  shoot_settled board-tasks 15 || return 1
  hold "$LIST_X" "$LIST_Y"
  if ! find_window is_task_list 5; then
    REASON="no task list window with its corner where the pen was held ($LIST_X, $LIST_Y)"
    return 1
  fi
  # A tap elsewhere closes it.
  click_at 900 650
  find_window is_task_list 1 && { REASON="the list stays after a tap elsewhere"; return 1; }
  return 0
}

# The task on the sheet solved (task 1's rod of 5 is yellow; task 2's answer is 22), a task added
# whose name comes first, the list opened by a hold, then two quick clicks on the first name: that
# task is on the sheet and the list has gone.
double_tap_in_the_list_loads_the_task() {
  shoot board-before-list
  # No tap in the answer box first: the tap on the sheet that closed the list left the keys to it.
  if near 162 142 "${YELLOW[@]}" 2; then
    x xdotool type --delay 80 20 >/dev/null 2>&1
  else
    x xdotool type --delay 80 22 >/dev/null 2>&1
  fi
  shoot_settled board-solved 10 || return 1
  printf "$TASK_FIRST" >"$PROGRAM_DIR/Figure/Perimetri/A_primo.txt" || { REASON="cannot write the task"; return 1; }
  hold "$LIST_X" "$LIST_Y"
  if ! find_window is_task_list 5; then
    REASON="no task list window after a hold on the sheet"
    return 1
  fi
  # The first entry, one sheet square high at the whiteboard.
  x xdotool mousemove $((LIST_X + 40)) $((LIST_Y + 3 + 12)) click --repeat 2 --delay 120 1 >/dev/null 2>&1
  shoot_settled board-double-tap 10 || return 1
  if find_window is_task_list 1; then
    REASON="the list is still open after two quick clicks on its first name"
    return 1
  fi
  near 225 $((SHEET_TOP + 212)) "${ROD_2_RED[@]}" 2 || { REASON="no red rod of the first task: $REASON"; return 1; }
}

held_editor_sheet_opens_the_menu() {
  click_edit_with_its_keys || return 1
  shoot_settled board-editor 10 || return 1
  hold 700 520
  if ! find_window is_editor_menu 5; then
    REASON="no editor menu after a hold on the sheet"
    return 1
  fi
  press_key Escape
}

smoke_whiteboard() {
  check "at the whiteboard${1:+ under $1}: a held box rod dragged to the sheet lies vertical" \
    held_box_rod_comes_vertical &&
    check "at the whiteboard${1:+ under $1}: a hold on the sheet's rod turns it" held_sheet_rod_turns
  check "at the whiteboard${1:+ under $1}: a hold on the bare sheet of the tasks opens the list there" \
    held_tasks_sheet_opens_the_list &&
    check "at the whiteboard${1:+ under $1}: two quick clicks on the list's first name load that task" \
      double_tap_in_the_list_loads_the_task &&
    check "at the whiteboard${1:+ under $1}: in the editor a hold opens its menu" held_editor_sheet_opens_the_menu
}
