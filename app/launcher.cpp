#include "laterstart.h"

#include "platform/applicationservice.h"
#include "platform/graphicalsession.h"
#include "platform/processimage.h"
#include "platform/programpaths.h"

#include <cstdio>

// `ambrell`: hands its files to the window already running, or starts the
// window program. Kept apart from the window so that a later start loads
// only the bus's libraries, not the display's and the widgets'.
int main(int argc, char **argv)
{
    if (!Platform::hasGraphicalSession(argc, argv)) {
        std::fputs("ambrell: the window needs a graphical session (no DISPLAY or "
                   "WAYLAND_DISPLAY is set); use ambrell-cli to convert without one\n",
                   stderr);
        return 1;
    }
    // Arguments that may be the toolkit's own options wait for the window,
    // which asks again once the toolkit has taken them out.
    const std::optional<QStringList> files = LaterStart::plainArguments(argc, argv);
    if (files && LaterStart::handedOver(*files, Platform::launchPlatformData()))
        return 0;
    if (files)
        qputenv(LaterStart::kAskedVariable, "1");
    const QString window =
        Platform::programFolder() + u'/' + QLatin1String(LaterStart::kWindowProgram);
    const QString error = Platform::runInstead(window, argv);
    std::fprintf(stderr, "ambrell: cannot start %s: %s\n", qPrintable(window), qPrintable(error));
    return 1;
}
