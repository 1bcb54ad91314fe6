#include "platform/files.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

bool entryExists(const QString &path)
{
    struct stat info;
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

int createFileExclusively(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

QString makeFolders(const QString &path)
{
    QByteArray bytes = QFile::encodeName(path);
    while (bytes.size() > 1 && bytes.endsWith('/'))
        bytes.chop(1);
    struct stat info;
    if (::stat(bytes.constData(), &info) == 0)
        return S_ISDIR(info.st_mode) ? QString() : errorText(ENOTDIR);
    // Parents first, then this one; a folder made meanwhile by someone else is fine.
    const qsizetype slash = bytes.lastIndexOf('/');
    if (slash > 0) {
        const QString parentError = makeFolders(QFile::decodeName(bytes.left(slash)));
        if (!parentError.isEmpty())
            return parentError;
    }
    if (::mkdir(bytes.constData(), 0777) != 0 && errno != EEXIST)
        return errorText(errno);
    if (::stat(bytes.constData(), &info) != 0)
        return errorText(errno);
    return S_ISDIR(info.st_mode) ? QString() : errorText(ENOTDIR);
}

QString currentFolder(QString *reason)
{
    char buffer[PATH_MAX];
    errno = 0;
    const char *folder = ::getcwd(buffer, sizeof buffer);
    // A folder that was deleted may come back as "(unreachable)/…".
    if (folder == nullptr || folder[0] != '/') {
        if (reason)
            *reason = errorText(folder == nullptr && errno != 0 ? errno : ENOENT);
        return {};
    }
    return QFile::decodeName(folder);
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace Platform
