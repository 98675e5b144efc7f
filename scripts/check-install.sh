#!/usr/bin/env bash
# The program as a school installs it: `cmake --install` into a temporary prefix, the desktop entry
# and the metainfo validated, then the installed program started offscreen with a temporary home,
# each run saving its first screen and ending (BASTELLI_PRIMA_SCHERMATA):
#   1. by a user who cannot write in its bin folder, nor in a "Figure" there: the tasks go to the
#      user's data folder;
#   2. by one who can: the tasks go to "Figure" beside the program;
#   3. with BASTELLI_COMPITI, one the user may only read, and then --compiti: the tasks are there.
# Under root, who may write anywhere, the first run is made as the user nobody.
#   usage: scripts/check-install.sh <build folder> <version> <starter tasks folder>
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 <build folder> <version> <starter tasks folder>" >&2
  exit 2
fi
build=$1 version=$2 starter=$3
for tool in desktop-file-validate appstreamcli convert identify setpriv timeout readelf; do
  command -v "$tool" >/dev/null || { echo "install: FAIL - $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/bastelli-install.XXXXXX")
prefix=$work/usr
cleanup() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
chmod 755 "$work"
failed=0
fail() { echo "install: FAIL - $*"; failed=1; }
ok() { echo "install: ok   - $*"; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

# ---------------------------------------------------------------- installed files
desktop=$(find "$prefix/share/applications" -name '*.desktop')
[ "$(echo "$desktop" | wc -l)" -eq 1 ] && [ -n "$desktop" ] || { fail "one desktop entry in share/applications: $desktop"; exit 1; }
id=$(basename "$desktop" .desktop)
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icon=$prefix/share/icons/hicolor/scalable/apps/$id.svg
[ -x "$prefix/bin/bastelli" ] && ok "program in bin/" || fail "no executable $prefix/bin/bastelli"
if out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ]; then ok "desktop entry valid"; else fail "desktop entry: $out"; fi
if out=$(appstreamcli validate --no-net "$metainfo" 2>&1); then ok "metainfo valid"; else fail "metainfo: $out"; fi
grep -qx "Icon=$id" "$desktop" && [ -s "$icon" ] && ok "icon $id in hicolor scalable/apps" || fail "icon $icon named by the entry"
grep -qx "Exec=bastelli" "$desktop" && grep -q '^Name\[it\]=\|^Comment\[it\]=' "$desktop" &&
  ok "entry starts bastelli, speaks Italian" || fail "Exec or Italian texts of $desktop"
grep -q "<release version=\"$version\"" "$metainfo" && ok "metainfo release $version" || fail "no release $version in the metainfo"
# The sound is a module of its own: the program does not link Qt Multimedia, the module does.
module=$(find "$prefix" -name bastelli-audio.so)
if [ -n "$module" ] && readelf -d "$module" | grep -q 'NEEDED.*libQt6Multimedia' &&
  ! readelf -d "$prefix/bin/bastelli" | grep -q 'NEEDED.*\(Multimedia\|pulse\)'; then
  ok "sound module ${module#"$prefix"/}, the program links no sound library"
else
  fail "sound module: '$module', or the program links Qt Multimedia itself"
fi

# ---------------------------------------------------------------- runs
n_starter=$(find "$starter/Perimetri" -name '*.txt' | wc -l)

# as_user WHO HOME ARGS...: the installed program, offscreen, with that home and nothing else of
# ours; WHO is "self" or "nobody" (for root only).
as_user() {
  local who=$1 home=$2
  shift 2
  local drop=()
  mkdir -p "$home/runtime"
  chmod 700 "$home/runtime"
  if [ "$who" = nobody ]; then
    drop=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
    chown -R nobody:"$(id -g nobody)" "$home"
  fi
  (cd "$home" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u BASTELLI_COMPITI -u BASTELLI_BENCH_FIRST_PAINT \
    HOME="$home" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen "$@" \
    "${drop[@]}" timeout 60 "$prefix/bin/bastelli" "${ARGS[@]}")
}

# first_screen HOME: the first screen was saved whole: the whole offscreen screen (at least 800 x
# 600), the yellow tab of the first activity in the strip, the sheet's grey grid and the grey
# prompt typed on it.
first_screen() {
  local shot=$1/schermata.png w h
  [ -s "$shot" ] || { echo "no screenshot"; return 1; }
  read -r w h < <(identify -format '%w %h' "$shot")
  [ "$w" -ge 800 ] && [ "$h" -ge 600 ] || { echo "screenshot is ${w}x$h"; return 1; }
  # count COLOUR REGION: pixels of exactly that colour in the region.
  count() {
    convert "$shot" -crop "$2" +repage -fill black +opaque "$1" -fill white -opaque "$1" \
      -format '%[fx:int(mean*w*h+0.5)]' info:
  }
  [ "$(count '#FFFF00' 800x30+0+0)" -gt 100 ] || { echo "no yellow tab in the strip"; return 1; }
  [ "$(count '#C0C0C0' 800x500+0+80)" -gt 1000 ] || { echo "no grid on the sheet"; return 1; }
  [ "$(count '#808080' 600x40+0+50)" -gt 100 ] || { echo "no prompt typed on the sheet"; return 1; }
}

