# shellcheck shell=bash
# The rod box: rods carried to the sheet with either button, and the box moved by its background.

# A rod of the box pressed with the left (lying) or right (standing) button and carried to the
# sheet, a third of the time into the squares exercises' square.
box_drag_rod() {
  find_box || return 0
  local i=$((RANDOM % 10)) button=$((RANDOM % 2 == 0 ? 1 : 3)) x1 y1
  x1=$((BOX_X + 29 + RANDOM % (25 * (i + 1))))
  y1=$((BOX_Y + 2 + 24 * i + 3 + RANDOM % 19))
  rod_target
  press_drag "$button" "$x1" "$y1" "$PX" "$PY" "$(random 3 12)"
  remember_rod "$PX" "$PY"
  sleep 0.1
}

# The box dragged by its background, right of the shortest rod, anywhere, even off the screen.
box_move() {
  find_box || return 0
  press_drag 1 $((BOX_X + 150)) $((BOX_Y + 8)) $(random -200 $((SCREEN_W + 200))) $(random -200 $((SCREEN_H + 200))) "$(random 2 8)"
  sleep 0.1
}

soak_action 12 box_drag_rod
soak_action 1 box_move
