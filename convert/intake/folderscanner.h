#pragma once

#include <QObject>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

class QThread;

// Folder scans on a thread of their own, one request after another in the
// order given. Found paths wait here until the owner's thread takes them in
// portions of its choosing, so a folder of any size never floods its event
// loop with work.
class FolderScanner : public QObject
{
    Q_OBJECT
public:
    explicit FolderScanner(QObject *parent = nullptr);
    // Cancels and waits for the thread.
    ~FolderScanner() override;
    Q_DISABLE_COPY_MOVE(FolderScanner)

    // Queues paths as expandPaths() takes them from a drop: folders scanned,
    // other paths kept when they have a video extension.
    void enqueue(const QStringList &paths);
    // Forgets the queued requests and the found paths not yet taken.
    void cancel();
    // Up to `max` found paths, in order, all from one request path: when
    // `sourceFolder` is given it is set to that path if it was a folder
    // (the entries' source folder), otherwise emptied.
    QStringList take(qsizetype max, QString *sourceFolder = nullptr);
    // A request is waiting or running, or found paths wait to be taken.
    bool isBusy() const;

    struct Status
    {
        QString folder;      // the folder being walked
        qsizetype found = 0; // video files found in this busy spell
    };
    Status status() const;

signals:
    // Found paths wait; sent again only after take() has emptied them.
    void pathsReady();
    // Every request is done and every found path taken (or cancelled).
    void idle();

private:
    void work();
    void runRequest(const QStringList &paths, quint64 generation);
    // Hands found paths over; false when the request was cancelled.
    bool deliver(QStringList &batch, const QString &sourceFolder, quint64 generation);
    bool isBusyLocked() const;
    // Under the lock: sends idle() once nothing is left to do.
    void idleCheckLocked();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<QStringList> m_requests;
    QStringList m_found;
    // m_found in runs of paths from one source folder ("" for plain files).
    struct FoundRun
    {
        QString sourceFolder;
        qsizetype count = 0;
    };
    std::deque<FoundRun> m_foundRuns;
    Status m_status;
    quint64 m_generation = 0;
    bool m_scanning = false;
    bool m_readySent = false;
    bool m_idleSent = false;
    bool m_quit = false;
    std::atomic<bool> m_stopScan{false};
    QThread *m_thread = nullptr;
};
