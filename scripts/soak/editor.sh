# shellcheck shell=bash
# The task editor, as a teacher uses it in a hurry: one action is a short session in the tasks tab.
# The editor is turned on as its smoke test does (Ctrl and M held while the rod box's Edit button is
# let go; now and then without them, which only brings the refusal), then a few steps drawn at
# random: the new-task button, rods dragged in, text typed into the lines, the sheet's right click
# and an item of the editor's menu, a line's handle and its own menu, a save with Enter or Ctrl+S,
# the task list's rename, delete and load. Every save message and the solution question are
# answered at once, Yes or No at random: saves happen, into the run's own task folder. The session
# may end by leaving the editor. Needs tasks.sh (the task list), rod_box.sh (box_drag_rod),
# main_window.sh (TABS) and print_panel.sh (panel_toggle).

# In box pixels, as the smoke test measures them: the Edit and new-task buttons' middles, and a
# pixel of the Edit button's face that is darker while the editor is on.
EDIT_BUTTON=(266 38) NEW_BUTTON=(266 62) EDIT_FACE=(256 48)
EDIT_DOWN=(220 221 221)
# The lines' designed places on the screen: a point in the first line and its handle, a point in
# the solution line and its handle. Loaded tasks move them; a click that misses is input too.
FIRST_LINE=(150 417) FIRST_HANDLE=(545 417) SOLUTION_LINE=(262 467) SOLUTION_HANDLE=(320 467)
# Texts a teacher types, a few with letters outside ASCII, and names given in the list: some
# refused (empty, a path, dots), some taken by another task.
WORDS=("Quanto misura il perimetro?" "Calcola l'area" "perché" "lato" "12" "cm" "quadretti" "È giusto?" "  ")
NAMES=("Rettangolo" "Fig_001" "a/b" ".." "" "Quadrato 2" "très" "Fig_002.txt" "x")

# The editor's own messages: whatever message is open after a save is answered at once, the
# solution question with Yes (Alt+S) or No (Esc) at random, the others with Enter or Esc.
answer_editor_messages() {
  local id name
  for _ in 1 2 3; do
    sleep 0.4
    for id in $(program_windows); do
      name=$(x xdotool getwindowname "$id" 2>/dev/null)
      case $name in Form1 | Box | *" Help") continue ;; esac
      window_geometry "$id"
      [ "$WIN_W" -gt 200 ] && [ "$WIN_H" -gt 40 ] || continue
      is_task_list_window && continue
      echo "\"$name\" ${WIN_W}x${WIN_H} after $LAST_ACTION" >>"$WORK/messages"
      case $((RANDOM % 3)) in
        0) x xdotool windowfocus --sync "$id" key alt+s >/dev/null 2>&1 ;;
        1) x xdotool windowfocus --sync "$id" key Return >/dev/null 2>&1 ;;
        *) x xdotool windowfocus --sync "$id" key Escape >/dev/null 2>&1 ;;
      esac
      MESSAGES=$((MESSAGES + 1))
    done
  done
}

# Non-zero unless the rod box shows the Edit button down.
editor_is_on() {
  find_box && [ "$BOX_W" -lt "$BOX_OPEN_W" ] || return 1
  shoot soak-editor
  near $((BOX_X + EDIT_FACE[0])) $((BOX_Y + EDIT_FACE[1])) "${EDIT_DOWN[@]}" 2
}

