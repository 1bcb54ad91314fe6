#include "platform/files.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

bool entryExists(const QString &path)
{
    struct stat info;
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QString makeFolders(const QString &path, QStringList *created)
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
        const QString parentError = makeFolders(QFile::decodeName(bytes.left(slash)), created);
        if (!parentError.isEmpty())
            return parentError;
    }
    if (::mkdir(bytes.constData(), 0777) == 0) {
        if (created)
            *created << QFile::decodeName(bytes);
    } else if (errno != EEXIST) {
        return errorText(errno);
    }
    if (::stat(bytes.constData(), &info) != 0)
        return errorText(errno);
    return S_ISDIR(info.st_mode) ? QString() : errorText(ENOTDIR);
}

void removeCreatedFolders(const QStringList &created)
{
    // rmdir removes only an empty folder, so nothing anyone put there goes.
    for (auto it = created.crbegin(); it != created.crend(); ++it)
        ::rmdir(QFile::encodeName(*it).constData());
}

EntryKind kindOf(const QString &path)
{
    struct stat info;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return EntryKind::Missing;
    if (S_ISREG(info.st_mode))
        return EntryKind::RegularFile;
    return S_ISDIR(info.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 most)
{
    // Non-blocking, so a pipe put in the file's place cannot hold the open;
    // the type is checked on what was opened, not on the name.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    std::optional<QByteArray> result;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= most) {
        QByteArray data;
        char buffer[65536];
        ssize_t n = 0;
        while (data.size() <= most && (n = ::read(fd, buffer, sizeof buffer)) > 0)
            data.append(buffer, n);
        if (n >= 0 && data.size() <= most)
            result = std::move(data);
    }
    ::close(fd);
    return result;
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

std::vector<FolderEntry> readFolder(const QByteArray &path)
{
    std::vector<FolderEntry> entries;
    DIR *folder = ::opendir(path.constData());
    if (!folder)
        return entries;
    const int fd = ::dirfd(folder);
    while (const dirent *entry = ::readdir(folder)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        // The folder's own record says what most entries are; links and
        // file systems that do not say are asked.
        bool folderEntry = entry->d_type == DT_DIR;
        bool link = entry->d_type == DT_LNK;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info;
            if (entry->d_type == DT_UNKNOWN) {
                if (::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                link = S_ISLNK(info.st_mode);
            }
            if (::fstatat(fd, name, &info, 0) != 0)
                continue; // gone meanwhile, or a link to nowhere
            if (!S_ISDIR(info.st_mode) && !S_ISREG(info.st_mode))
                continue;
            folderEntry = S_ISDIR(info.st_mode);
        } else if (entry->d_type != DT_DIR && entry->d_type != DT_REG) {
            continue; // sockets, devices, pipes
        }
        entries.push_back({QByteArray(name), folderEntry, link});
    }
    ::closedir(folder);
    return entries;
}

QByteArray realPath(const QByteArray &path)
{
    char *resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return {};
    QByteArray result(resolved);
    std::free(resolved);
    return result;
}

bool isFolder(const QByteArray &path)
{
    struct stat info;
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace Platform
