#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Monkey test: the real program on a private Xvfb, given random but ordinary input for a while, the
# way a child or a teacher gives it: presses and drags from the rod box with either button, drags
# and clicks on the sheet with and without the gestures' keys, tab clicks, digits, Enter; the tasks'
# type buttons and task list, the task editor and its menus, the print panel, the help menu and F1.
#   usage: scripts/soak.sh <path to the bastelli binary> [duration: 20m (default), 90s, or minutes] [seed]
# It fails on a crash, on a Qt warning that marks a fault, on an event loop held for more than 2 s,
# on memory (RSS) growing by more than 10 % from the end of the warm-up to the end, and on CPU used in
# the minute the program is left alone halfway and at the end (no timer may keep it busy). A crashed
# program is started again, so one run counts every crash. Esc, Alt+F4 and "Chiudi" end the program
# by design and are never sent (Esc only ever to a message box, which it answers: No where it asks,
# so nothing is printed; the editor's save messages get Yes or No at random). The program runs from
# a copy in a temporary folder, so its task folder is a fresh one. Run it beside a sound server
# (`make soak` starts a private null sink) so that the sounds' waits are real, and beside a private
# print queue (`make soak` starts one too), so that even a print confirmed by mistake would reach
# no real printer.
#
# The program's heartbeat (BASTELLI_HEARTBEAT, src/app/heartbeat.h) tells a frozen event loop from a
# busy one. The input comes by window, one file each in scripts/soak/, on the helpers of
# scripts/soak/common.sh; a window's file registers its actions with `soak_action <weight> <function>`.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=smoke-display.sh
. "$here/smoke-display.sh"

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
  echo "usage: $0 <path to the bastelli binary> [duration: 20m, 90s or minutes] [seed]" >&2
  exit 2
fi
case ${2:-20m} in
  *m) DURATION=$((${2%m} * 60)) ;;
  *s) DURATION=${2%s} ;;
  *) DURATION=$((${2:-20} * 60)) ;;
esac
SEED=${3:-$(( $(date +%s) % 32768 ))}
RANDOM=$SEED

for tool in Xvfb xdotool xdpyinfo timeout; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "soak: FAIL - $tool is missing (scripts/install-deps.sh installs it)"
    exit 1
  fi
done
if [ ! -x "$1" ]; then
  echo "soak: FAIL - $1 is not an executable"
  exit 1
fi

# shellcheck source=smoke/common.sh
. "$here/smoke/common.sh"
# shellcheck source=soak/common.sh
. "$here/soak/common.sh"
# shellcheck source=soak/main_window.sh
. "$here/soak/main_window.sh"
# shellcheck source=soak/rod_box.sh
. "$here/soak/rod_box.sh"
# shellcheck source=soak/tasks.sh
. "$here/soak/tasks.sh"
# shellcheck source=soak/print_panel.sh
. "$here/soak/print_panel.sh"
# shellcheck source=soak/help.sh
. "$here/soak/help.sh"
# shellcheck source=soak/editor.sh
. "$here/soak/editor.sh"

# start_program runs it from a folder of its own: it makes its task folder beside itself.
BIN=$1

if ! open_display 1024x768x24; then
  echo "soak: FAIL - $REASON"
  exit 1
fi
soak_run "$DURATION"
