# shellcheck shell=bash
# The tasks tab's own input: its four type buttons, and the task list opened with a right click on
# the sheet, a task picked from it or the list closed by a click elsewhere. Outside the tasks the
# type buttons are hidden and the right click turns or leaves rods: that is input as well.

# The type buttons' middles, beside the tasks tab.
TYPE_BUTTONS=(467 501 535 569)
# The task list: its width (the list and its frame) tells it from a message box.
LIST_W=166
# A bare spot on the strip above the sheet, right of the type buttons: a click there closes the list.
STRIP_SPOT=(620 18)

is_task_list_window() { [ "$WIN_W" -eq "$LIST_W" ] && [ "$WIN_H" -gt 10 ]; }

# Sets LIST_ID and WIN_X WIN_Y WIN_W WIN_H to the task list when it is open.
find_task_list() {
  local id name
  for id in $(program_windows); do
    name=$(x xdotool getwindowname "$id" 2>/dev/null)
    case $name in Form1 | Box) continue ;; esac
    window_geometry "$id"
    if is_task_list_window; then
      LIST_ID=$id
      return 0
    fi
  done
  return 1
}

tasks_type_click() {
  x xdotool mousemove "${TYPE_BUTTONS[RANDOM % 4]}" 18 click 1 >/dev/null 2>&1
  sleep 0.1
}

# A right click on the sheet; if the list opens, a task is loaded (a double click, or a click and
# Enter) or the list is closed by a click on the strip.
tasks_list() {
  sheet_point
  x xdotool mousemove "$PX" "$PY" click 3 >/dev/null 2>&1
  sleep 0.3
  find_task_list || return 0
  # One entry is about 17 px high; a point past the last one selects nothing.
  local ex=$((WIN_X + 20 + RANDOM % 100)) ey=$((WIN_Y + 5 + RANDOM % (WIN_H - 8)))
  case $((RANDOM % 3)) in
    0) x xdotool mousemove "$ex" "$ey" click --repeat 2 --delay 80 1 >/dev/null 2>&1 ;;
    1) x xdotool mousemove "$ex" "$ey" click 1 sleep 0.1 key Return >/dev/null 2>&1 ;;
    *) x xdotool mousemove "${STRIP_SPOT[@]}" click 1 >/dev/null 2>&1 ;;
  esac
  sleep 0.3
  # Whatever is still open goes as a click elsewhere takes it.
  find_task_list && x xdotool mousemove "${STRIP_SPOT[@]}" click 1 >/dev/null 2>&1
  sleep 0.1
}

soak_action 2 tasks_type_click
soak_action 2 tasks_list
