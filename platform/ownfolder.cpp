/*
 * Finds the program's folder by reading the /proc/self/exe link and cutting at its last slash.
 */
#include "platform/ownfolder.h"

#include <climits>
#include <unistd.h>

namespace Platform {

std::string ownFolder()
{
    char file[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", file, sizeof file);
    // A length that fills the buffer may be cut short, so it counts as failure.
    if (length <= 0 || size_t(length) >= sizeof file)
        return {};
    const std::string path(file, size_t(length));
    const size_t slash = path.rfind('/');
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

} // namespace Platform
