#pragma once

#include <QString>
#include <QtGlobal>

namespace Platform {

// An advisory lock (flock) on a file, held for as long as this object lives
// or until release(). The system drops it when the process dies however it
// dies, which tells a dead run's files from a live run's.
class FileLock
{
public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock &&other) noexcept;
    FileLock &operator=(FileLock &&other) noexcept;
    Q_DISABLE_COPY(FileLock)

    bool isHeld() const { return m_fd >= 0; }
    void release();

    // Creates a file at `path` (nothing may be there) that is locked before it
    // has a name, so no one ever finds it unlocked. Returns 0 or the errno.
    static int createLocked(const QString &path, FileLock &lock);
    // Takes the lock of the file or folder at `path` when no one holds it
    // (links are not followed); false when it is held or nothing is there.
    static bool tryLock(const QString &path, FileLock &lock);

private:
    explicit FileLock(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

} // namespace Platform
