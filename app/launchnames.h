#pragma once

// What the launcher and the window program agree on; plain C++, since the
// launcher has no Qt.
namespace LaterStart {

// The window program the launcher runs: beside it.
constexpr char kWindowProgram[] = "ambrell-window";

// Set by the launcher for the window program when it has found that no
// window runs (see Platform::WindowMark): the window need not ask the bus.
constexpr char kAskedVariable[] = "AMBRELL_LAUNCHER_ASKED";

} // namespace LaterStart
