#!/usr/bin/env bash
# with-null-sink.sh CMD ARGS...
# Runs CMD with a private PulseAudio server whose only output is a silent null sink, for the
# duration of CMD: sound can be played (and recorded from the sink's monitor) on a machine without
# sound hardware, as root or as a normal user, and the tests neither sound through a desktop's
# speakers nor record what else it plays. Without pulseaudio installed, CMD simply runs.
# Exits with CMD's exit code.
set -u

if [ $# -eq 0 ]; then
  echo "usage: $0 CMD [ARGS...]" >&2
  exit 2
fi

if ! command -v pulseaudio >/dev/null 2>&1; then
  exec "$@"
fi
runtime=$(mktemp -d "${TMPDIR:-/tmp}/bastelli-pulse.XXXXXX") || exec "$@"
chmod 700 "$runtime"
mkdir -p "$runtime/home" "$runtime/config"
socket="$runtime/native"
server_pid=""
reader_pid=""

stop_server() {
  if [ -n "$reader_pid" ]; then
    kill "$reader_pid" 2>/dev/null
    wait "$reader_pid" 2>/dev/null
  fi
  if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
    kill "$server_pid" 2>/dev/null
    for _ in $(seq 50); do
      kill -0 "$server_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
  fi
  rm -rf "$runtime"
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Private runtime, home and config folders: nothing of the user's (or root's) own PulseAudio
# set-up is read or written, and root is allowed to run a per-user server.
# Clients must not spawn servers of their own either.
cat >"$runtime/client.conf" <<EOF
autospawn = no
default-server = unix:$socket
EOF

export XDG_RUNTIME_DIR="$runtime"
export PULSE_RUNTIME_PATH="$runtime"
export PULSE_STATE_PATH="$runtime/config"
export PULSE_CLIENTCONFIG="$runtime/client.conf"
export PULSE_SERVER="unix:$socket"
export PULSE_COOKIE="$runtime/cookie"

HOME="$runtime/home" XDG_CONFIG_HOME="$runtime/config" \
  pulseaudio --daemonize=no --system=false --use-pid-file=no -n \
    --exit-idle-time=-1 --disallow-exit --disable-shm=true --log-target=stderr --log-level=error \
    --load="module-null-sink sink_name=bastelli_null sink_properties=device.description=Bastelli_null" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$socket" \
    2>"$runtime/server.log" &
server_pid=$!

ready=0
for _ in $(seq 100); do
  if pactl info >/dev/null 2>&1; then
    ready=1
    break
  fi
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done

if [ "$ready" -eq 1 ]; then
  pactl set-default-sink bastelli_null >/dev/null 2>&1
  # An idle null sink renders in 2-second blocks, so a stream that starts then waits up to 2 s
  # for its first samples to be taken. A sound card runs with a short latency; a quiet
  # low-latency reader of the sink's monitor keeps the null sink doing the same.
  if command -v pacat >/dev/null 2>&1; then
    pacat --record --latency-msec=20 --device=bastelli_null.monitor >/dev/null 2>&1 &
    reader_pid=$!
    for _ in $(seq 40); do
      latency=$(pactl list sinks 2>/dev/null | sed -n 's/^[[:space:]]*Latency: \([0-9]*\) usec.*/\1/p' | head -n 1)
      [ -n "$latency" ] && [ "$latency" -lt 100000 ] && break
      sleep 0.1
    done
  fi
else
  echo "with-null-sink.sh: the private PulseAudio server did not start; running without sound" >&2
  sed 's/^/  pulseaudio: /' "$runtime/server.log" >&2 2>/dev/null
  unset PULSE_SERVER
fi

"$@"
status=$?
exit "$status"
