# shellcheck shell=bash
# The rod box's print panel: opened with its button, a count typed, closed again. Leaves the box
# closed where the panel moved it. Needs is_rod_box from rods.sh.

# The panel's toggle and the count boxes, in the box's client pixels.
readonly PANEL_TOGGLE=(266 14) COUNT_X=290 COUNT_W=45 COUNT_TOP=4 ROD_PITCH=24
readonly BOX_CLOSED_W=282 BOX_OPEN_W=338
# The worksheet button below the print button (left, top, width, height), shown only in the tasks
# activity; its picture has pure yellow rods.
readonly WORKSHEET_BUTTON=(255 153 24 24) WORKSHEET_YELLOW=(255 255 0)

# worksheet_button_shows: some pure yellow of its picture in the last screenshot, at its place.
worksheet_button_shows() {
  find_colour "${WORKSHEET_YELLOW[@]}" $((BOX_X + WORKSHEET_BUTTON[0])) $((BOX_Y + WORKSHEET_BUTTON[1])) \
    "${WORKSHEET_BUTTON[2]}" "${WORKSHEET_BUTTON[3]}"
}

is_box_of_width() { is_rod_box && [ "$WIN_W" -eq "$BOX_WANTED_W" ]; }

# find_rod_box WIDTH: waits for the rod box at that width; sets BOX_X BOX_Y.
find_rod_box() {
  BOX_WANTED_W=$1
  if ! find_window is_box_of_width 5; then
    find_window is_rod_box 1
    REASON="no rod box $1 px wide (the box is ${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y)"
    return 1
  fi
  BOX_X=$WIN_X BOX_Y=$WIN_Y
}

click_panel_toggle() {
  x xdotool mousemove $((BOX_X + PANEL_TOGGLE[0])) $((BOX_Y + PANEL_TOGGLE[1])) click 1 >/dev/null 2>&1
}

# count_box_crop I NAME: the inside of count box I (its text, without the edge and the arrows)
# cut from the last screenshot into NAME.png; prints its path.
count_box_crop() {
  local out="$WORK/$2.png"
  convert "$SHOT" -crop "26x13+$((BOX_X + COUNT_X + 3))+$((BOX_Y + COUNT_TOP + ROD_PITCH * $1 + 4))" +repage "$out"
  echo "$out"
}

same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

# The box, placed 25 px from the screen's right edge, is too near it for the wider panel: it
# widens and moves left until its right edge is 9 px inside the screen; a white count box stands
# beside every rod.
panel_opens_beside_the_rods() {
  find_rod_box "$BOX_CLOSED_W" || return 1
  click_panel_toggle
  find_rod_box "$BOX_OPEN_W" || return 1
  if [ $((BOX_X + BOX_OPEN_W)) -ne $((SCREEN_W - 9)) ]; then
    REASON="the open box spans $BOX_X .. $((BOX_X + BOX_OPEN_W - 1)), not up to 9 px inside the screen's edge"
    return 1
  fi
  shoot_settled panel-open 10 || return 1
  local i
  for i in 0 1 2 3 4 5 6 7 8 9; do
    near $((BOX_X + COUNT_X + 25)) $((BOX_Y + COUNT_TOP + ROD_PITCH * i + 10)) 255 255 255 0 ||
      { REASON="count box $((i + 1)): $REASON"; return 1; }
  done
  if worksheet_button_shows; then
    REASON="the worksheet button shows in free building"
    return 1
  fi
}

# The first count box has the keyboard with its "0" selected: "3" replaces it and Tab selects the
# second box's "0". So the first box differs from the untouched third, the second (selected) one
# too, while the third and the fourth look alike.
count_typed_into_first_box() {
  press_key 3
  press_key Tab
  sleep 0.3
  shoot panel-typed
  local first second third fourth
  first=$(count_box_crop 0 count-1)
  second=$(count_box_crop 1 count-2)
  third=$(count_box_crop 2 count-3)
  fourth=$(count_box_crop 3 count-4)
  if ! same_picture "$third" "$fourth"; then
    REASON="count boxes 3 and 4 should both show 0 and differ"
    return 1
  fi
  if same_picture "$second" "$third"; then
    REASON="Tab did not select the second count box"
    return 1
  fi
  if same_picture "$first" "$third"; then
    REASON="count box 1 still looks like the untouched ones after typing 3"
    return 1
  fi
}

# The toggle again: the box narrows where it stands and the count boxes are gone.
panel_closes_again() {
  local open_x=$BOX_X
  click_panel_toggle
  find_rod_box "$BOX_CLOSED_W" || return 1
  if [ "$BOX_X" -ne "$open_x" ]; then
    REASON="the box moved from x = $open_x to $BOX_X while closing"
    return 1
  fi
  shoot_settled panel-closed 10 || return 1
}

smoke_print_panel() {
  check "print panel: the box widens within the screen, a count box beside every rod" panel_opens_beside_the_rods &&
    check "print panel: a count typed into the first count box" count_typed_into_first_box &&
    check "print panel: its button closes the panel, the box narrows in place" panel_closes_again
}

# In the tasks activity the open panel has the worksheet button below the print button; the panel
# closes again.
worksheet_button_in_the_tasks() {
  find_rod_box "$BOX_CLOSED_W" || return 1
  click_panel_toggle
  find_rod_box "$BOX_OPEN_W" || return 1
  shoot_settled panel-tasks 10 || return 1
  if ! worksheet_button_shows; then
    REASON="no worksheet button below the print button"
    return 1
  fi
  panel_closes_again
}
