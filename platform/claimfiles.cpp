/*
 * Gathers who and where this process runs (host name, boot id, pid) and whether a pid of this host
 * is still alive, and wraps the raw system calls a shared-storage claim uses, each reporting
 * failure as an errno value rather than throwing or logging. None of them keeps state, so they may
 * be called in any order.
 */
#include "platform/claimfiles.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

QString hostName()
{
    char name[256] = {};
    // The array starts zeroed and one byte is held back, so a name that gethostname truncates
    // without a terminator still ends in a zero.
    if (::gethostname(name, sizeof name - 1) != 0)
        return QStringLiteral("localhost");
    return QString::fromLocal8Bit(name);
}

QString bootId()
{
    QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll()).trimmed();
}

qint64 currentProcessId()
{
    return qint64(::getpid());
}

bool processAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    // Signal 0 only checks the process exists; EPERM means it exists but belongs to another user.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

int linkNoReplace(const QString &from, const QString &to)
{
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return 0;
    return errno;
}

int touchFile(const QString &path)
{
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0) == 0)
        return 0;
    return errno;
}

qint64 modifiedAgeMs(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // The modification time in milliseconds: 5 s plus 250000000 ns gives 5250.
    const qint64 modified = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    return QDateTime::currentMSecsSinceEpoch() - modified;
}

int writeNewFile(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that makes no progress counts as EIO; the partial file is unlinked so no
        // truncated copy stays under the name.
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(QFile::encodeName(path).constData());
            return error;
        }
        written += n;
    }
    // An error from close is returned, but the written file then stays.
    return ::close(fd) == 0 ? 0 : errno;
}

} // namespace Platform
