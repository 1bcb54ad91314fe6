#include "platform/windowmark.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {

namespace {

// Open-file-description locks: dropped with the last descriptor, however the
// process ends, and tested without being taken.
struct flock wholeFile(short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

} // namespace

std::string WindowMark::path(const std::string &appId)
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/' || appId.empty())
        return {};
    return std::string(runtime) + '/' + appId + ".window";
}

WindowMark::WindowMark(const std::string &appId)
{
    const std::string file = path(appId);
    if (file.empty())
        return;
    // Close-on-exec: an encoder the window starts must not keep the mark
    // after the window is gone.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    struct flock lock = wholeFile(F_WRLCK);
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

WindowMark::~WindowMark()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool WindowMark::mayBeHeld(const std::string &appId)
{
    const std::string file = path(appId);
    if (file.empty())
        return true;
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno != ENOENT;
    struct flock lock = wholeFile(F_WRLCK);
    const bool told = ::fcntl(fd, F_OFD_GETLK, &lock) == 0;
    ::close(fd);
    return !told || lock.l_type != F_UNLCK;
}

} // namespace Platform
