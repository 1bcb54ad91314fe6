#pragma once

#include <xcb/xcb.h>

namespace Platform {

// The X server's atom for `name`, or XCB_ATOM_NONE when it cannot be had.
xcb_atom_t xcbAtom(xcb_connection_t *connection, const char *name);

} // namespace Platform
