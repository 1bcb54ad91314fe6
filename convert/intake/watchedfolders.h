#pragma once

#include "convert/intake/steadyfiles.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <chrono>

namespace Platform {
class FolderWatch;
}

// How long a new file's size and time must stay the same before it counts as
// complete. Its writer has closed it by then; the wait covers writers that
// close and open a file again while they fill it (downloads in parts,
// appending scripts), which on a local disk pause far less than this.
constexpr std::chrono::seconds kSteadyTime{3};
// How often waiting files are looked at.
constexpr std::chrono::seconds kSteadyPoll{1};

// Folders watched with everything below them, for video files that arrive
// complete. What the folders hold at the start counts as arriving too; new
// subfolders are watched, and read, as they come. Each file is handed out
// once; later changes to it are not looked at.
class WatchedFolders : public QObject
{
    Q_OBJECT
public:
    explicit WatchedFolders(QObject *parent = nullptr);
    ~WatchedFolders() override;
    Q_DISABLE_COPY_MOVE(WatchedFolders)

    // For tests: shorter waits than kSteadyTime and kSteadyPoll.
    void setTimes(std::chrono::milliseconds steady, std::chrono::milliseconds poll);
    // A folder that is neither watched nor read, nor anything below it, even
    // when it is made later: where the outputs go.
    void setExcludedFolder(const QString &folder) { m_excluded = folder; }

    // Starts watching the folders (absolute paths). False, with `error` set,
    // when the kernel gives no watch at all; a folder that cannot be watched
    // is told with notice().
    bool start(const QStringList &folders, QString *error);
    // Ends the watch; nothing is handed out after it.
    void stop();
    // The folders watched now, subfolders included.
    qsizetype watchedCount() const;

signals:
    // A complete video file, with the watched folder it is under.
    void fileReady(const QString &path, const QString &sourceFolder);
    // A line for the log: a folder that cannot be watched or is gone, a rescan.
    void notice(const QString &text);

private:
    // What the folder watch tells, handled for files and for folders.
    void connectFileEvents();
    void connectFolderEvents();
    void watchTree(const QString &folder);
    void rescan();
    bool isExcluded(const QString &folder) const;
    // Whether a file's event concerns a file that may be taken.
    bool isCandidate(const QString &path) const;
    QString rootOf(const QString &path) const;
    void noteLeadsOut(const QString &path, const QString &root);
    void poll();
    void schedulePoll();

    Platform::FolderWatch *m_watch = nullptr;
    SteadyFiles m_steady;
    QTimer m_poll;
    QStringList m_roots;
    QString m_excluded;
    QSet<QString> m_handed; // every file handed out in this watch
    bool m_stopped = true;
};

// Why watching `folders` (absolute) while writing to `destination` would
// convert the outputs again; empty when it would not. `keepTree` puts each
// folder's outputs in a folder of that folder's name below the destination.
QString watchDestinationConflict(const QStringList &folders, const QString &destination,
                                 bool keepTree);
