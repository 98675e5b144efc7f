# shellcheck shell=bash
# The task editor, as a teacher uses it after the tasks area: the editor opened with Ctrl+M held
# while the rod box's Edit button is clicked, a new task built of two rods of 5 with its text and
# its solution, saved with Enter and confirmed, renamed in the task list, the editor left, and the
# task answered at once as the keys come, and shown to the child from the list as built and answered. Leaves that task on the sheet, solved. Needs
# find_rod_box from print_panel.sh, the tasks' colours, list place and tally_y from tasks.sh and
# window_shown from help.sh.

# The editor's buttons in the box's client pixels: their middles, and a pixel of their face
# beside the picture.
readonly EDIT_BUTTON=(266 38) EDIT_FACE=(256 48) NEW_BUTTON=(266 62)
readonly PEACH=(255 224 192) EDIT_DOWN=(220 221 221)
readonly NEW_TASK_TEXT='Quanto misura il perimetro?'
NEW_TASK_FILE=""

task_folder() { echo "$PROGRAM_DIR/Figure/Perimetri"; }

click_at() { x xdotool mousemove "$1" "$2" click "${3:-1}" >/dev/null 2>&1; }

# Ctrl and M held on the keyboard while the box's Edit button is clicked, then both let go.
click_edit_with_its_keys() {
  find_rod_box "$BOX_CLOSED_W" || return 1
  EDIT_BOX_X=$BOX_X EDIT_BOX_Y=$BOX_Y
  x xdotool keydown ctrl+m >/dev/null 2>&1
  sleep 0.2
  click_at $((BOX_X + EDIT_BUTTON[0])) $((BOX_Y + EDIT_BUTTON[1]))
  sleep 0.2
  x xdotool keyup ctrl+m >/dev/null 2>&1
}

# The editor's keys and button: the task on the sheet turns into editable lines (the peach
# solution line at its place) and the button stays down.
editor_opens_with_its_keys() {
  click_edit_with_its_keys || return 1
  shoot_settled editor-open 10 || return 1
  near $((BOX_X + EDIT_FACE[0])) $((BOX_Y + EDIT_FACE[1])) "${EDIT_DOWN[@]}" 2 || { REASON="Edit button: $REASON"; return 1; }
  # The solution line, right of the answer "22" typed in it.
  near 292 467 "${PEACH[@]}" 2 || { REASON="solution line: $REASON"; return 1; }
  # The new-task button shows below, white.
  near $((BOX_X + NEW_BUTTON[0] - 10)) $((BOX_Y + NEW_BUTTON[1] + 9)) "${LIGHT[@]}" 2 ||
    { REASON="new-task button: $REASON"; return 1; }
}

# drag_box_rod R G B X Y: the box's rod of that colour dragged with the left button so that its
# corner falls near the sheet's grid corner (X, Y).
drag_box_rod() {
  if ! find_colour "$1" "$2" "$3" "$EDIT_BOX_X" "$EDIT_BOX_Y" "$BOX_CLOSED_W" 246; then
    REASON="no rod of colour $1,$2,$3 in the rod box"
    return 1
  fi
  drag $((FOUND_X0 + 10)) $((FOUND_Y0 + 10)) $(($4 + 13)) $((30 + $5 + 13))
}

# TEXT typed (DELAY ms a key) into the sheet's line under X, Y after a click there, until the line
# shows it: on a busy machine the first keys may come before the click has moved the keyboard, so
# the click is tried again, the line's text selected so the typing replaces it.
type_into_line() {
  local x=$1 y=$2 delay=$3 text=$4 tries
  for tries in 1 2 3; do
    click_at "$x" "$y"
    sleep 0.2
    [ "$tries" -gt 1 ] && press_key ctrl+a
    x xdotool type --delay "$delay" "$text" >/dev/null 2>&1
    shoot_settled "line-typed-$tries" 5 || return 1
    find_colour 0 0 0 $((x - 95)) $((y - 8)) 150 16 && return 0
  done
  REASON="no text in the line at ($x, $y) after three tries"
  return 1
}

