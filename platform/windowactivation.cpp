#include "platform/windowactivation.h"
#include "platform/xcbatom.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace Platform {

namespace {

xcb_screen_t *screenOf(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return nullptr;
    const xcb_window_t root = geometry->root;
    std::free(geometry);
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it)) {
        if (it.data->root == root)
            return it.data;
    }
    return nullptr;
}

// The startup-notification "remove" message, in the 20-byte pieces the
// protocol sends over the root window, so the launcher stops its busy cursor.
void endLaunchFeedback(xcb_connection_t *connection, xcb_window_t window, xcb_window_t root,
                       const QString &startupId)
{
    const xcb_atom_t begin = xcbAtom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = xcbAtom(connection, "_NET_STARTUP_INFO");
    if (begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE)
        return;
    QByteArray id = startupId.toUtf8();
    // Quoting as the protocol wants for values with spaces or quotes.
    id.replace("\\", "\\\\").replace("\"", "\\\"");
    const QByteArray message = "remove: ID=\"" + id + "\"" + QByteArray(1, '\0');
    for (qsizetype at = 0; at < message.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window;
        event.type = at == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + at,
                    size_t(std::min<qsizetype>(20, message.size() - at)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&event));
    }
}

bool activateOnX11(QWindow *window, const QString &startupId)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    xcb_screen_t *screen = screenOf(connection, id);
    const xcb_atom_t active = xcbAtom(connection, "_NET_ACTIVE_WINDOW");
    if (!screen || active == XCB_ATOM_NONE)
        return false;
    endLaunchFeedback(connection, id, screen->root, startupId);
    const quint32 launchTime = startupIdTime(startupId);
    if (launchTime == 0) {
        xcb_flush(connection);
        return false; // no time of its own: Qt's request, with its last input time
    }
    // Source 1 (an application) with the launch's own time: the window
    // manager weighs that time against the user's last input elsewhere.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = active;
    event.data.data32[0] = 1;
    event.data.data32[1] = launchTime;
    event.data.data32[2] = 0;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
    return true;
}

} // namespace

quint32 startupIdTime(const QString &startupId)
{
    static const QRegularExpression time(QStringLiteral("_TIME(\\d+)$"));
    const QRegularExpressionMatch match = time.match(startupId);
    return match.hasMatch() ? match.captured(1).toUInt() : 0;
}

bool windowsCanBePlaced()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void activateForLaunch(QWindow *window, const QVariantMap &platformData)
{
    if (!window)
        return;
    if (window->windowStates() & Qt::WindowMinimized)
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->raise();
    const QString platform = QGuiApplication::platformName();
    const QString startupId = platformData.value(QStringLiteral("desktop-startup-id")).toString();
    if (platform == QLatin1String("xcb") && !startupId.isEmpty() &&
        activateOnX11(window, startupId))
        return;
    const QString token = platformData.value(QStringLiteral("activation-token")).toString();
    // Qt's Wayland plugin hands this variable's token to xdg-activation on
    // the next activation request, and clears it.
    if (platform.startsWith(QLatin1String("wayland")) && !token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    window->requestActivate();
}

} // namespace Platform
