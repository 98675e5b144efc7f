# shellcheck shell=bash
# The class record as a classroom meets it: a class list in the task folder, the program asks
# "Chi sei?", a child picks a name with the keys, answers a square wrong and then right, and solves
# a task; that computer's file of the child then holds the header and those three lines; the
# teacher then opens the editor and its "Risultati..." and the view reads them.
# Needs TASK_1 and prepare_tasks from tasks.sh, and click_edit_with_its_keys and
# is_editor_menu from editor.sh.

readonly GRID_GREY=(192 192 192)

# prepare_class PROGRAM_DIR: the task of tasks.sh and a class of three.
# The folder of an earlier session on this screen is cleared: only task 1 is there.
# The class is the one the teacher wrote in the editor's session (class_written), when it ran.
prepare_class() {
  rm -rf "$1/Figure" && prepare_tasks "$1" || return 1
  if [ -f "$WORK/Classe.txt" ]; then
    cp "$WORK/Classe.txt" "$1/Figure/Classe.txt"
  else
    printf 'Anna\r\nBruno\r\nCarla\r\n' >"$1/Figure/Classe.txt"
  fi
}

# The editor's menu by a right click on the sheet, and its item UPS places up from its end chosen
# with the keys.
editor_menu_item() {
  local ups
  click_at 700 520 3
  if ! find_window is_editor_menu 5; then
    REASON="no editor menu after a right click on the sheet"
    return 1
  fi
  for ((ups = 0; ups < $1; ups++)); do press_key Up; done
  press_key Return
}

is_class_window() { is_small_window && [ "$(x xdotool getwindowname "$id" 2>/dev/null)" = Classe ]; }

# With the editor on, "Classe..." (three items up from the menu's end): three names typed, each
# added by Enter, and Ctrl+S saves them as Classe.txt; kept for the class record's session.
class_written() {
  editor_menu_item 3 || return 1
  if ! find_window is_class_window 5; then
    REASON="no \"Classe\" window after the menu's item"
    return 1
  fi
  focus "$FOUND_WINDOW"
  local name
  for name in Anna Bruno Carla; do
    x xdotool type --delay 40 "$name" >/dev/null 2>&1
    press_key Return
  done
  press_key ctrl+s
  local file deadline=$((SECONDS + 5))
  file="$PROGRAM_DIR/Figure/Classe.txt"
  until [ -f "$file" ]; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      REASON="no Classe.txt after Ctrl+S in the class window"
      return 1
    fi
    sleep 0.1
  done
  if [ "$(tr -d '\r' <"$file" | tr '\n' ' ')" != "Anna Bruno Carla " ]; then
    REASON="Classe.txt holds: $(tr '\r\n' '  ' <"$file")"
    return 1
  fi
  cp "$file" "$WORK/Classe.txt"
}

# The sheet's grid shows in its lower right quarter (the panel, when up, hides it).
grid_shows() {
  shoot "$1"
  find_colour "${GRID_GREY[@]}" $((SCREEN_W / 2)) $((SCREEN_H / 2 + 60)) $((SCREEN_W / 2 - 40)) 100
}

panel_asks_who() {
  shoot_settled who 15 || return 1
  if grid_shows who-panel; then
    REASON="the sheet's grid shows: no panel over it"
    return 1
  fi
}

# Right, then Enter: the second name. The panel goes; Enter sets up no new exercise.
child_picks_a_name_with_the_keys() {
  press_key Right
  press_key Return
  sleep 0.5
  shoot_settled who-chosen 10 || return 1
  grid_shows who-gone || { REASON="the panel is still over the sheet"; return 1; }
}

