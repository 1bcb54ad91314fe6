#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace Platform {

// The kernel's notice of changes in folders (inotify), one watch per folder:
// a watch reports its folder's own entries, not those of its subfolders.
// Paths are bytes, as names are on disk.
class FolderWatch : public QObject
{
    Q_OBJECT
public:
    explicit FolderWatch(QObject *parent = nullptr);
    ~FolderWatch() override;
    Q_DISABLE_COPY_MOVE(FolderWatch)

    // Empty when the kernel gave this watch its queue, otherwise why not.
    QString error() const { return m_error; }
    // Starts watching the folder at `path`. Empty on success (also when it
    // is watched already), otherwise the reason.
    QString add(const QByteArray &path);
    // Stops watching `path` and every watched folder below it.
    void remove(const QByteArray &path);
    bool isWatched(const QByteArray &path) const;
    QList<QByteArray> folders() const { return m_folders.values(); }

signals:
    // A file's name appeared in a watched folder: made empty for writing, or
    // linked in whole (a hard link; a file written unnamed, O_TMPFILE, and
    // then linked, which Qt's own copy does), which no other event follows.
    void fileCreated(const QByteArray &path);
    // A file in a watched folder was closed after writing.
    void fileWritten(const QByteArray &path);
    // A file was moved (renamed) into a watched folder.
    void fileMovedIn(const QByteArray &path);
    // A file in a watched folder is being written.
    void fileChanging(const QByteArray &path);
    // A folder was made in, or moved into, a watched folder; it is not
    // watched until add() is called for it.
    void folderArrived(const QByteArray &path);
    // A watched folder was deleted, moved away or unmounted: it and the
    // watched folders below it are watched no more.
    void folderGone(const QByteArray &path);
    // The kernel's queue was full and changes were lost: whatever the
    // folders hold must be read again.
    void overflowed();

private:
    void readEvents();
    void forget(int descriptor);
    // Removes the watches of `path` and below; false when there were none.
    bool removeWatches(const QByteArray &path);
    // The same, telling of it (folderGone).
    void removeBelow(const QByteArray &path);

    int m_fd = -1;
    QString m_error;
    QSocketNotifier *m_notifier = nullptr;
    QHash<int, QByteArray> m_folders; // by watch descriptor
};

} // namespace Platform
