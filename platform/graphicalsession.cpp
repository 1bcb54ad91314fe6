/*
 * Decides from the environment and the command line alone whether a window can be shown; a
 * variable that is set but empty counts as unset.
 */
#include "platform/graphicalsession.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace Platform {

bool hasGraphicalSession(int argc, char **argv)
{
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char *value = std::getenv(name); value && *value)
            return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0 ||
            std::strncmp(argv[i], "-platform=", 10) == 0)
            return true;
    return false;
}

} // namespace Platform
