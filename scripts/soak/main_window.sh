# shellcheck shell=bash
# The main window: its tabs and its "Box" toggle, the keys a child types, and the sheet's presses,
# drags and gestures. "Chiudi", Esc and Alt+F4 end the program by design: never used here.

# The tabs at the top left, by their middle: "Costruisci", "Quadrati 1", "Quadrati 2", and
# "Aree perimetri e ...".
TABS=(46 139 238 366)
# The squares exercises' square, in screen pixels: rods let go there are judged.
SQUARE=(50 105 300 355)
# Where rods were last let go on the sheet: a press there takes a rod.
RODS_SEEN=()

remember_rod() {
  RODS_SEEN+=("$1 $2")
  [ "${#RODS_SEEN[@]}" -gt 12 ] && RODS_SEEN=("${RODS_SEEN[@]:1}")
}

# A target for a rod: a third of the time inside the square, else anywhere on the sheet.
rod_target() {
  if [ $((RANDOM % 3)) -eq 0 ]; then
    PX=$(random "${SQUARE[0]}" "${SQUARE[2]}")
    PY=$(random "${SQUARE[1]}" "${SQUARE[3]}")
  else
    sheet_point
  fi
}

# A tab, now and then with the teacher's chord held to lift the lock.
main_tab_click() {
  local tab=${TABS[RANDOM % ${#TABS[@]}]}
  if [ $((RANDOM % 4)) -eq 0 ]; then
    x xdotool keydown ctrl+alt+shift mousemove "$tab" 18 click 1 keyup ctrl+alt+shift >/dev/null 2>&1
  else
    x xdotool mousemove "$tab" 18 click 1 >/dev/null 2>&1
  fi
  sleep 0.1
}

# "Box" shows or hides the rod box.
main_box_toggle() {
  x xdotool mousemove $((SCREEN_W - 130)) 18 click 1 >/dev/null 2>&1
  sleep 0.1
}

# One to three digits, as an answer is typed.
main_type_digits() {
  local digits="" n
  for ((n = $(random 1 3); n > 0; n--)); do digits+=$((RANDOM % 10)); done
  x xdotool type --delay 60 "$digits" >/dev/null 2>&1
}

main_enter() { x xdotool key Return >/dev/null 2>&1; }

# The keys a teacher holds: the ruler's chords, the lock's chord; each pressed and let go.
main_chord_keys() {
  draw_chord
  [ -n "$CHORD" ] || CHORD=ctrl
  x xdotool keydown "$CHORD" >/dev/null 2>&1
  sleep 0.$(random 1 5)
  x xdotool keyup "$CHORD" >/dev/null 2>&1
}

# A press and drag on the sheet with any button and chord: rods moved, turned, thrown away, the
# ruler counting, free movement toggled. Half the time it starts on a rod let go earlier.
main_sheet_drag() {
  local x1 y1 button=$((RANDOM % 3 + 1))
  if [ "${#RODS_SEEN[@]}" -gt 0 ] && [ $((RANDOM % 2)) -eq 0 ]; then
    read -r x1 y1 <<<"${RODS_SEEN[RANDOM % ${#RODS_SEEN[@]}]}"
  else
    sheet_point
    x1=$PX y1=$PY
  fi
  rod_target
  draw_chord
  hold_chord
  press_drag "$button" "$x1" "$y1" "$PX" "$PY" "$(random 1 10)"
  release_chord
  [ "$button" -eq 1 ] && remember_rod "$PX" "$PY"
  sleep 0.1
}

# A click on the sheet: the middle button with Shift or Ctrl scatters the rods; with no chord it
# throws a rod away, the right one turns it.
main_sheet_click() {
  local button=$((RANDOM % 3 + 1))
  if [ "${#RODS_SEEN[@]}" -gt 0 ] && [ $((RANDOM % 2)) -eq 0 ]; then
    read -r PX PY <<<"${RODS_SEEN[RANDOM % ${#RODS_SEEN[@]}]}"
  else
    sheet_point
  fi
  draw_chord
  [ "$button" -eq 2 ] && [ $((RANDOM % 2)) -eq 0 ] && CHORD=$([ $((RANDOM % 2)) -eq 0 ] && echo shift || echo ctrl)
  x xdotool mousemove "$PX" "$PY" >/dev/null 2>&1
  hold_chord
  x xdotool click "$button" >/dev/null 2>&1
  release_chord
  sleep 0.1
}

soak_action 6 main_tab_click
soak_action 1 main_box_toggle
soak_action 6 main_type_digits
soak_action 4 main_enter
soak_action 2 main_chord_keys
soak_action 8 main_sheet_drag
soak_action 5 main_sheet_click
