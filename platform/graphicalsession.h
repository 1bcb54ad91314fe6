#pragma once

namespace Platform {

// True when a window can be shown: a display server is named in the
// environment (DISPLAY, WAYLAND_DISPLAY), or Qt's platform is chosen
// explicitly (QT_QPA_PLATFORM or -platform), as tests and kiosks do.
// Needs no QCoreApplication: it is asked before the display connection.
bool hasGraphicalSession(int argc, char **argv);

} // namespace Platform
