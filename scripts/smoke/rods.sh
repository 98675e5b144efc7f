# shellcheck shell=bash
# Rods: taken from the rod box, turned on the sheet, thrown into the bin. Leaves the sheet empty.

# Rod 3 (light green, 3 squares) taken from the rod box and dropped so that its corner falls near
# the sheet's grid corner (200, 400): it must lie there, snapped, 75 x 25 px.
rod_dragged_from_box_lands_on_sheet() {
  if ! find_window is_rod_box 5; then
    REASON="no rod box window is shown"
    return 1
  fi
  local box_x=$WIN_X box_y=$WIN_Y box_w=$WIN_W box_h=$WIN_H
  if ! find_colour 0 255 0 "$box_x" "$box_y" "$box_w" "$box_h"; then
    REASON="no light green rod in the rod box at ${box_w}x${box_h}+${box_x}+${box_y}"
    return 1
  fi
  # 3 px right of and below the exact corner: snapping to the nearest corner must take it back.
  local target_x=200 target_y=$((SHEET_TOP + 400))
  drag $((FOUND_X0 + 10)) $((FOUND_Y0 + 10)) $((target_x + 3 + 10)) $((target_y + 3 + 10)) rod-carried
  CARRIED_SHOT=$SHOT
  shoot_settled rod-dropped 10 || return 1
  if ! find_colour 0 255 0 $((target_x - 40)) $((target_y - 40)) 160 110; then
    REASON="no light green rod on the sheet near ($target_x, $target_y)"
    return 1
  fi
  local width=$((FOUND_X1 - FOUND_X0 + 1)) height=$((FOUND_Y1 - FOUND_Y0 + 1))
  if [ $((FOUND_X0 - target_x)) -gt 2 ] || [ "$FOUND_X0" -lt "$target_x" ] ||
    [ $((FOUND_Y0 - target_y)) -gt 2 ] || [ "$FOUND_Y0" -lt "$target_y" ]; then
    REASON="the rod's colour starts at ($FOUND_X0, $FOUND_Y0), not at the grid corner ($target_x, $target_y)"
    return 1
  fi
  if [ "$width" -lt 71 ] || [ "$width" -gt 75 ] || [ "$height" -lt 21 ] || [ "$height" -gt 25 ]; then
    REASON="the rod's colour covers ${width}x${height} px, not a 75 x 25 rod"
    return 1
  fi
}

# While it was carried (the screenshot taken just before the drop above), the pointer held the rod's
# outline, 75 x 25 px, and the sheet's grid showed through it: no compositor runs on Xvfb, so a
# drag picture with a transparent inside would show as an opaque bar.
carried_rod_shows_its_outline() {
  SHOT=$CARRIED_SHOT
  local target_x=200 target_y=$((30 + 400))
  if ! find_colour 48 48 48 $((target_x - 40)) $((target_y - 40)) 160 110; then
    REASON="no dark outline near the pointer while the rod was carried"
    return 1
  fi
  local width=$((FOUND_X1 - FOUND_X0 + 1)) height=$((FOUND_Y1 - FOUND_Y0 + 1))
  if [ "$width" -ne 75 ] || [ "$height" -ne 25 ]; then
    REASON="the outline covers ${width}x${height} px, not 75 x 25"
    return 1
  fi
  if ! find_colour "${GRID[@]}" $((FOUND_X0 + 3)) $((FOUND_Y0 + 3)) 69 19; then
    REASON="no grid line shows inside the outline: the carried rod hides the sheet"
    return 1
  fi
}

# The rod dropped above, clicked with the right button, turns in place: 25 x 75 px.
rod_turns_with_right_button() {
  local target_x=200 target_y=$((30 + 400))
  x xdotool mousemove $((target_x + 10)) $((target_y + 10)) click 3 >/dev/null 2>&1
  shoot_settled rod-turned 10 || return 1
  if ! find_colour 0 255 0 $((target_x - 40)) $((target_y - 40)) 160 160; then
    REASON="no light green rod near ($target_x, $target_y) after the right click"
    return 1
  fi
  local width=$((FOUND_X1 - FOUND_X0 + 1)) height=$((FOUND_Y1 - FOUND_Y0 + 1))
  if [ "$width" -lt 21 ] || [ "$width" -gt 25 ] || [ "$height" -lt 71 ] || [ "$height" -gt 75 ]; then
    REASON="after the right click the rod covers ${width}x${height} px, not 25 x 75"
    return 1
  fi
}

# Dragged onto the bin in the bottom-right corner, the rod is gone from the sheet.
rod_thrown_into_bin() {
  local target_x=200 target_y=$((30 + 400))
  drag $((target_x + 10)) $((target_y + 10)) $((SCREEN_W - 16)) $((SCREEN_H - 16))
  shoot_settled rod-binned 10 || return 1
  # Left of the rod box, which keeps its own light green rod.
  if find_colour 0 255 0 0 "$SHEET_TOP" $((SCREEN_W - 330)) $((SCREEN_H - 30)); then
    REASON="a light green rod is still on the screen at ($FOUND_X0, $FOUND_Y0)"
    return 1
  fi
}


smoke_rods() {
  check "a rod dragged from the rod box lands on the sheet, snapped to the grid" \
    rod_dragged_from_box_lands_on_sheet &&
    check "the carried rod shows as its outline, the grid showing through" carried_rod_shows_its_outline &&
    check "the rod turns with the right button" rod_turns_with_right_button &&
    check "the rod dragged onto the bin is thrown away" rod_thrown_into_bin
}