# The new-task button empties the sheet; two rods of 5 come from the box, one under the other;
# the first line and the solution line are typed into; Enter saves; the confirmation is answered.
new_task_built_and_saved() {
  click_at $((EDIT_BOX_X + NEW_BUTTON[0])) $((EDIT_BOX_Y + NEW_BUTTON[1]))
  shoot_settled editor-new 10 || return 1
  if near 362 142 "${BLUE_9[@]}" 10; then
    REASON="the old task's rods are still on the sheet"
    return 1
  fi
  drag_box_rod "${YELLOW[@]}" 100 100 || return 1
  drag_box_rod "${YELLOW[@]}" 100 125 || return 1
  # The first line starts at (50, 375) on the sheet, the solution line at (250, 425).
  type_into_line 150 417 40 "$NEW_TASK_TEXT" || return 1
  type_into_line 262 467 80 14 || return 1
  shoot_settled editor-typed 10 || return 1
  near 162 142 "${YELLOW[@]}" 2 || { REASON="first rod: $REASON"; return 1; }
  near 162 167 "${YELLOW[@]}" 2 || { REASON="second rod: $REASON"; return 1; }
  press_key Return
  if ! find_window is_message_box 5; then
    REASON="no confirmation after Enter in the solution line"
    return 1
  fi
  shoot_settled editor-saved 5 || return 1
  press_key Return
  local deadline=$((SECONDS + 5))
  while window_shown is_message_box; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      REASON="the confirmation is still open 5 s after Enter"
      return 1
    fi
    sleep 0.1
  done
}

is_message_box() { is_small_window && [ "$WIN_X" -ne "$EDIT_BOX_X" ] && [ "$WIN_W" -gt 200 ]; }

# The first free name of the folder, written whole: CR LF lines, the two rods, the text line at
# the place the format gives for the sheet's letter height, the solution.
new_file_holds_the_task() {
  NEW_TASK_FILE="$(task_folder)/Fig_003.txt"
  if [ ! -f "$NEW_TASK_FILE" ]; then
    REASON="no Fig_003.txt in $(task_folder): $(ls "$(task_folder)" | tr '\n' ' ')"
    return 1
  fi
  local lines crs
  lines=$(wc -l <"$NEW_TASK_FILE")
  crs=$(tr -cd '\r' <"$NEW_TASK_FILE" | wc -c)
  if [ "$lines" -ne 6 ] || [ "$crs" -ne 6 ]; then
    REASON="$lines lines and $crs CRs in $NEW_TASK_FILE, not 6 CR LF lines"
    return 1
  fi
  local pattern
  pattern=$'^\\[BASTELLI\\]\n1=4,4,5,1\n2=4,5,5,1\n\\[CONSEGNA\\]\nInfo1=50\\|3[5-9][0-9]\\|500\\|Quanto misura il perimetro\\?\nSolve=250\\|450\\|75\\|14$'
  if ! [[ "$(tr -d '\r' <"$NEW_TASK_FILE")" =~ $pattern ]]; then
    REASON="unexpected records in $NEW_TASK_FILE: $(tr -d '\r' <"$NEW_TASK_FILE" | tr '\n' ' ')"
    return 1
  fi
}

is_editor_menu() { is_small_window && [ "$WIN_X" -ne "$EDIT_BOX_X" ] && [ "$WIN_H" -lt 200 ] && [ "$WIN_W" -lt 250 ]; }
# The list opens with its corner where the pointer chose "Lista".
is_list_window() { [ "$WIN_X" -eq "$LISTA_X" ] && [ "$WIN_Y" -eq "$LISTA_Y" ] && is_small_window; }

