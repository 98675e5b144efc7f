# shellcheck shell=bash
# The main paths under openbox, in the order a class meets them: a rod from the box, a task
# answered, the editor opened and left by the teacher with the child's answer judged after it, the
# first squares exercise, the guide and the credits, a minimised box, Esc. Needs the areas before.

# The rod box minimised as a window manager's button (or xdotool) asks it: openbox takes the main
# window with it, and both must be shown again within a second.
box_minimised_comes_back() {
  if ! find_window is_rod_box 5; then
    REASON="no rod box window is shown"
    return 1
  fi
  x xdotool windowminimize "$FOUND_WINDOW" >/dev/null 2>&1
  local tenth box main
  for tenth in $(seq 10); do
    sleep 0.1
    box=no main=no
    window_shown is_rod_box && box=yes
    window_shown is_full_screen && main=yes
    [ "$box$main" = yesyes ] && return 0
  done
  REASON="1 s after the minimise: box shown $box, main window shown $main"
  return 1
}

smoke_openbox() {
  check "under openbox: a rod dragged from the box lands on the sheet" rod_dragged_from_box_lands_on_sheet
  check "under openbox: the task of the folder shows" tasks_tab_shows_the_task &&
    check "under openbox: a right typed answer turns the tally green" right_answer_turns_tally_green &&
    check "under openbox: Ctrl+M with the Edit button opens the editor" editor_opens_with_its_keys &&
    check "under openbox: a new task built and saved" new_task_built_and_saved &&
    check "under openbox: the Edit button closes the editor" editor_left &&
    check "under openbox: after the editor, typed digits are judged without a click" answer_typed_after_the_editor
  check "under openbox: Quadrati 1 takes a typed answer" squares_answer_marks_tally &&
    check "under openbox: Esc closes the guide, the keyboard goes back to the answer" guide_closed_with_esc 50
  check "under openbox: the help menu opens the about window, Enter closes it" help_menu_opens_about_and_enter_closes_it
  check "under openbox: a minimised rod box comes back with the main window within 1 s" box_minimised_comes_back
  check "under openbox: Esc closes the program with status 0" escape_closes_program
}
