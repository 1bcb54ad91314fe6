#include "platform/folderwatch.h"

#include "platform/files.h"

#include <QSocketNotifier>

#include <cerrno>
#include <climits>
#include <sys/inotify.h>
#include <unistd.h>

namespace Platform {

namespace {

// What each folder's watch reports. IN_MODIFY tells a file that is still
// being written from one that merely sits there; IN_MOVE_SELF a watched
// folder renamed away, whose old path names nothing now.
constexpr uint32_t kWatchMask = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE |
                                IN_MODIFY | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

QByteArray childPath(const QByteArray &folder, const char *name)
{
    QByteArray path = folder;
    if (!path.endsWith('/'))
        path += '/';
    return path + name;
}

} // namespace

FolderWatch::FolderWatch(QObject *parent) : QObject(parent)
{
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) {
        m_error = errorText(errno);
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FolderWatch::readEvents);
}

FolderWatch::~FolderWatch()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString FolderWatch::add(const QByteArray &path)
{
    if (m_fd < 0)
        return m_error;
    const int descriptor = ::inotify_add_watch(m_fd, path.constData(), kWatchMask);
    if (descriptor < 0) {
        // The kernel's limit on watches is the usual cause, and has a remedy.
        if (errno == ENOSPC)
            return errorText(ENOSPC) +
                   QStringLiteral(" (the limit fs.inotify.max_user_watches is reached)");
        return errorText(errno);
    }
    // The same folder reached again by another path (a link) keeps the
    // watch, and the path, it already had.
    if (!m_folders.contains(descriptor))
        m_folders.insert(descriptor, path);
    return {};
}

bool FolderWatch::removeWatches(const QByteArray &path)
{
    QList<int> gone;
    for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it)
        if (it.value() == path || it.value().startsWith(childPath(path, "")))
            gone << it.key();
    for (const int descriptor : std::as_const(gone)) {
        m_folders.remove(descriptor);
        ::inotify_rm_watch(m_fd, descriptor);
    }
    return !gone.isEmpty();
}

void FolderWatch::remove(const QByteArray &path)
{
    removeWatches(path);
}

bool FolderWatch::isWatched(const QByteArray &path) const
{
    for (const QByteArray &folder : m_folders)
        if (folder == path)
            return true;
    return false;
}

void FolderWatch::removeBelow(const QByteArray &path)
{
    if (removeWatches(path))
        emit folderGone(path);
}

void FolderWatch::forget(int descriptor)
{
    const auto it = m_folders.constFind(descriptor);
    if (it == m_folders.cend())
        return; // removed already: its last events are of no interest
    const QByteArray path = it.value();
    removeBelow(path);
}

void FolderWatch::readEvents()
{
    // Aligned for the events; room for many at once, and at least one with
    // the longest name.
    alignas(struct inotify_event) char buffer[64 * 1024];
    static_assert(sizeof buffer >= sizeof(struct inotify_event) + NAME_MAX + 1);
    for (;;) {
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        if (length <= 0)
            return; // EAGAIN: all read
        for (ssize_t at = 0; at < length;) {
            const auto *event = reinterpret_cast<const struct inotify_event *>(buffer + at);
            at += ssize_t(sizeof(struct inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                emit overflowed();
                continue;
            }
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) {
                forget(event->wd);
                continue;
            }
            const auto folder = m_folders.constFind(event->wd);
            if (folder == m_folders.cend() || event->len == 0)
                continue;
            const QByteArray path = childPath(folder.value(), event->name);
            if (event->mask & IN_ISDIR) {
                if (event->mask & (IN_CREATE | IN_MOVED_TO))
                    emit folderArrived(path);
                else if (event->mask & IN_MOVED_FROM)
                    removeBelow(path);
            } else if (event->mask & IN_CLOSE_WRITE) {
                emit fileWritten(path);
            } else if (event->mask & IN_MOVED_TO) {
                emit fileMovedIn(path);
            } else if (event->mask & IN_MODIFY) {
                emit fileChanging(path);
            } else if (event->mask & IN_CREATE) {
                emit fileCreated(path);
            }
        }
    }
}

} // namespace Platform