# The tasks tab, a type of task, the box shown with its print panel closed, the editor on.
editor_enter() {
  x xdotool keydown ctrl+alt+shift mousemove "${TABS[3]}" 18 click 1 keyup ctrl+alt+shift >/dev/null 2>&1
  sleep 0.3
  [ $((RANDOM % 3)) -eq 0 ] && tasks_type_click
  find_box || main_box_toggle
  find_box || return 1
  [ "$BOX_W" -eq "$BOX_OPEN_W" ] && panel_toggle
  editor_is_on && return 0
  find_box || return 1
  if [ $((RANDOM % 8)) -eq 0 ]; then
    # Without the keys: the refusal, which answer_messages answers.
    x xdotool mousemove $((BOX_X + EDIT_BUTTON[0])) $((BOX_Y + EDIT_BUTTON[1])) click 1 >/dev/null 2>&1
    soak_step editor_refused
    return 1
  fi
  x xdotool keydown ctrl+m >/dev/null 2>&1
  sleep 0.2
  x xdotool mousemove $((BOX_X + EDIT_BUTTON[0])) $((BOX_Y + EDIT_BUTTON[1])) click 1 >/dev/null 2>&1
  sleep 0.2
  x xdotool keyup ctrl+m >/dev/null 2>&1
  sleep 0.5
  editor_is_on || return 1
  soak_step editor_entered
}

editor_new_task() {
  find_box || return 0
  x xdotool mousemove $((BOX_X + NEW_BUTTON[0])) $((BOX_Y + NEW_BUTTON[1])) click 1 >/dev/null 2>&1
  sleep 0.3
  soak_step editor_new_task
}

# A line clicked (one of its designed places, or anywhere) and a text typed into it, now and then
# after erasing some of it.
editor_type() {
  case $((RANDOM % 3)) in
    0) PX=${FIRST_LINE[0]} PY=${FIRST_LINE[1]} ;;
    1) PX=${SOLUTION_LINE[0]} PY=${SOLUTION_LINE[1]} ;;
    *) sheet_point ;;
  esac
  x xdotool mousemove "$PX" "$PY" click 1 >/dev/null 2>&1
  sleep 0.1
  [ $((RANDOM % 3)) -eq 0 ] && x xdotool key --repeat "$(random 1 8)" BackSpace >/dev/null 2>&1
  if [ $((RANDOM % 2)) -eq 0 ]; then
    x xdotool type --delay 30 "$(random 1 99)" >/dev/null 2>&1
  else
    x xdotool type --delay 30 "${WORDS[RANDOM % ${#WORDS[@]}]}" >/dev/null 2>&1
  fi
  soak_step editor_type
}

# Enter in a line (clicked first) or Ctrl+S wherever the keyboard is, and the messages answered.
editor_save() {
  if [ $((RANDOM % 2)) -eq 0 ]; then
    if [ $((RANDOM % 2)) -eq 0 ]; then
      x xdotool mousemove "${SOLUTION_LINE[@]}" click 1 >/dev/null 2>&1
    else
      x xdotool mousemove "${FIRST_LINE[@]}" click 1 >/dev/null 2>&1
    fi
    sleep 0.1
    x xdotool key Return >/dev/null 2>&1
  else
    x xdotool key ctrl+s >/dev/null 2>&1
  fi
  answer_editor_messages
  soak_step editor_save
}

# Non-zero unless a window of the program other than the main window, the box and the guide is
# shown: a popup, a message or the list. Esc is only ever sent then; in the main window it would end
# the program.
popup_shown() {
  local id name
  for id in $(program_windows); do
    name=$(x xdotool getwindowname "$id" 2>/dev/null)
    case $name in Form1 | Box | *" Help") continue ;; esac
    window_geometry "$id"
    [ "$WIN_W" -gt 50 ] && [ "$WIN_H" -gt 30 ] && return 0
  done
  return 1
}

# pick_in_menu: the popup just opened gets a few Downs and Enter, or Esc now and then. A click that
# opened no popup (it fell on a rod or a line) gets nothing.
pick_in_menu() {
  sleep 0.3
  popup_shown || return 0
  if [ $((RANDOM % 8)) -eq 0 ]; then
    x xdotool key Escape >/dev/null 2>&1
    return
  fi
  x xdotool key --repeat "$1" --delay 40 Down key Return >/dev/null 2>&1
  sleep 0.3
}

