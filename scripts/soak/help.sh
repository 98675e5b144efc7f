# shellcheck shell=bash
# The help: the help button's menu (the guide, the credits), F1 in the main window and in the rod
# box. The guide is closed again as a window manager's close button would; the credits are modal
# and answer_messages closes them.

HERE_SOAK=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Closes every guide that is open.
close_guides() {
  local id
  for id in $(x xdotool search --all --onlyvisible --pid "$PROG_PID" --name ' Help$' 2>/dev/null); do
    DISPLAY=$XVFB_DISPLAY timeout 10 python3 "$HERE_SOAK/close_window.py" "$id" >/dev/null 2>&1
    GUIDES_CLOSED=$((GUIDES_CLOSED + 1))
  done
}
GUIDES_CLOSED=0

# The help button, left of "Chiudi": its menu, then "Help" (upper half) or "About" (lower half),
# or the menu left by a click on the strip.
help_menu() {
  local hx=$((SCREEN_W - 5 - 62 - 5 - 15)) id
  x xdotool mousemove "$hx" 18 click 1 >/dev/null 2>&1
  sleep 0.3
  for id in $(program_windows); do
    window_geometry "$id"
    [ "$WIN_H" -lt 100 ] && [ "$WIN_Y" -ge 18 ] && [ "$WIN_Y" -le 21 ] || continue
    case $((RANDOM % 3)) in
      0) x xdotool mousemove $((WIN_X + WIN_W / 2)) $((WIN_Y + WIN_H / 4)) click 1 >/dev/null 2>&1 ;;
      1) x xdotool mousemove $((WIN_X + WIN_W / 2)) $((WIN_Y + WIN_H * 3 / 4)) click 1 >/dev/null 2>&1 ;;
      *) x xdotool mousemove 620 18 click 1 >/dev/null 2>&1 ;;
    esac
    break
  done
  sleep 0.5
  close_guides
}

# F1 where the keyboard is: the guide at the activity's heading, or at the box's instructions.
help_f1() {
  x xdotool key F1 >/dev/null 2>&1
  sleep 0.5
  close_guides
}

soak_action 1 help_menu
soak_action 1 help_f1