record_file() {
  ls "$PROGRAM_DIR"/Figure/Risultati/Bruno/*.csv 2>/dev/null | head -1
}

# A wrong answer in Quadrati 1 (zeros), then the right one: the square's number is the exercise
# the record names for the wrong answer.
square_wrong_then_right() {
  x xdotool mousemove 140 18 click 1 >/dev/null 2>&1
  shoot_settled record-squares 15 || return 1
  local tries file n=""
  for tries in 1 2 3; do
    x xdotool type --delay 50 0 >/dev/null 2>&1
    sleep 0.5
    file=$(record_file)
    [ -n "$file" ] && n=$(tail -n 1 "$file" | cut -d';' -f3) && [ -n "$n" ] && break
  done
  if [ -z "$n" ]; then
    REASON="no record line after a wrong answer (folder: $(ls -R "$PROGRAM_DIR/Figure/Risultati" 2>&1 | tr '\n' ' '))"
    return 1
  fi
  x xdotool type --delay 80 $((n * n)) >/dev/null 2>&1
  sleep 0.5
  shoot_settled record-squares-right 15
}

task_solved() {
  x xdotool mousemove 366 18 click 1 >/dev/null 2>&1
  shoot_settled record-task 15 || return 1
  x xdotool type --delay 80 20 >/dev/null 2>&1
  sleep 0.5
  shoot_settled record-task-answered 10
}

file_holds_header_and_three_lines() {
  local file
  file=$(record_file)
  if [ -z "$file" ]; then
    REASON="no file under Risultati/Bruno"
    return 1
  fi
  local lines outcomes
  lines=$(wc -l <"$file")
  outcomes=$(tail -n +2 "$file" | cut -d';' -f2,5 | tr -d '\r' | tr '\n' ' ')
  if [ "$lines" -ne 4 ] || ! head -c 3 "$file" | cmp -s - <(printf '\xef\xbb\xbf') ||
    [ "$outcomes" != "Quadrati 1;sbagliato Quadrati 1;giusto Compiti;giusto " ]; then
    REASON="$lines lines, outcomes \"$outcomes\": $(tr '\r\n' '  ' <"$file")"
    return 1
  fi
  local mode
  mode=$(stat -c %a "$PROGRAM_DIR/Figure/Risultati")
  [ "$mode" = 770 ] || { REASON="Risultati has mode $mode"; return 1; }
}

# The view opens at its designed size (900 x 520), titled "Risultati".
is_results_window() {
  [ "$WIN_W" -ge 850 ] && [ "$WIN_W" -le 950 ] && [ "$WIN_H" -ge 480 ] && [ "$WIN_H" -le 560 ] &&
    [ "$(x xdotool getwindowname "$id" 2>/dev/null)" = Risultati ]
}

# Ctrl and M held while the Edit button is clicked, a right click on the sheet, then "Risultati...",
# the item above "Lista", chosen with the keys: the view opens with the child's row.
teacher_opens_the_results() {
  click_edit_with_its_keys || return 1
  shoot_settled results-editor 10 || return 1
  editor_menu_item 2 || return 1
  if ! find_window is_results_window 5; then
    REASON="no \"Risultati\" window of about 900 x 520 after the menu's item"
    return 1
  fi
  shoot_settled results-view 10 || return 1
  # The child's row: its name's black text in the table's first row, below the two-line header.
  find_colour 0 0 0 $((WIN_X + 4)) $((WIN_Y + 40)) 120 60 || { REASON="no row in the table: $REASON"; return 1; }
  press_key Escape
}

smoke_class_record() {
  local where=${WM:+" under $WM"}
  check "class list$where: the program asks \"Chi sei?\" over the sheet" panel_asks_who &&
    check "class list$where: a child picks a name with the arrows and Enter" child_picks_a_name_with_the_keys &&
    check "class list$where: a square answered wrong, then right" square_wrong_then_right &&
    check "class list$where: a task solved" task_solved &&
    check "class list$where: the child's file holds the header and those three lines" file_holds_header_and_three_lines &&
    check "class list$where: the teacher's \"Risultati...\" shows the child's row" teacher_opens_the_results
}
