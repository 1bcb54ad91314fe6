/*
 * Saves and loads the job list file and runs its deferred writer. writeJobListFile and
 * readJobListFile turn a SavedJobList into the file and back through the encoder and Platform
 * helpers, and jobListSnapshot copies the model row by row. In JobListStore, markChanged starts a
 * one-second single-shot timer whose timeout calls writeNow. writeNow takes a snapshot on the
 * owner's thread and hands it to a worker thread through m_next under m_mutex; the worker writes
 * the file and posts the outcome back. clear stops further writes, waits for the worker and
 * removes the file.
 */
#include "convert/jobs/jobliststore.h"

#include "convert/jobs/joblistmodel.h"
#include "platform/files.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int kGatherMs = 1000;
} // namespace

QString writeJobListFile(const QString &path, const SavedJobList &list)
{
    if (list.jobs.empty()) {
        const int error = Platform::removeFileDurably(path);
        return error == 0 ? QString() : Platform::errorText(error);
    }
    const QByteArray bytes = encodeJobList(list);
    // The size check runs on the encoded bytes, with the same limit readJobListFile applies.
    if (bytes.size() > kMostJobListBytes) {
        // A file the next start would refuse must not stand for this list.
        Platform::removeFileDurably(path);
        return QCoreApplication::translate("JobListStore", "the list is larger than %1 MiB")
            .arg(kMostJobListBytes >> 20);
    }
    const int error = Platform::replaceWholeFile(path, bytes);
    return error == 0 ? QString() : Platform::errorText(error);
}

DecodedJobList readJobListFile(const QString &path)
{
    const Platform::WholeFile file = Platform::readWholeFile(path, kMostJobListBytes);
    switch (file.outcome) {
    case Platform::WholeFile::Outcome::Read:
        return decodeJobList(file.bytes);
    case Platform::WholeFile::Outcome::Missing:
        return {};
    case Platform::WholeFile::Outcome::NotRegular:
        return {std::nullopt,
                QCoreApplication::translate("JobListStore", "it is not a regular file")};
    case Platform::WholeFile::Outcome::TooLarge:
        return {std::nullopt,
                QCoreApplication::translate("JobListStore", "it is larger than %1 MiB")
                    .arg(kMostJobListBytes >> 20)};
    case Platform::WholeFile::Outcome::Failed:
        break;
    }
    // Failed leaves the switch and reports the platform error.
    return {std::nullopt, Platform::errorText(file.error)};
}

SavedJobList jobListSnapshot(const JobListModel &model,
                             const std::function<QString(quint64)> &runningOutput,
                             const QString &programVersion)
{
    SavedJobList list;
    list.programVersion = programVersion;
    const JobIndex &jobs = model.jobs();
    list.jobs.reserve(size_t(jobs.size()));
    for (qsizetype row = 0; row < jobs.size(); ++row) {
        // An empty function means no run is under way; non-empty output marks an entry being
        // written.
        const QString output = runningOutput ? runningOutput(jobs.idAt(row)) : QString();
        SavedJob job;
        job.path = jobs.pathAt(row);
        job.state = savedStateOf(model.stateAt(row), !output.isEmpty());
        job.sourceFolder = model.sourceFolderAt(row);
        job.range = model.range(jobs.idAt(row));
        // The folder is the text before the last slash, kept to at least one character:
        // "/out/a.mkv" gives "/out", and "/a.mkv" gives "/".
        if (!output.isEmpty())
            job.destinationFolder = output.left(std::max<qsizetype>(output.lastIndexOf(u'/'), 1));
        list.jobs.push_back(std::move(job));
    }
    return list;
}

JobListStore::JobListStore(QString filePath, std::function<SavedJobList()> snapshot,
                           QObject *parent)
    : QObject(parent), m_filePath(std::move(filePath)), m_snapshot(std::move(snapshot)),
      m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(kGatherMs);
    connect(m_timer, &QTimer::timeout, this, &JobListStore::writeNow);
}

JobListStore::~JobListStore()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void JobListStore::markChanged()
{
    // A running timer is not restarted, so a steady stream of changes still writes once a second
    // instead of being pushed back each time.
    if (!m_cleared && !m_timer->isActive())
        m_timer->start();
}

bool JobListStore::writePending() const
{
    return m_timer->isActive();
}

void JobListStore::writeNow()
{
    m_timer->stop();
    // After clear, no snapshot is taken, so the removed file is not written again.
    if (m_cleared)
        return;
    SavedJobList list = m_snapshot();
    ++m_writesStarted;
    {
        std::lock_guard lock(m_mutex);
        // A write still waiting is out of date: this one replaces it.
        m_next = std::move(list);
    }
    // The thread starts on the first write, so a list that never changes starts none.
    if (!m_thread) {
        m_thread = QThread::create([this] { work(); });
        m_thread->setObjectName(QStringLiteral("JobListStore"));
        m_thread->start(QThread::LowPriority);
    }
    m_wake.notify_all();
}

void JobListStore::waitForWriter()
{
    // Woken by the worker after each write; returns when no snapshot waits and none is being
    // written.
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return !m_next && !m_busy; });
}

void JobListStore::clear()
{
    // Set first, so a later markChanged or writeNow does nothing.
    m_cleared = true;
    m_timer->stop();
    {
        std::lock_guard lock(m_mutex);
        m_next.reset();
    }
    waitForWriter();
    // The file is removed only after the worker is idle, so a write in progress cannot recreate it
    // afterwards.
    Platform::removeFileDurably(m_filePath);
}

void JobListStore::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_quit || m_next; });
        // Quit is checked before m_next, so a snapshot still waiting at destruction is dropped,
        // not written.
        if (m_quit)
            return;
        const SavedJobList list = std::move(*m_next);
        m_next.reset();
        m_busy = true;
        // The lock is released during the write, so writeNow can hand over a newer snapshot
        // meanwhile; m_busy tells waitForWriter a write is still running.
        lock.unlock();
        const QString error = writeJobListFile(m_filePath, list);
        // The outcome is queued to the owner's thread, where m_failing and the signal are used.
        QMetaObject::invokeMethod(
            this, [this, error] { onWritten(error); }, Qt::QueuedConnection);
        lock.lock();
        m_busy = false;
        m_wake.notify_all();
    }
}

void JobListStore::onWritten(const QString &error)
{
    if (error.isEmpty()) {
        m_failing = false;
        return;
    }
    // Only the first failure after a success is reported, and nothing is reported after clear.
    if (m_failing || m_cleared)
        return;
    m_failing = true;
    emit problem(tr("The job list cannot be kept in %1 (%2); it will not come back "
                    "if Ambrell ends without closing.")
                     .arg(m_filePath, error));
}
