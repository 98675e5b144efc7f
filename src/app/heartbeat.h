#pragma once

// For the monkey test (scripts/soak.sh), which must tell a busy program from a frozen one. Only when
// the environment variable BASTELLI_HEARTBEAT names a file: a timer of the event loop writes the
// wall clock there, in milliseconds since the epoch, every HEARTBEAT_MS. Timers run wherever the
// program lets events run (its own loop, a drag's, a typed text's pauses), so the file stops
// changing exactly while the event loop is held. Without the variable it does nothing.
constexpr int HEARTBEAT_MS = 200;
void installHeartbeat();
