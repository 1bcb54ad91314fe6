#pragma once

#include <functional>

namespace Platform {

// True when standard error is a terminal.
bool stderrIsTerminal();

// Writes to a closed pipe or terminal fail instead of killing the process.
void ignoreBrokenPipe();

// Calls `handler` on the Qt event loop when SIGINT, SIGTERM or SIGHUP arrives.
// Needs a QCoreApplication; install once.
void onInterrupt(std::function<void()> handler);

} // namespace Platform
