#pragma once

// The sheet lies this far below the main window's top, under the tabs: the main window lays it
// there, the task files' text records count from the window's top, and the real-display checks
// read the figure from this line.
constexpr int CIMA_FOGLIO = 30;
