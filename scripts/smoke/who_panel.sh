# shellcheck shell=bash
# "Chi sei?" with the longest names a teacher can type, on small and big screens: every name is
# shown whole on its button; while the panel asks, clicks elsewhere and other keys do nothing; the
# name chosen stands beside the tabs cut short with "…", clear of the type buttons; Esc (without
# a window manager) or "Chiudi" (under openbox) ends the program while the panel asks.
# Needs prepare_tasks from tasks.sh and GRID_GREY from class_record.sh.

readonly BUTTON_EDGE=(171 171 171)
# Forty wide letters, the most a name may hold, and a long name of several words.
readonly NAME_W40=WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW
readonly NAME_WORDS='Maria Francesca Bianchi De Rossi Ferraro'

# prepare_long_names PROGRAM_DIR: task 1 alone, and a class with the long names between two short.
prepare_long_names() {
  rm -rf "$1/Figure" && prepare_tasks "$1" || return 1
  printf 'Anna\r\n%s\r\n%s\r\nBruno\r\n' "$NAME_W40" "$NAME_WORDS" >"$1/Figure/Classe.txt"
}

# The program's factor on this screen in quarters (1920 x 1080: 1.25), and program pixels to the
# screen's.
scale_quarters() {
  local q=$((SCREEN_W * 4 / 1024)) qh=$((SCREEN_H * 4 / 768))
  [ "$qh" -lt "$q" ] && q=$qh
  [ "$q" -lt 4 ] && q=4
  echo "$q"
}
px() { echo $(($1 * $(scale_quarters) / 4)); }

# The sheet's grid shows right of the panel's names, below the rod box: the panel is gone.
grid_beside_names() {
  shoot "$1"
  find_colour "${GRID_GREY[@]}" $((SCREEN_W * 3 / 4 - 20)) $((SCREEN_H / 2)) $((SCREEN_W / 4)) 100
}

# dark_box X Y W H: bounding box (DARK_X0 DARK_Y0 DARK_X1 DARK_Y1) of the dark pixels, the letters,
# inside the region of the last screenshot; non-zero when there are none.
dark_box() {
  local w h x y
  IFS='x+' read -r w h x y < <(convert "$SHOT" -crop "${3}x${4}+${1}+${2}" +repage -colorspace Gray \
    -threshold 43% -format '%@' info: 2>/dev/null)
  [ "${w:-0}" -gt 0 ] || return 1
  DARK_X0=$(($1 + x)) DARK_Y0=$(($2 + y)) DARK_X1=$(($1 + x + w - 1)) DARK_Y1=$(($2 + y + h - 1))
}

# The panel's buttons stand in one column (five of them); a box of their edges holds them. Every
# name's letters lie inside, clear of the edges: none is cut.
panel_shows_every_name_whole() {
  shoot_settled who-long-names 15 || return 1
  local top=$(($(px 30) + $(px 70)))
  if ! find_colour "${BUTTON_EDGE[@]}" 0 "$top" "$SCREEN_W" $((SCREEN_H - top)); then
    REASON="no button edges under \"Chi sei?\""
    return 1
  fi
  local x0=$FOUND_X0 x1=$FOUND_X1 y0=$FOUND_Y0 y1=$FOUND_Y1
  if ! dark_box "$x0" "$y0" $((x1 - x0 + 1)) $((y1 - y0 + 1)); then
    REASON="no letters on the buttons"
    return 1
  fi
  if [ "$DARK_X0" -le $((x0 + 2)) ] || [ "$DARK_X1" -ge $((x1 - 2)) ]; then
    REASON="letters span $DARK_X0 .. $DARK_X1 on buttons whose edges are at $x0 and $x1: a name is cut"
    return 1
  fi
  # Nothing but the panel: the rod box waits until a name is chosen.
  if find_window is_rod_box 1; then
    REASON="the rod box is shown over the names"
    return 1
  fi
}

# A click on the tab "Quadrati 1", on "Box" and on "?", then F1, a letter and Ctrl+S: the panel still
# asks, no window opened, and the first tab is still the yellow one.
panel_ignores_everything_else() {
  local tab_y
  tab_y=$(px 18)
  # The right-hand buttons stand from the screen's right edge: "Box" 152 to 107 program pixels
  # before it, "?" 102 to 72.
  click_at "$(px 140)" "$tab_y"
  click_at $((SCREEN_W - $(px 130))) "$tab_y"
  click_at $((SCREEN_W - $(px 87))) "$tab_y"
  press_key F1
  press_key a
  press_key ctrl+s
  sleep 1
  shoot_settled who-held 10 || return 1
  if grid_beside_names who-held-grid; then
    REASON="the sheet's grid shows: the panel went"
    return 1
  fi
  near "$(px 10)" "$(px 10)" "${YELLOW[@]}" 2 || { REASON="the tab \"Costruisci\" is no longer the chosen one: $REASON"; return 1; }
  local id
  for id in $(program_windows); do
    window_geometry "$id"
    is_full_screen && continue
    REASON="a window of ${WIN_W}x${WIN_H} opened at $WIN_X,$WIN_Y"
    return 1
  done
}

# The long name by the keys (the second button), then the tasks tab: the name stands beside the
# type buttons without covering "Forme", whose click does not ask "Chi sei?" again.
long_name_stays_clear_of_the_type_buttons() {
  press_key Right
  press_key Return
  sleep 0.5
  shoot_settled who-chosen 10 || return 1
  grid_beside_names who-chosen-grid || { REASON="the panel is still over the sheet"; return 1; }
  click_at "$(px 366)" "$(px 18)"
  shoot_settled who-tasks 15 || return 1
  # The right end of "Forme"'s face, where a name laid over it would be white.
  near "$(px 583)" "$(px 20)" 237 238 238 3 || { REASON="the type button \"Forme\" is covered: $REASON"; return 1; }
  click_at "$(px 569)" "$(px 18)"
  sleep 1
  shoot_settled who-forme 10 || return 1
  grid_beside_names who-forme-grid || { REASON="a click on \"Forme\" asked \"Chi sei?\""; return 1; }
}

# The task solved, a click on the name asks again; then Esc (or, under a window manager, a click
# on "Chiudi") ends the program while the panel asks.
program_ends_while_the_panel_asks() {
  click_at "$(px 275)" "$(px 467)"
  x xdotool type --delay 80 20 >/dev/null 2>&1
  shoot_settled who-solved 10 || return 1
  # The name ends 5 program pixels before "Box".
  click_at $((SCREEN_W - $(px 167))) "$(px 18)"
  sleep 0.5
  shoot_settled who-again 10 || return 1
  if grid_beside_names who-again-grid; then
    REASON="a click on the name did not ask \"Chi sei?\""
    return 1
  fi
  if [ -n "$WM" ]; then
    click_at $((SCREEN_W - $(px 36))) "$(px 18)"
    wait_process_end "$PROG_PID" 5 || { REASON="the program still runs 5 s after \"Chiudi\""; return 1; }
    PROG_PID=""
  else
    key_ends_program "" Escape
  fi
}

smoke_who_panel() {
  local where="${SCREEN_W}x${SCREEN_H}${WM:+ under $WM}"
  check "long names at $where: \"Chi sei?\" shows every name whole" panel_shows_every_name_whole &&
    check "long names at $where: while the panel asks, tabs, buttons and keys do nothing" panel_ignores_everything_else &&
    check "long names at $where: the name beside the tabs leaves \"Forme\" free" long_name_stays_clear_of_the_type_buttons &&
    check "long names at $where: the program ends while the panel asks" program_ends_while_the_panel_asks
}
