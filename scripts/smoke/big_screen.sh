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

smoke_big_screen() {
  check "the sheet's squares are 31 or 32 pixels wide and high, their lines one sharp pixel" grid_squares_grow
}
