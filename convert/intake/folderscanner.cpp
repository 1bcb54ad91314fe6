/*
 * Runs folder scans on one low-priority worker thread and hands the files found to the owner's
 * thread in batches. enqueue() queues a list of paths and starts the thread on first use, and
 * work() takes requests one at a time. runRequest() gathers the files found, and deliver() appends
 * them under the mutex to m_found. m_foundRuns records how many consecutive paths came from each
 * source folder. The owner answers pathsReady by calling take(). idle is emitted once nothing is
 * queued, being scanned or waiting to be taken. A generation number, raised by cancel() and the
 * destructor, makes a stale scan's deliveries drop their batch and stop.
 */
#include "convert/intake/folderscanner.h"

#include "convert/intake/droppedfiles.h"
#include "convert/intake/folderscan.h"

#include <QThread>

#include <algorithm>

namespace {
// Paths handed over at once: few enough that the lock is brief, many enough
// that a large folder is not a stream of tiny hand-overs.
constexpr qsizetype kBatch = 256;
} // namespace

FolderScanner::FolderScanner(QObject *parent) : QObject(parent) {}

FolderScanner::~FolderScanner()
{
    {
        // Everything queued is dropped and the generation raised, so a running scan stops at its
        // next check. The thread is then woken and joined before it is deleted, because work()
        // uses this object.
        std::lock_guard lock(m_mutex);
        m_quit = true;
        m_requests.clear();
        ++m_generation;
        m_stopScan = true;
    }
    m_wake.notify_all();
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void FolderScanner::enqueue(const QStringList &paths)
{
    {
        std::lock_guard lock(m_mutex);
        // Status counts start over only when nothing is pending, so paths enqueued during a scan
        // add to the same totals.
        if (!isBusyLocked())
            m_status = {};
        // A new request lets idle be emitted again once that request is finished.
        m_idleSent = false;
        m_requests.push_back(paths);
    }
    if (!m_thread) {
        // The thread is created on the first request and lives until destruction; later requests
        // reuse it.
        m_thread = QThread::create([this] { work(); });
        m_thread->setObjectName(QStringLiteral("FolderScanner"));
        m_thread->start(QThread::LowPriority);
    }
    m_wake.notify_all();
}

// Drops queued and undelivered paths. The running scan sees m_stopScan, and its later deliveries
// fail the generation check. idle can follow at once only when no scan is running; otherwise
// work() checks after the scan ends.
void FolderScanner::cancel()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
    m_found.clear();
    m_foundRuns.clear();
    m_readySent = false;
    ++m_generation;
    m_stopScan = true;
    idleCheckLocked();
}

// Returns at most max paths and never more than the front run holds, so all paths from one call
// share one source folder. With runs (A, 3) and (B, 5) and max 10, the first call returns A's
// three paths with *sourceFolder set to A, and the next call returns B's five.
QStringList FolderScanner::take(qsizetype max, QString *sourceFolder)
{
    std::lock_guard lock(m_mutex);
    QStringList out;
    if (sourceFolder)
        sourceFolder->clear();
    if (!m_foundRuns.empty()) {
        FoundRun &run = m_foundRuns.front();
        max = std::min(max, run.count);
        if (sourceFolder)
            *sourceFolder = run.sourceFolder;
        run.count -= max;
        if (run.count == 0)
            m_foundRuns.pop_front();
    }
    if (m_found.size() <= max) {
        out.swap(m_found);
    } else {
        out = m_found.first(max);
        m_found.remove(0, max);
    }
    // Emptying m_found lets deliver() post pathsReady again. The idle check runs only when
    // something was actually taken.
    if (m_found.isEmpty()) {
        m_readySent = false;
        if (!out.isEmpty())
            idleCheckLocked();
    }
    return out;
}

bool FolderScanner::isBusy() const
{
    std::lock_guard lock(m_mutex);
    return isBusyLocked();
}

// The caller must hold m_mutex.
bool FolderScanner::isBusyLocked() const
{
    return m_scanning || !m_requests.empty() || !m_found.isEmpty();
}

FolderScanner::Status FolderScanner::status() const
{
    std::lock_guard lock(m_mutex);
    return m_status;
}

void FolderScanner::idleCheckLocked()
{
    if (isBusyLocked())
        return;
    // Queued: a slot may call back in, and a new request may come first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            {
                std::lock_guard lock(m_mutex);
                // m_idleSent lets idle be emitted once per quiet spell, until enqueue() clears it.
                if (isBusyLocked() || m_idleSent)
                    return;
                m_idleSent = true;
            }
            emit idle();
        },
        Qt::QueuedConnection);
}

void FolderScanner::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Sleeps until there is a request or a shutdown; a shutdown wins even when requests are
        // queued.
        m_wake.wait(lock, [this] { return m_quit || !m_requests.empty(); });
        if (m_quit)
            return;
        const QStringList paths = std::move(m_requests.front());
        m_requests.pop_front();
        // The generation is captured along with the request, so a cancel after this point makes
        // the request's deliveries fail.
        const quint64 generation = m_generation;
        m_stopScan = false;
        m_scanning = true;
        // Unlocked during the scan, so enqueue(), take() and cancel() do not wait on the disk.
        lock.unlock();
        runRequest(paths, generation);
        lock.lock();
        m_scanning = false;
        idleCheckLocked();
    }
}

void FolderScanner::runRequest(const QStringList &paths, quint64 generation)
{
    QStringList batch;
    QString sourceFolder;
    bool stopped = false;
    // enteringFolder only records the folder for status(). foundFile buffers paths and flushes
    // them every kBatch. When a delivery is refused, it sets m_stopScan, which is the flag
    // scanFolder polls, and that ends the walk.
    const FolderScanSink sink{[this](const QString &folder) {
                                  std::lock_guard lock(m_mutex);
                                  m_status.folder = folder;
                              },
                              [&](const QString &file) {
                                  batch << file;
                                  if (batch.size() >= kBatch &&
                                      !deliver(batch, sourceFolder, generation)) {
                                      stopped = true;
                                      m_stopScan = true;
                                  }
                              }};
    // Each path's batch is flushed right after that path is handled, so one batch never mixes
    // source folders. A plain file is delivered with an empty source folder.
    for (const QString &path : paths) {
        if (stopped || m_stopScan)
            return;
        if (isFolderPath(path)) {
            sourceFolder = path;
            scanFolder(path, sink, &m_stopScan);
        } else if (isAcceptedVideoName(path)) {
            sourceFolder.clear();
            batch << path;
        }
        if (!deliver(batch, sourceFolder, generation))
            return;
    }
}

// A stale generation empties the batch and returns false. Otherwise the paths are appended and
// counted in the last run when its source folder matches, or in a new run when it does not. Two
// plain files from separate paths both have an empty source, so they share one run.
bool FolderScanner::deliver(QStringList &batch, const QString &sourceFolder, quint64 generation)
{
    std::lock_guard lock(m_mutex);
    if (generation != m_generation) {
        batch.clear();
        return false;
    }
    if (batch.isEmpty())
        return true;
    m_status.found += batch.size();
    if (m_foundRuns.empty() || m_foundRuns.back().sourceFolder != sourceFolder)
        m_foundRuns.push_back({sourceFolder, 0});
    m_foundRuns.back().count += batch.size();
    m_found += batch;
    batch.clear();
    // pathsReady is posted only once until take() empties m_found, so a fast scan does not flood
    // the owner's event queue.
    if (!m_readySent) {
        m_readySent = true;
        QMetaObject::invokeMethod(this, &FolderScanner::pathsReady, Qt::QueuedConnection);
    }
    return true;
}
