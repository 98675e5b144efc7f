# shellcheck shell=bash
# The main window on the whole screen: its strip, the sheet's gradient and grid.

main_window_covers_screen() {
  if find_window is_full_screen 20; then
    return 0
  fi
  if process_ended "$PROG_PID"; then
    REASON="the program ended before showing a window (log: $WORK/program-${SCREEN_W}x${SCREEN_H}.log)"
  else
    REASON="no visible window of ${SCREEN_W}x${SCREEN_H} at 0,0 within 20 s"
  fi
  return 1
}

screen_settles() { shoot_settled full-screen 15; }

# steady_column X lighter|darker Y...: going down column X through the rows Y of the last
# screenshot, the pixels only grow lighter (or only darker), never the other way.
steady_column() {
  local x=$1 way=$2 y previous="" value
  shift 2
  for y in "$@"; do
    value=$(brightness "$x" "$y")
    if [ -n "$previous" ] && { { [ "$way" = lighter ] && [ "$value" -lt "$previous" ]; } ||
      { [ "$way" = darker ] && [ "$value" -gt "$previous" ]; }; }; then
      REASON="it does not grow $way going down at y = $y"
      return 1
    fi
    previous=$value
  done
}

# Between the tabs and the buttons on the right, x = 700 is strip from y = 0 to the sheet at y = 30.
strip_is_vertical_gradient() {
  near 700 0 "${TOP_GREY[@]}" 4 || return 1
  near 700 29 "${LIGHT[@]}" 4 || return 1
  steady_column 700 lighter 0 7 14 21 29 || { REASON="the strip: $REASON"; return 1; }
  # shellcheck disable=SC2046 # the three channels as three arguments
  near 1023 10 $(rgb 700 10) 2 || { REASON="the strip is not level across the window: $REASON"; return 1; }
}

# Sheet from y = 30: gradient from &HFFFFFE to &HDDDDDC down to the bottom edge of the screen.
sheet_reaches_corner_with_gradient() {
  near 1023 767 "${TOP_GREY[@]}" 4 || { REASON="bottom-right corner: $REASON"; return 1; }
  near 612 31 "${LIGHT[@]}" 4 || return 1
  near 612 767 "${TOP_GREY[@]}" 4 || return 1
  steady_column 612 darker 31 200 400 600 767 || { REASON="the sheet: $REASON"; return 1; }
}

# Grid lines every 25 px from the sheet's corner (0, 30), away from the prompt and the bin.
sheet_has_grid() {
  local x y
  for x in 100 200 325 450 600; do near "$x" 412 "${GRID[@]}" 3 || return 1; done
  for y in 330 405 530 680; do near 212 "$y" "${GRID[@]}" 3 || return 1; done
  # between the lines: the sheet's light gradient, not a grey fill
  for y in 318 412 543 667; do
    if near 212 "$y" "${GRID[@]}" 12; then
      REASON="pixel (212, $y) between grid lines is grid grey"
      return 1
    fi
  done
  REASON=""
}

smoke_screen() {
  check "strip above the sheet: vertical gradient &HDDDDDC to &HFFFFFE" strip_is_vertical_gradient
  check "sheet from y = 30 to the bottom corner: gradient &HFFFFFE to &HDDDDDC" sheet_reaches_corner_with_gradient
  check "sheet grid lines &HC0C0C0 every 25 px" sheet_has_grid
}
