#pragma once

#include "convert/jobs/savedjoblist.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

class JobListModel;
class QThread;
class QTimer;

// Keeps the job list in a file while it changes, so that it survives a crash:
// changes are gathered for a second, then a snapshot taken on the owner's
// thread is encoded and written on a thread of its own (a long list or a slow
// disk never holds up the window). A failed write is told once, until a write
// succeeds again, and changes nothing else.
class JobListStore : public QObject
{
    Q_OBJECT
public:
    // `snapshot` is called on the owner's thread when a write is due.
    JobListStore(QString filePath, std::function<SavedJobList()> snapshot,
                 QObject *parent = nullptr);
    // Waits for a write under way.
    ~JobListStore() override;
    Q_DISABLE_COPY_MOVE(JobListStore)

    QString filePath() const { return m_filePath; }
    // The list changed: it is written within a second, once however many
    // changes come in that second.
    void markChanged();
    // A change waits for the timer.
    bool writePending() const;
    // What the timer does: the snapshot now, written off this thread.
    void writeNow();
    // Returns once every write handed over is done (for the end and tests).
    void waitForWriter();
    // The program ends cleanly: nothing more is written and the file goes.
    void clear();
    // Snapshots written so far (for tests).
    int writesStarted() const { return m_writesStarted; }

signals:
    // A write failed after the last one succeeded: one line for the log.
    void problem(const QString &line);

private:
    void work();
    // On the owner's thread: the outcome of a write, empty when it worked.
    void onWritten(const QString &error);

    QString m_filePath;
    std::function<SavedJobList()> m_snapshot;
    QTimer *m_timer;
    bool m_failing = false;
    bool m_cleared = false;
    int m_writesStarted = 0;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<SavedJobList> m_next;
    bool m_busy = false;
    bool m_quit = false;
    QThread *m_thread = nullptr;
};

// Writes `list` to the file at `path` atomically; an empty list removes the
// file instead, so that no start offers nothing. Empty on success, otherwise
// the reason.
QString writeJobListFile(const QString &path, const SavedJobList &list);

// The list kept at `path`: nothing and no problem when there is no file;
// nothing with the reason when the file is not a regular one, larger than
// kMostJobListBytes, of another format, or damaged.
DecodedJobList readJobListFile(const QString &path);

// The list as it stands: `runningOutput` gives the output a run is writing
// for an entry, empty when none is.
SavedJobList jobListSnapshot(const JobListModel &model,
                             const std::function<QString(quint64)> &runningOutput,
                             const QString &programVersion);