# A right click on the sheet opens the editor's menu; its last item, "Lista", the task list; the
# right button on the new task's entry opens the rename box with its name; a new name and Enter
# rename the file.
task_renamed_in_the_list() {
  # Clear of the rod box, low enough that the list it opens leaves the sheet free below.
  click_at 700 520 3
  if ! find_window is_editor_menu 5; then
    REASON="no editor menu after a right click on the sheet"
    return 1
  fi
  local mx=$WIN_X my=$WIN_Y mw=$WIN_W mh=$WIN_H
  shoot_settled editor-menu 5 || return 1
  LISTA_X=$((mx + mw / 3)) LISTA_Y=$((my + mh - 10))
  click_at "$LISTA_X" "$LISTA_Y"
  if ! find_window is_list_window 5; then
    REASON="no task list at ($LISTA_X, $LISTA_Y) after \"Lista\""
    return 1
  fi
  local lx=$WIN_X ly=$WIN_Y lw=$WIN_W lh=$WIN_H
  local entry=$(((lh - 6) / 3))
  click_at $((lx + lw / 2)) $((ly + 3 + entry * 2 + entry / 2)) 3
  sleep 0.3
  x xdotool type --delay 60 Rettangolo >/dev/null 2>&1
  press_key Return
  local deadline=$((SECONDS + 5))
  until [ -f "$(task_folder)/Rettangolo.txt" ]; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      REASON="no Rettangolo.txt after the rename: $(ls "$(task_folder)" | tr '\n' ' ')"
      return 1
    fi
    sleep 0.1
  done
  if [ -e "$NEW_TASK_FILE" ]; then
    REASON="Fig_003.txt is still there beside Rettangolo.txt"
    return 1
  fi
  shoot_settled editor-renamed 5 || return 1
  # A click on the sheet closes the list.
  click_at 600 650
  deadline=$((SECONDS + 5))
  while window_shown is_list_window; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      REASON="the list is still open after a click on the sheet"
      return 1
    fi
    sleep 0.1
  done
}

# The Edit button clicked again without keys: it comes up, the lines go.
editor_left() {
  click_at $((EDIT_BOX_X + EDIT_BUTTON[0])) $((EDIT_BOX_Y + EDIT_BUTTON[1]))
  shoot_settled editor-left 10 || return 1
  near $((EDIT_BOX_X + EDIT_FACE[0])) $((EDIT_BOX_Y + EDIT_FACE[1])) "${LIGHT[@]}" 2 ||
    { REASON="Edit button: $REASON"; return 1; }
  if near 292 467 "${PEACH[@]}" 10; then
    REASON="the solution line is still on the sheet"
    return 1
  fi
}

# Right after the editor is left, with no click anywhere, the child's digits reach the answer box
# of the task now on the sheet (the one just saved) and are judged.
answer_typed_after_the_editor() {
  answer_gains_a_green_square 14 editor-left-answered
}

# The renamed task from the list, as the child sees it: the rods drawn, the text typed, the answer
# framed; a right answer adds the third green square of the activity.
child_sees_the_task_as_built() {
  x xdotool mousemove "$LIST_X" "$LIST_Y" click 3 >/dev/null 2>&1
  if ! find_window is_task_list 5; then
    REASON="no task list at ($LIST_X, $LIST_Y)"
    return 1
  fi
  local entry=$(((WIN_H - 6) / 3))
  x xdotool mousemove $((LIST_X + WIN_W / 2)) $((LIST_Y + 3 + entry * 2 + entry / 2)) \
    click --repeat 2 --delay 80 1 >/dev/null 2>&1
  shoot_settled editor-child 15 || return 1
  near 162 142 "${YELLOW[@]}" 2 || { REASON="first rod: $REASON"; return 1; }
  near 162 167 "${YELLOW[@]}" 2 || { REASON="second rod: $REASON"; return 1; }
  near 100 142 0 0 0 2 || { REASON="outline: $REASON"; return 1; }
  near 250 467 "${FRAME_BLUE[@]}" 2 || { REASON="answer frame: $REASON"; return 1; }
  local darkest
  darkest=$(convert "$SHOT" -crop 250x25+50+395 +repage -colorspace gray -format '%[fx:int(255*minima)]' info: 2>/dev/null)
  if [ -z "$darkest" ] || [ "$darkest" -gt 150 ]; then
    REASON="no typed text on the first line's place (darkest grey ${darkest:-unknown})"
    return 1
  fi
  answer_gains_a_green_square 14 editor-child-answered
}

smoke_editor() {
  check "Ctrl+M held while clicking the Edit button opens the editor on the task" editor_opens_with_its_keys &&
    check "a new task of two rods from the box, its text and solution typed, saved with Enter and confirmed" \
      new_task_built_and_saved &&
    check "the new task is Fig_003.txt with its rods, text line and solution" new_file_holds_the_task &&
    check "the editor's menu opens the list, where the task is renamed in place" task_renamed_in_the_list &&
    check "the teacher writes a class of three names in \"Classe...\"" class_written &&
    check "the Edit button closes the editor" editor_left &&
    check "after the editor, typed digits are judged without a click" answer_typed_after_the_editor &&
    check "the child sees the renamed task as built, and answers it" child_sees_the_task_as_built
}
