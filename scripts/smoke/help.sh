# shellcheck shell=bash
# The guide and the credits: F1 in "Quadrati 1", Esc, then the help button's menu and "About".
# Leaves "Quadrati 1" unsolved with the keyboard in its answer box.

# The guide's headings are blue (#0000c0), the title as well but larger and longer.
readonly HEADING_BLUE=(0 0 192)
readonly GUIDE_W=633 GUIDE_H=467 ABOUT_W=366 ABOUT_H=235
# "Quadrati 1:" measured 81 px wide here; "Funzionamento programma:" 209 px.
readonly HEADING_MIN_W=65 HEADING_MAX_W=110

# The guide's outer size is its designed one: a window manager's frame takes its share of it.
is_guide() {
  [ "$WIN_W" -le "$GUIDE_W" ] && [ "$WIN_W" -ge $((GUIDE_W - 12)) ] &&
    [ "$WIN_H" -le "$GUIDE_H" ] && [ "$WIN_H" -ge $((GUIDE_H - 40)) ]
}
is_about() { [ "$WIN_W" -eq "$ABOUT_W" ] && [ "$WIN_H" -eq "$ABOUT_H" ]; }

# A small popup whose top left is at the pointer (POINTER_X, POINTER_Y), or moved left just enough
# to stay on the screen.
is_menu_at_pointer() {
  [ "$WIN_Y" -ge "$POINTER_Y" ] && [ "$WIN_Y" -le $((POINTER_Y + 3)) ] && [ "$WIN_H" -lt 100 ] &&
    { { [ "$WIN_X" -ge "$POINTER_X" ] && [ "$WIN_X" -le $((POINTER_X + 3)) ]; } ||
      { [ "$WIN_X" -lt "$POINTER_X" ] && [ $((WIN_X + WIN_W)) -eq "$SCREEN_W" ]; }; }
}

# window_shown PREDICATE: one of the program's visible windows is accepted now.
window_shown() {
  local id
  for id in $(program_windows); do
    window_geometry "$id"
    "$1" && return 0
  done
  return 1
}

# F1 where "Quadrati 1" runs: the guide opens in the middle of the screen with a blue heading as
# wide as "Quadrati 1:" on its first line (the title is half as wide again, the other headings of
# another width, the start of the text no heading at all).
f1_opens_guide_at_activity() {
  press_key F1
  if ! find_window is_guide 10; then
    REASON="no ${GUIDE_W}x${GUIDE_H} help window after F1"
    return 1
  fi
  local gx=$WIN_X gy=$WIN_Y
  if [ "$gx" -ne $(((SCREEN_W - GUIDE_W) / 2)) ] || [ "$gy" -ne $(((SCREEN_H - GUIDE_H) / 2)) ]; then
    REASON="the help window stands at ($gx, $gy), not in the middle of the screen"
    return 1
  fi
  shoot_settled guide-quadrati-1 10 || return 1
  if ! find_colour "${HEADING_BLUE[@]}" "$gx" "$gy" $((GUIDE_W - 20)) 30; then
    REASON="no blue heading on the first line of the guide"
    return 1
  fi
  local width=$((FOUND_X1 - FOUND_X0 + 1))
  if [ "$width" -lt "$HEADING_MIN_W" ] || [ "$width" -gt "$HEADING_MAX_W" ]; then
    REASON="the first line's heading is $width px wide, not the $HEADING_MIN_W .. $HEADING_MAX_W of \"Quadrati 1:\""
    return 1
  fi
}

# guide_closed_with_esc LEFT: with the guide open over the unsolved "Quadrati 1", digits typed go to
# the guide; Esc closes it and leaves the program running; zeros typed next, with no window
# focused by hand, reach the answer box and add the red tally square at LEFT.
guide_closed_with_esc() {
  if ! window_shown is_guide; then
    press_key F1
    find_window is_guide 10 || { REASON="no help window after F1"; return 1; }
  fi
  x xdotool type --delay 50 7 >/dev/null 2>&1
  press_key Escape
  local tenth
  for tenth in $(seq 20); do
    window_shown is_guide || break
    sleep 0.1
  done
  if window_shown is_guide; then
    REASON="the guide is still open 2 s after Esc"
    return 1
  fi
  if process_ended "$PROG_PID"; then
    REASON="Esc in the guide ended the program"
    return 1
  fi
  wrong_answer_marks_tally "$1" guide-closed
}

# The help button (left of "Chiudi") pops its menu up at the pointer; its second item, "About",
# opens the credits in the middle of the screen; Enter presses their OK and they close.
help_menu_opens_about_and_enter_closes_it() {
  local hx=$((SCREEN_W - 5 - 62 - 5 - 15)) hy=18
  POINTER_X=$hx POINTER_Y=$hy
  x xdotool mousemove "$hx" "$hy" click 1 >/dev/null 2>&1
  if ! find_window is_menu_at_pointer 5; then
    REASON="no menu popped up at the pointer ($hx, $hy)"
    return 1
  fi
  local mx=$WIN_X my=$WIN_Y mw=$WIN_W mh=$WIN_H
  shoot_settled help-menu 5 || return 1
  # Two items: "About" is the lower half.
  x xdotool mousemove $((mx + mw / 2)) $((my + mh * 3 / 4)) click 1 >/dev/null 2>&1
  if ! find_window is_about 10; then
    REASON="no ${ABOUT_W}x${ABOUT_H} about window after choosing the menu's second item"
    return 1
  fi
  # Centred by its frame: without a window manager, the frame is the window.
  if [ -z "$WM" ] && { [ "$WIN_X" -ne $(((SCREEN_W - ABOUT_W) / 2)) ] || [ "$WIN_Y" -ne $(((SCREEN_H - ABOUT_H) / 2)) ]; }; then
    REASON="the about window stands at ($WIN_X, $WIN_Y), not in the middle of the screen"
    return 1
  fi
  shoot_settled about 5 || return 1
  press_key Return
  local deadline=$((SECONDS + 5))
  while window_shown is_about; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      REASON="the about window is still open 5 s after Enter"
      return 1
    fi
    sleep 0.1
  done
}

smoke_help() {
  check "F1 in \"Quadrati 1\" opens the guide with \"Quadrati 1:\" at the top" f1_opens_guide_at_activity &&
    check "Esc closes the guide, the keyboard goes back to the answer box" guide_closed_with_esc 75
  check "the help button's menu opens the about window, Enter closes it" help_menu_opens_about_and_enter_closes_it
}
