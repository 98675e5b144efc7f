#!/usr/bin/env bash
# Includes run one way only: a folder of src/ may include its own headers and those of the folders
# below it, never those above it or beside it. From the bottom:
#   core, controls, sheet, then tasks, rodbox and help (side by side), then activities, then app;
#   src/main.cpp stands above them all.
#   usage: scripts/check-layers.sh [source folder, default src/ beside this script]
# Prints each include that breaks the order and exits 1; exits 0 when there is none.
set -u

src=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../src" && pwd)}
if [ ! -d "$src" ]; then
  echo "layers: FAIL - $src is not a folder"
  exit 2
fi
cd "$src" || exit 2

find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print | sed 's|^\./||' | sort |
  awk '
    BEGIN {
      split("core=0 controls=1 sheet=2 tasks=3 rodbox=3 help=3 activities=4 app=5 .=6", pairs, " ")
      for (i in pairs) { split(pairs[i], kv, "="); level[kv[1]] = kv[2] }
      broken = 0
    }
    {
      file = $0
      folder = index(file, "/") ? substr(file, 1, index(file, "/") - 1) : "."
      if (!(folder in level)) {
        print "layers: FAIL - " file ": the folder " folder " has no place in the order (scripts/check-layers.sh)"
        broken = 1
        next
      }
      number = 0
      while ((getline line < file) > 0) {
        number++
        if (line !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
        header = line
        sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", header)
        sub(/".*$/, "", header)
        slash = index(header, "/")
        if (!slash) continue # a header beside the file
        target = substr(header, 1, slash - 1)
        if (target == folder || !(target in level)) continue # its own folder, or not one of ours
        if (level[target] > level[folder]) why = target " stands above " folder
        else if (level[target] == level[folder]) why = target " stands beside " folder
        else continue
        print "layers: FAIL - " file ":" number " includes \"" header "\": " why
        broken = 1
      }
      close(file)
    }
    END { exit broken }
  '
status=$?
if [ "$status" -eq 0 ]; then
  echo "layers: ok - every include of $src runs downwards"
fi
exit "$status"
