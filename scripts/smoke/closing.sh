# shellcheck shell=bash
# Closing the program. Ends the session's program: the last area to run.

# Esc pressed where the keyboard is, after the areas before, as a child presses it: no window is
# focused by hand.
escape_closes_program() {
  key_ends_program "" Escape || return 1
  if [ "$EXIT_STATUS" -ne 0 ]; then
    REASON="exit status $EXIT_STATUS"
    return 1
  fi
}

smoke_closing() {
  check "Esc closes the program with status 0" escape_closes_program
}
