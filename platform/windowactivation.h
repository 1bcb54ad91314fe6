#pragma once

#include <QVariantMap>

class QWindow;

namespace Platform {

// Brings `window` to the front for a launch that happened elsewhere (a second
// start, a launcher's call). The launcher's token in `platformData` (see
// launchPlatformData()) is what lets it past focus-stealing prevention: the
// Wayland token is handed to the compositor, the X11 startup id ends the
// launch feedback and lends its time stamp to the activation request.
void activateForLaunch(QWindow *window, const QVariantMap &platformData);

// The X server time in an X11 startup id ("…_TIME<n>"); 0 when it has none.
quint32 startupIdTime(const QString &startupId);

// True where the program may place its own windows (X11, offscreen); false
// under Wayland, where the compositor alone does.
bool windowsCanBePlaced();

} // namespace Platform