# run WHO NAME [ENV=VALUE...] [-- ARGS...]: sets HOME_DIR, RUN_LOG; non-zero when the program failed.
run() {
  local who=$1 name=$2
  shift 2
  local envs=()
  ARGS=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do envs+=("$1"); shift; done
  [ $# -gt 0 ] && shift && ARGS=("$@")
  HOME_DIR=$work/home-$name
  RUN_LOG=$work/$name.log
  mkdir -p "$HOME_DIR"
  as_user "$who" "$HOME_DIR" BASTELLI_PRIMA_SCHERMATA="$HOME_DIR/schermata.png" "${envs[@]}" >"$RUN_LOG" 2>&1 || {
    local rc=$?
    fail "$name: the program ended with $rc: $(tail -5 "$RUN_LOG")"
    return 1
  }
  local why
  if why=$(first_screen "$HOME_DIR"); then ok "$name: first screen shown"; else fail "$name: $why"; return 1; fi
}

# tasks_in FOLDER: the first type folder holds every starter task.
tasks_in() {
  local n
  n=$(find "$1/Perimetri" -maxdepth 1 -name '*.txt' 2>/dev/null | wc -l)
  [ "$n" -eq "$n_starter" ] && [ "$n" -gt 0 ]
}

ARGS=(--version)
out=$(as_user self "$work/home-version")
[ "$out" = "Bastelli $version" ] && ok "--version: $out" || fail "--version printed: $out"
ARGS=(--help)
as_user self "$work/home-version" | grep -q -- '--compiti <cartella>' && ok "--help names --compiti" ||
  fail "--help does not name --compiti"

# 1. A bin folder the user cannot write in, then one with a "Figure" there the user cannot write in.
reader=self
if [ "$(id -u)" -eq 0 ]; then reader=nobody; else chmod a-w "$prefix/bin"; fi
if [ "$reader" = nobody ] && ! setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups -- test -x "$prefix/bin/bastelli"; then
  fail "nobody cannot reach $prefix/bin/bastelli: set TMPDIR to a folder every user may enter"
  exit 1
fi
if run "$reader" read-only; then
  if tasks_in "$HOME_DIR/.local/share/Bastelli/Figure" && [ ! -e "$prefix/bin/Figure" ]; then
    ok "read-only bin/ ($reader): tasks in ~/.local/share/Bastelli/Figure"
  else
    fail "read-only bin/ ($reader): tasks not in ~/.local/share/Bastelli/Figure/Perimetri, or bin/Figure made"
  fi
fi
chmod u+w "$prefix/bin"
mkdir -m 755 "$prefix/bin/Figure"
[ "$reader" = nobody ] || chmod a-w "$prefix/bin/Figure"
if run "$reader" read-only-figure; then
  if tasks_in "$HOME_DIR/.local/share/Bastelli/Figure" && [ -z "$(ls -A "$prefix/bin/Figure")" ]; then
    ok "read-only bin/Figure ($reader): tasks in ~/.local/share/Bastelli/Figure"
  else
    fail "read-only bin/Figure ($reader): tasks not in the user's data folder, or something made in bin/Figure"
  fi
fi
chmod u+w "$prefix/bin/Figure"
rmdir "$prefix/bin/Figure"

# A classroom folder the user may only read is used as it is: nothing goes to the user's folder.
mkdir -p "$work/sola-lettura/Perimetri"
cp "$starter"/Perimetri/*.txt "$work/sola-lettura/Perimetri/"
[ "$reader" = nobody ] || chmod -R a-w "$work/sola-lettura"
if run "$reader" shared-read-only BASTELLI_COMPITI="$work/sola-lettura"; then
  if [ ! -e "$HOME_DIR/.local/share/Bastelli" ] && ! grep -q "cartella dei compiti" "$RUN_LOG"; then
    ok "read-only BASTELLI_COMPITI ($reader): used as it is"
  else
    fail "read-only BASTELLI_COMPITI ($reader): the program went elsewhere: $(cat "$RUN_LOG")"
  fi
fi

# 2. A bin folder the user can write in; the program loads its sound module.
if run self writable QT_LOGGING_RULES=qt.core.library.debug=true; then
  grep -qF "\"$module\" loaded library" "$RUN_LOG" && ok "sound module loaded" || fail "sound module not loaded: $(tail -5 "$RUN_LOG")"
  if tasks_in "$prefix/bin/Figure" && [ ! -e "$HOME_DIR/.local/share/Bastelli" ]; then
    ok "writable bin/: tasks in bin/Figure"
  else
    fail "writable bin/: tasks not in bin/Figure/Perimetri, or the user's data folder made"
  fi
fi

# 3. A classroom folder from the environment, then from the option, which wins.
if run self variable BASTELLI_COMPITI="$work/classe/compiti"; then
  tasks_in "$work/classe/compiti" && ok "BASTELLI_COMPITI: tasks there" || fail "BASTELLI_COMPITI: no tasks in $work/classe/compiti"
fi
if run self option BASTELLI_COMPITI="$work/altra" -- --compiti "$work/rete/compiti"; then
  if tasks_in "$work/rete/compiti" && [ ! -e "$work/altra" ]; then
    ok "--compiti over BASTELLI_COMPITI: tasks there"
  else
    fail "--compiti: no tasks in $work/rete/compiti, or the variable's folder made"
  fi
fi

exit $failed
