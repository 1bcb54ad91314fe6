/*
 * Clears a window's title directly on the X server, where Qt would otherwise show the application
 * name for an empty title. It returns early without a GUI application, a window or an X11
 * connection.
 */
#include "platform/windowcaption.h"
#include "platform/xcbatom.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

namespace Platform {

void showEmptyCaption(QWindow *window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!window || !x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        0, nullptr);
    const xcb_atom_t netName = xcbAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = xcbAtom(connection, "UTF8_STRING");
    // _NET_WM_NAME is cleared as well only when both atoms can be had.
    if (netName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netName, utf8, 8, 0, nullptr);
    xcb_flush(connection);
}

} // namespace Platform
