# shellcheck shell=bash
# A classroom screen of 1920 x 1080: the whole interface grows by 1.25, the sheet's squares with it,
# and its grid stays one sharp pixel wide.

# grey_along ROW|COLUMN N FROM TO: the positions of exact grid grey along that row (or column) of
# the last screenshot, one a line.
grey_along() {
  local geometry
  if [ "$1" = row ]; then geometry="$(($4 - $3 + 1))x1+$3+$2"; else geometry="1x$(($4 - $3 + 1))+$2+$3"; fi
  convert "$SHOT" -depth 8 -crop "$geometry" +repage txt:- 2>/dev/null |
    awk -v along="$1" -v from="$3" 'index($0, "#C0C0C0") {
      split($1, p, /[,:]/); print (along == "row" ? p[1] : p[2]) + from }'
}

# steps_are_squares ROW|COLUMN N FROM TO: along that line, grid lines every 31 or 32 pixels (25
# program pixels at 1.25), each one pixel wide: its neighbours are the sheet's light ground.
steps_are_squares() {
  local previous="" position count=0 side
  while read -r position; do
    if [ -n "$previous" ] && [ $((position - previous)) -ne 31 ] && [ $((position - previous)) -ne 32 ]; then
      REASON="grid lines at $previous and $position along $1 $2: not 31 or 32 pixels apart"
      return 1
    fi
    for side in -1 1; do
      if [ "$1" = row ]; then
        [ "$(brightness $((position + side)) "$2")" -gt 600 ] && continue
      else
        [ "$(brightness "$2" $((position + side)))" -gt 600 ] && continue
      fi
      REASON="the grid line at $position along $1 $2 is wider than one pixel (or blurred)"
      return 1
    done
    previous=$position
    count=$((count + 1))
  done < <(grey_along "$@")
  if [ "$count" -lt $((($4 - $3) / 32)) ]; then
    REASON="only $count sharp grid lines along $1 $2 from $3 to $4"
    return 1
  fi
}

# Program pixels 412 (a row clear of the prompt and the box, as at 1024 x 768) and 212 (a column).
grid_squares_grow() {
  steps_are_squares row 515 20 900 && steps_are_squares column 265 420 1000
}

is_black() { [ "$(brightness "$1" "$2")" -eq 0 ]; }

# edge_ok X Y DX DY: from the rod's last coloured pixel (X, Y) outwards: one black pixel, then
# neither black nor the rod's colour.
edge_ok() {
  local colour beyond
  colour=$(rgb "$1" "$2")
  beyond=$(rgb $(($1 + 2 * $3)) $(($2 + 2 * $4)))
  if ! is_black $(($1 + $3)) $(($2 + $4)); then
    REASON="no black edge next to ($1, $2)"
    return 1
  fi
  if is_black $(($1 + 2 * $3)) $(($2 + 2 * $4)) || [ "$beyond" = "$colour" ]; then
    REASON="the edge next to ($1, $2) is wider than one pixel, or the colour shows beyond it"
    return 1
  fi
}

# Rods 2 to 5 of the box (red, green, magenta, yellow): four whole edges, each one pixel wide, and
# their colour only inside.
box_rods_have_whole_edges() {
  local colour middle_x middle_y
  if ! find_window is_rod_box 5; then
    REASON="no rod box"
    return 1
  fi
  shoot_settled box-rods 5 || return 1
  for colour in "255 0 0" "0 255 0" "255 0 255" "255 255 0"; do
    # shellcheck disable=SC2086
    if ! find_colour $colour "$WIN_X" "$WIN_Y" 310 "$WIN_H"; then
      REASON="no rod of colour $colour in the box"
      return 1
    fi
    middle_x=$(((FOUND_X0 + FOUND_X1) / 2))
    middle_y=$(((FOUND_Y0 + FOUND_Y1) / 2))
    edge_ok "$FOUND_X0" "$middle_y" -1 0 && edge_ok "$FOUND_X1" "$middle_y" 1 0 &&
      edge_ok "$middle_x" "$FOUND_Y0" 0 -1 && edge_ok "$middle_x" "$FOUND_Y1" 0 1 || return 1
  done
}

smoke_big_screen() {
  check "the sheet's squares are 31 or 32 pixels wide and high, their lines one sharp pixel" grid_squares_grow
  check "the box's rods at 1.25: four black edges one pixel wide, the colour only inside" box_rods_have_whole_edges
}
