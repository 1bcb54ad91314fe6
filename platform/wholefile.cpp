/*
 * Reads and replaces small files with raw POSIX calls. readWholeFile opens without blocking, uses
 * fstat to refuse anything that is not a regular file or is over maxBytes, then reads into a
 * buffer one byte larger than the stated size. replaceWholeFile writes a sibling temporary and
 * leaves syncing, renaming and folder syncing to the given FileSync, deleting the temporary on any
 * failure. removeFileDurably unlinks and then syncs the folder that folderOf finds. Both return 0
 * or an errno value.
 */
#include "platform/wholefile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

// "a/b" gives "a", "/b" gives "/" because the slash is at index 0, and "b" with no slash gives
// ".".
QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash > 0 ? path.left(slash)
                     : QString(slash == 0 ? QStringLiteral("/") : QStringLiteral("."));
}

// Loops because write may store fewer bytes than asked. Returns 0 once every byte is written, or
// the errno of the first failure other than EINTR; empty bytes return 0 at once.
int writeAll(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        at += written;
        left -= written;
    }
    return 0;
}

} // namespace

WholeFile readWholeFile(const QString &path, qint64 maxBytes)
{
    WholeFile file;
    // Non-blocking: opening a FIFO must not wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Only ENOENT counts as Missing, which is also a fresh WholeFile's default; any other open
        // error is Failed.
        file.outcome = errno == ENOENT ? WholeFile::Outcome::Missing : WholeFile::Outcome::Failed;
        file.error = errno;
        return file;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        file.outcome = WholeFile::Outcome::Failed;
        file.error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        // Directories, FIFOs and devices are refused without reading, with error left at 0.
        file.outcome = WholeFile::Outcome::NotRegular;
    } else if (info.st_size > maxBytes) {
        // A file exactly maxBytes long still passes.
        file.outcome = WholeFile::Outcome::TooLarge;
    } else {
        file.outcome = WholeFile::Outcome::Read;
        // One byte past the bound tells a file that grew since fstat.
        QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
        qsizetype filled = 0;
        // With st_size 10 and maxBytes 10 the buffer holds 11 bytes. An unchanged file stops at 10
        // when read returns 0; a file that grew yields an eleventh byte, so filled exceeds
        // maxBytes.
        while (filled < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                file.outcome = WholeFile::Outcome::Failed;
                file.error = errno;
                break;
            }
            // End of file: a file that shrank since fstat leaves filled below the buffer size.
            if (got == 0)
                break;
            filled += got;
            if (filled > maxBytes) {
                file.outcome = WholeFile::Outcome::TooLarge;
                break;
            }
        }
        if (file.outcome == WholeFile::Outcome::Read) {
            // Drops the spare byte, or the unfilled tail when the file shrank.
            bytes.truncate(filled);
            file.bytes = bytes;
        }
    }
    ::close(fd);
    return file;
}

int replaceWholeFile(const QString &path, const QByteArray &bytes, FileSync &sync)
{
    const QString folder = folderOf(path);
    // One writer per file (its owner holds a lock), so a fixed name does.
    const QString temporary = path + QStringLiteral(".new");
    // O_NOFOLLOW refuses a symbolic link at the temporary name, and O_TRUNC empties a temporary
    // left over from an earlier failure. Mode 0600 applies only when the file is created.
    const int fd = ::open(QFile::encodeName(temporary).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    int error = writeAll(fd, bytes);
    // A close error still counts, because close can report a failed write; an earlier write error
    // takes precedence.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // Each step runs only while error is still 0, so the first failure is the one returned.
    if (error == 0)
        error = sync.syncFile(temporary);
    if (error == 0)
        error = sync.rename(temporary, path);
    if (error != 0) {
        ::unlink(QFile::encodeName(temporary).constData());
        return error;
    }
    // The rename lasts through a crash only once the folder holding the entry is synced.
    return sync.syncFolder(folder);
}

int removeFileDurably(const QString &path, FileSync &sync)
{
    // A file already gone counts as removed and returns 0 without syncing the folder.
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        return errno == ENOENT ? 0 : errno;
    return sync.syncFolder(folderOf(path));
}

} // namespace Platform
