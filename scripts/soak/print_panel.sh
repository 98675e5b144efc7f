# shellcheck shell=bash
# The rod box's print panel: its toggle, the count boxes beside the rods and the gap box typed into
# or stepped with their arrows, the print button and, in the tasks, the worksheet button. Every
# print confirmation is answered No (answer_messages answers message boxes with Esc, their No):
# nothing is ever printed.

# In box pixels, as the smoke test measures them: the toggle, the count boxes' column and pitch, the
# gap box, the print and worksheet buttons.
PANEL_TOGGLE=(266 14)
COUNT_X=290 COUNT_W=45 COUNT_TOP=4 ROD_PITCH=24
GAP_BOX=(237 76 45 21)
PRINT_BUTTON=(267 135)
WORKSHEET_BUTTON=(267 165)
BOX_OPEN_W=338

panel_toggle() {
  find_box || return 0
  x xdotool mousemove $((BOX_X + PANEL_TOGGLE[0])) $((BOX_Y + PANEL_TOGGLE[1])) click 1 >/dev/null 2>&1
  sleep 0.2
}

# The panel open, opened with its toggle if it is not: non-zero when the box is hidden.
panel_open() {
  find_box || return 1
  [ "$BOX_W" -eq "$BOX_OPEN_W" ] && return 0
  panel_toggle
  find_box && [ "$BOX_W" -eq "$BOX_OPEN_W" ]
}

# A count box (or the gap box) clicked and a number typed, or its arrows clicked.
panel_counts() {
  panel_open || return 0
  local x y w
  if [ $((RANDOM % 4)) -eq 0 ]; then
    x=$((BOX_X + GAP_BOX[0])) y=$((BOX_Y + GAP_BOX[1])) w=${GAP_BOX[2]}
  else
    x=$((BOX_X + COUNT_X)) y=$((BOX_Y + COUNT_TOP + ROD_PITCH * (RANDOM % 10))) w=$COUNT_W
  fi
  if [ $((RANDOM % 2)) -eq 0 ]; then
    # The arrows stand at the box's right end, up over down.
    x xdotool mousemove $((x + w - 5)) $((y + 5 + RANDOM % 2 * 10)) click --repeat "$(random 1 4)" --delay 60 1 \
      >/dev/null 2>&1
  else
    x xdotool mousemove $((x + 10)) $((y + 10)) click 1 type --delay 60 "$(random 0 120)" >/dev/null 2>&1
    [ $((RANDOM % 2)) -eq 0 ] && x xdotool key Tab >/dev/null 2>&1
  fi
  sleep 0.1
}

# The print button, or the worksheet button (shown in the tasks only); the confirmation that
# follows is answered No.
panel_print() {
  panel_open || return 0
  local button=("${PRINT_BUTTON[@]}")
  [ $((RANDOM % 2)) -eq 0 ] && button=("${WORKSHEET_BUTTON[@]}")
  x xdotool mousemove $((BOX_X + button[0])) $((BOX_Y + button[1])) click 1 >/dev/null 2>&1
  sleep 0.5
}

soak_action 2 panel_toggle
soak_action 3 panel_counts
soak_action 1 panel_print
