# shellcheck shell=bash
# Helpers shared by the real-display smoke test and the start-up benchmark; source this file.
# Every wait has a deadline, so nothing built on these can hang.

# start_xvfb WIDTHxHEIGHTxDEPTH WORKDIR: starts a private Xvfb on a free display number and waits
# until it answers. Sets XVFB_PID and XVFB_DISPLAY (":N"); returns non-zero when it did not come up.
start_xvfb() {
  local screen=$1 dir=$2 fdfile="$2/xvfb.display" n
  : >"$fdfile"
  # -displayfd: the server picks a free number itself and writes it once it accepts connections.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$fdfile" >"$dir/xvfb.log" 2>&1 &
  XVFB_PID=$!
  XVFB_DISPLAY=""
  for _ in $(seq 100); do
    n=$(head -n1 "$fdfile" 2>/dev/null)
    if [ -n "$n" ]; then
      XVFB_DISPLAY=":$n"
      break
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$XVFB_DISPLAY" ] || return 1
  for _ in $(seq 50); do
    DISPLAY=$XVFB_DISPLAY timeout 5 xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# start_openbox WORKDIR: a window manager on the display, as on a school PC, with its default
# settings (not the user's); waits until it manages the screen. Sets OPENBOX_PID.
start_openbox() {
  mkdir -p "$1/openbox-config"
  DISPLAY=$XVFB_DISPLAY XDG_CONFIG_HOME="$1/openbox-config" openbox --sm-disable >"$1/openbox.log" 2>&1 &
  OPENBOX_PID=$!
  for _ in $(seq 50); do
    DISPLAY=$XVFB_DISPLAY timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$OPENBOX_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

stop_xvfb() {
  stop_process "${OPENBOX_PID:-}"
  OPENBOX_PID=""
  [ -n "${XVFB_PID:-}" ] || return 0
  stop_process "$XVFB_PID"
  XVFB_PID=""
}

# process_ended PID: true once the process is gone or a zombie waiting to be reaped.
process_ended() {
  local state
  state=$(awk '{ sub(/^.*\) /, ""); print $1 }' "/proc/$1/stat" 2>/dev/null) || return 0
  [ -z "$state" ] || [ "$state" = Z ]
}

# wait_process_end PID SECONDS: waits for the end of a child of this shell and sets EXIT_STATUS;
# returns non-zero (and leaves the process running) when it is still alive after SECONDS.
wait_process_end() {
  local pid=$1 tenths=$(($2 * 10))
  for _ in $(seq "$tenths"); do
    if process_ended "$pid"; then
      wait "$pid" 2>/dev/null
      # shellcheck disable=SC2034 # read by the scripts that source this file
      EXIT_STATUS=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# stop_process PID: TERM, then KILL after two seconds; reaps it when it is a child of this shell.
stop_process() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
  wait_process_end "$pid" 2 && return 0
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}
