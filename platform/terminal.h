#pragma once

#include <functional>

namespace Platform {

// True when standard error is a terminal.
bool stderrIsTerminal();
// The width of the terminal on standard error in columns; 0 when unknown.
int stderrColumns();

// Calls `handler` on the Qt event loop when SIGINT or SIGTERM arrives.
// Needs a QCoreApplication; install once.
void onInterrupt(std::function<void()> handler);

} // namespace Platform
