#include "launchnames.h"
#include "platform/graphicalsession.h"
#include "platform/ownfolder.h"
#include "platform/windowmark.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

// `ambrell`: runs the window program in its place. Without Qt: when no
// window runs, which is the common start, nothing is loaded twice and the
// bus is not asked at all. When one may run, the window program hands the
// files over before it loads the display's libraries.
int main(int argc, char **argv)
{
    if (!Platform::hasGraphicalSession(argc, argv)) {
        std::fputs("ambrell: the window needs a graphical session (no DISPLAY or "
                   "WAYLAND_DISPLAY is set); use ambrell-cli to convert without one\n",
                   stderr);
        return 1;
    }
    if (!Platform::WindowMark::mayBeHeld(AMBRELL_APP_ID))
        ::setenv(LaterStart::kAskedVariable, "1", 1);
    const std::string window = Platform::ownFolder() + '/' + LaterStart::kWindowProgram;
    ::execv(window.c_str(), argv);
    std::fprintf(stderr, "ambrell: cannot start %s: %s\n", window.c_str(), std::strerror(errno));
    return 1;
}
