# shellcheck shell=bash
# A screen narrower than 800 pixels: only the message box, then the program ends.

message_box_appears() {
  if find_window is_small_window 20; then
    MESSAGE_BOX=$FOUND_WINDOW
    return 0
  fi
  REASON="no small window appeared within 20 s"
  process_ended "$PROG_PID" && REASON="the program ended without showing a message box"
  return 1
}

message_box_title() {
  local title
  title=$(x xdotool getwindowname "$MESSAGE_BOX" 2>/dev/null)
  [ "$title" = "Bastelli" ] || { REASON="title is \"$title\""; return 1; }
}

# The box is painted, and the screen around it stays the bare (black) root window.
only_message_box_shown() {
  local id
  for id in $(program_windows); do
    window_geometry "$id"
    if [ "$WIN_W" -ge "$SCREEN_W" ] || [ "$WIN_H" -ge "$SCREEN_H" ]; then
      REASON="window $id of ${WIN_W}x${WIN_H} is shown"
      return 1
    fi
  done
  window_geometry "$MESSAGE_BOX"
  shoot narrow-screen
  local cx=$((WIN_X + WIN_W / 2)) cy=$((WIN_Y + WIN_H / 2))
  if [ "$(brightness $cx $cy)" -lt 300 ]; then
    REASON="the message box's middle ($cx, $cy) is dark: not painted"
    return 1
  fi
  if ! near 2 2 0 0 0 0 || ! near $((SCREEN_W - 3)) $((SCREEN_H - 3)) 0 0 0 0; then
    REASON="outside the box: $REASON"
    return 1
  fi
}

return_closes_box_and_program() {
  key_ends_program "$MESSAGE_BOX" Return || return 1
  if [ "$EXIT_STATUS" -eq 0 ]; then
    REASON="exit status 0; the program must end with an error status"
    return 1
  fi
}

smoke_narrow_screen() {
  check "the message box carries the title \"Bastelli\"" message_box_title
  check "only the message box is shown, painted" only_message_box_shown
  check "Return closes the box and the program ends with an error status" return_closes_box_and_program
}
