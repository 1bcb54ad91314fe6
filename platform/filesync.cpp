/*
 * Makes files durable and identifies what lies at a path. The sync steps go through the FileSync
 * interface, whose one system instance maps each step to the matching POSIX call and returns 0 or
 * the errno. Identities come from lstat or stat, and an empty identity with size -1 stands for
 * nothing there.
 */
#include "platform/filesync.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

int syncPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // The fsync error is kept and returned after close; close's own result is ignored.
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

class SystemFileSync : public FileSync
{
public:
    // With O_NOFOLLOW, a link at `path` makes the open fail instead of syncing what it points to.
    int syncFile(const QString &path) override { return syncPath(path, O_RDONLY | O_NOFOLLOW); }
    int rename(const QString &from, const QString &to) override
    {
        return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
                   ? 0
                   : errno;
    }
    int renameNoReplace(const QString &from, const QString &to) override
    {
        return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                           QFile::encodeName(to).constData(), RENAME_NOREPLACE) == 0
                   ? 0
                   : errno;
    }
    int syncFolder(const QString &path) override
    {
        // An empty path stands for the root folder, so a file named without a folder still has one
        // to sync.
        return syncPath(path.isEmpty() ? QStringLiteral("/") : path, O_RDONLY | O_DIRECTORY);
    }
};

// Device and inode together tell one file from another, so callers can see whether a name now
// leads somewhere else.
FileIdentity identityFrom(const struct stat &info)
{
    FileIdentity identity;
    identity.device = quint64(info.st_dev);
    identity.inode = quint64(info.st_ino);
    identity.size = qint64(info.st_size);
    identity.regular = S_ISREG(info.st_mode);
    return identity;
}

} // namespace

FileIdentity identityOf(const QString &path)
{
    struct stat info;
    // Any failure, a missing entry included, gives the default identity with size -1.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return identityFrom(info);
}

FileIdentity identityOfTarget(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return identityFrom(info);
}

FileSync &systemFileSync()
{
    // One shared instance, made on the first call; C++ makes that first construction happen once
    // even with threads.
    static SystemFileSync sync;
    return sync;
}

void removeTree(const QString &path)
{
    // The result is not reported: a tree only partly removed looks the same to the caller.
    QDir(path).removeRecursively();
}

} // namespace Platform
