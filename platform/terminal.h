#pragma once

#include <functional>

namespace Platform {

// True when standard error is a terminal.
bool stderrIsTerminal();
// The width of the terminal on standard error in columns; 0 when unknown.
int stderrColumns();

// Writes to a closed pipe or terminal fail instead of killing the process.
void ignoreBrokenPipe();

// Calls `handler` on the Qt event loop when SIGINT, SIGTERM or SIGHUP arrives.
// Needs a QCoreApplication; install once.
void onInterrupt(std::function<void()> handler);

// Job control: on SIGTSTP (Ctrl-Z) calls `handler(true)` on the Qt event loop,
// then stops this process as SIGTSTP would have; on SIGCONT (fg, bg, kill
// -CONT) calls `handler(false)`. Needs a QCoreApplication; install once.
void onPauseSignals(std::function<void(bool paused)> handler);

} // namespace Platform