# The sheet's right click and one of the menu's items: "Edit..." (which leaves the editor) seldom,
# "Linea testo", "Nuovo...", "Lista" more often; the list, when it opens, is used.
editor_menu() {
  sheet_point
  x xdotool mousemove "$PX" "$PY" click 3 >/dev/null 2>&1
  local item pick=$((RANDOM % 10))
  if [ "$pick" -lt 1 ]; then item=1; elif [ "$pick" -lt 4 ]; then item=2; elif [ "$pick" -lt 6 ]; then item=3; else item=4; fi
  pick_in_menu "$item"
  soak_step "editor_menu_item_$item"
  [ "$item" -eq 4 ] && editor_list
}

# A line's handle pressed with the right button: its menu, "Elimina" or "Altra linea".
editor_line_menu() {
  if [ $((RANDOM % 2)) -eq 0 ]; then
    x xdotool mousemove "${FIRST_HANDLE[@]}" click 3 >/dev/null 2>&1
  else
    x xdotool mousemove "${SOLUTION_HANDLE[@]}" click 3 >/dev/null 2>&1
  fi
  pick_in_menu "$(random 1 2)"
  soak_step editor_line_menu
}

# The task list in the editor: an entry renamed (the right button on it, a name typed, Enter or
# Esc, or Up and Down through the entries), deleted (selected, then Delete), loaded (a double
# click), or the list closed with a click on the strip.
editor_list() {
  find_task_list || return 0
  local ex=$((WIN_X + 20 + RANDOM % 100)) ey=$((WIN_Y + 5 + RANDOM % (WIN_H - 8)))
  case $((RANDOM % 5)) in
    0 | 1)
      x xdotool mousemove "$ex" "$ey" click 3 >/dev/null 2>&1
      sleep 0.3
      x xdotool type --delay 40 "${NAMES[RANDOM % ${#NAMES[@]}]}" >/dev/null 2>&1
      case $((RANDOM % 4)) in
        # Only while the list has the keyboard: the rename box or the list takes it.
        0) [ "$(x xdotool getwindowfocus 2>/dev/null)" = "$LIST_ID" ] && x xdotool key Escape >/dev/null 2>&1 ;;
        1) x xdotool key Up key Down key Return >/dev/null 2>&1 ;;
        *) x xdotool key Return >/dev/null 2>&1 ;;
      esac
      soak_step editor_list_rename
      ;;
    2)
      x xdotool mousemove "$ex" "$ey" click 1 sleep 0.1 key Delete >/dev/null 2>&1
      soak_step editor_list_delete
      ;;
    3)
      x xdotool mousemove "$ex" "$ey" click --repeat 2 --delay 80 1 >/dev/null 2>&1
      soak_step editor_list_load
      ;;
    *)
      x xdotool mousemove "${STRIP_SPOT[@]}" click 1 >/dev/null 2>&1
      ;;
  esac
  sleep 0.4
  find_task_list && x xdotool mousemove "${STRIP_SPOT[@]}" click 1 >/dev/null 2>&1
  sleep 0.1
}

# The Edit button let go without keys: the editor ends, and the task comes back as last saved.
editor_leave() {
  find_box || return 0
  x xdotool mousemove $((BOX_X + EDIT_BUTTON[0])) $((BOX_Y + EDIT_BUTTON[1])) click 1 >/dev/null 2>&1
  sleep 0.3
  soak_step editor_left
}

# One session: in, three to ten steps, and out one time in three.
editor_session() {
  editor_enter || return 0
  local steps n
  for ((steps = $(random 3 10); steps > 0; steps--)); do
    check_alive || return 0
    n=$((RANDOM % 20))
    if [ "$n" -lt 5 ]; then
      box_drag_rod
      soak_step editor_rod_in
    elif [ "$n" -lt 9 ]; then editor_type
    elif [ "$n" -lt 12 ]; then editor_save
    elif [ "$n" -lt 16 ]; then editor_menu
    elif [ "$n" -lt 18 ]; then editor_line_menu
    else editor_new_task
    fi
    answer_messages
  done
  [ $((RANDOM % 3)) -eq 0 ] && editor_leave
  return 0
}

soak_action 6 editor_session
