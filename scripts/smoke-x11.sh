#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Real-display smoke test: the program on a private Xvfb, driven with xdotool, checked pixel by
# pixel in screenshots taken with ImageMagick.
#   usage: scripts/smoke-x11.sh <path to the bastelli binary>
# Skipped (exit 0) when Xvfb is not installed. Screenshots are kept, and their folder printed,
# when a check fails.
#
# The checks live by area in scripts/smoke/, one file an area, on the helpers of
# scripts/smoke/common.sh. Adding an area: a file that defines its checks and a function
# smoke_<area> running them, sourced and called below in the order the program meets them.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=smoke-display.sh
. "$here/smoke-display.sh"

if [ $# -ne 1 ]; then
  echo "usage: $0 <path to the bastelli binary>" >&2
  exit 2
fi
BIN=$1

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "smoke: Xvfb is not installed: real-display smoke test skipped"
  exit 0
fi
for tool in xdotool xdpyinfo xprop openbox import convert identify timeout; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "smoke: FAIL - $tool is missing (scripts/install-deps.sh installs it)"
    exit 1
  fi
done
if [ ! -x "$BIN" ]; then
  echo "smoke: FAIL - $BIN is not an executable"
  exit 1
fi

# shellcheck source=smoke/common.sh
. "$here/smoke/common.sh"
# shellcheck source=smoke/screen.sh
. "$here/smoke/screen.sh"
# shellcheck source=smoke/rods.sh
. "$here/smoke/rods.sh"
# shellcheck source=smoke/print_panel.sh
. "$here/smoke/print_panel.sh"
# shellcheck source=smoke/tasks.sh
. "$here/smoke/tasks.sh"
# shellcheck source=smoke/editor.sh
. "$here/smoke/editor.sh"
# shellcheck source=smoke/squares.sh
. "$here/smoke/squares.sh"
# shellcheck source=smoke/help.sh
. "$here/smoke/help.sh"
# shellcheck source=smoke/closing.sh
. "$here/smoke/closing.sh"
# shellcheck source=smoke/openbox.sh
. "$here/smoke/openbox.sh"
# shellcheck source=smoke/narrow_screen.sh
. "$here/smoke/narrow_screen.sh"
# shellcheck source=smoke/big_screen.sh
. "$here/smoke/big_screen.sh"
# shellcheck source=smoke/class_record.sh
. "$here/smoke/class_record.sh"
# shellcheck source=smoke/whiteboard.sh
. "$here/smoke/whiteboard.sh"
# shellcheck source=smoke/who_panel.sh
. "$here/smoke/who_panel.sh"

# ---------------------------------------------------------------- sessions

# One program on a 1024x768 screen; each area starts where the one before left it.
session_full_screen() {
  check "Xvfb at 1024x768" open_display 1024x768x24 || return
  start_program prepare_tasks
  if check "main window covers the 1024x768 screen" main_window_covers_screen &&
    check "start-up ends (the screen settles)" screen_settles; then
    smoke_screen
    smoke_rods
    check "at a PC a mouse's hold on a rod turns nothing" mouse_hold_turns_nothing_at_a_pc
    smoke_print_panel
    smoke_tasks
    smoke_editor
    smoke_squares
    smoke_help
    smoke_closing
  fi
  end_session
}

# The main paths again under a window manager, as on a school PC: openbox decorates the windows,
# hands the keyboard to the window clicked, and can minimise them.
session_openbox() {
  check "Xvfb at 1024x768 under openbox" open_display 1024x768x24 openbox || return
  start_program prepare_tasks
  if check "under openbox: the main window covers the screen" main_window_covers_screen &&
    check "under openbox: start-up ends (the screen settles)" screen_settles; then
    smoke_openbox
  fi
  end_session
}

session_narrow_screen() {
  check "Xvfb at 799x600" open_display 799x600x24 || return
  start_program
  if check "a window smaller than the screen appears on a 799 px wide screen" message_box_appears; then
    smoke_narrow_screen
  fi
  end_session
}

# A classroom screen: the program chooses the factor 1.25 by itself.
session_big_screen() {
  check "Xvfb at 1920x1080" open_display 1920x1080x24 || return
  start_program
  if check "main window covers the 1920x1080 screen" main_window_covers_screen &&
    check "start-up ends (the screen settles)" screen_settles; then
    smoke_big_screen
  fi
  end_session
}

# A classroom with a class list, without and with a window manager.
session_class_record() {
  check "Xvfb at 1024x768${1:+ under $1}" open_display 1024x768x24 ${1:-} || return
  start_program prepare_class
  if check "class list${1:+ under $1}: start-up ends" screen_settles; then
    smoke_class_record
  fi
  end_session
}

# "Chi sei?" with the longest names: session_long_names GEOMETRY [openbox].
session_long_names() {
  check "Xvfb at $1 for long names${2:+ under $2}" open_display "$1" ${2:-} || return
  start_program prepare_long_names
  if check "long names${2:+ under $2}: start-up ends (the screen settles)" screen_settles; then
    smoke_who_panel
  fi
  end_session
  # A later session on this screen starts without a class.
  rm -f "$PROGRAM_DIR/Figure/Classe.txt"
}

# The whiteboard: the pen is the mouse, with one button.
session_whiteboard() {
  check "Xvfb at 1024x768 for the whiteboard${1:+ under $1}" open_display 1024x768x24 ${1:-} || return
  start_program prepare_board BASTELLI_LAVAGNA=1
  if check "whiteboard${1:+ under $1}: start-up ends (the screen settles)" screen_settles; then
    smoke_whiteboard "${1:-}"
  fi
  end_session
}

session_full_screen
session_openbox
session_whiteboard
session_whiteboard openbox
session_class_record
session_class_record openbox
session_narrow_screen
session_big_screen
session_long_names 800x600x24
session_long_names 1024x768x24 openbox
session_long_names 1920x1080x24

echo "smoke: $PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
