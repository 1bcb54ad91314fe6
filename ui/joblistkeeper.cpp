/*
 * Keeps the window's job list in a JSON file under a state folder, with a lock file beside it so
 * that one window at a time writes there. start takes the lock, reads any list left in the file,
 * and then either offers it on the restore bar or saves at once. keepIn creates the store. The
 * store's snapshot callback combines the model with the run's output paths and, while a run is
 * under way, its choices. Model and run signals all lead to listChanged, which marks the store
 * only when no offered list is waiting for a decision. restore and discard settle the offer and
 * hand the old list to cleanUp, which removes dead leftovers on a worker thread and then emits
 * cleanedUp.
 */
#include "ui/joblistkeeper.h"

#include "convert/jobs/deadrunleftovers.h"
#include "convert/jobs/joblistmodel.h"
#include "convert/jobs/jobliststore.h"
#include "convert/run/batchrun.h"
#include "platform/files.h"
#include "platform/wholefile.h"
#include "ui/restorebar.h"

#include <QThread>

#include <cerrno>
#include <memory>

namespace {

const QString kFileName = QStringLiteral("joblist.json");
const QString kLockName = QStringLiteral("joblist.lock");

// 0 when the lock is ours, EWOULDBLOCK when another window holds it, or the
// errno of what failed.
int takeLock(const QString &path, Platform::FileLock &lock)
{
    // Three tries cover a race with another window. A failed tryLock on a file that exists is read
    // as held elsewhere. Otherwise the file is created locked, and EEXIST means another window
    // created it between the two calls, so the loop tries to lock that file again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (Platform::FileLock::tryLock(path, lock))
            return 0;
        if (Platform::entryExists(path))
            return EWOULDBLOCK;
        const int error = Platform::FileLock::createLocked(path, lock);
        if (error != EEXIST) // otherwise another window made it first: try it
            return error;
    }
    // Three such races in a row are reported as another window holding the lock.
    return EWOULDBLOCK;
}

} // namespace

JobListKeeper::JobListKeeper(Parts parts, QObject *parent) : QObject(parent), m_parts(parts)
{
    connect(&m_parts.bar, &RestoreBar::restoreChosen, this, &JobListKeeper::restore);
    connect(&m_parts.bar, &RestoreBar::discardChosen, this, &JobListKeeper::discard);
}

JobListKeeper::~JobListKeeper()
{
    // The worker thread is this object's child, and Qt aborts when a running QThread is destroyed,
    // so any clean-up still under way is waited for first; m_cleaner is null once the finished
    // handler's deleteLater has run.
    if (m_cleaner)
        m_cleaner->wait();
}

bool JobListKeeper::isKeeping() const
{
    return m_store != nullptr;
}

void JobListKeeper::start(const QString &folder)
{
    // A second call or an empty folder does nothing, so the lock and the store are set up at most
    // once.
    if (m_store || folder.isEmpty())
        return;
    if (const QString error = Platform::makeFolders(folder); !error.isEmpty()) {
        m_parts.log(tr("The job list cannot be kept in %1 (%2).").arg(folder, error));
        return;
    }
    // The lock is taken before the file is read, so a second window neither reads nor overwrites
    // the list another window keeps.
    if (const int error = takeLock(folder + u'/' + kLockName, m_lock); error != 0) {
        m_parts.log(error == EWOULDBLOCK
                        ? tr("Another Ambrell window keeps its job list in %1; this "
                             "window's list is not kept.")
                              .arg(folder)
                        : tr("The job list cannot be kept in %1 (%2).")
                              .arg(folder, Platform::errorText(error)));
        return;
    }
    const QString path = folder + u'/' + kFileName;
    DecodedJobList decoded = readJobListFile(path);
    const QString problem = decoded.problem;
    // An empty saved list is not offered; a decode problem is only logged, and the list is still
    // kept at the same path from now on.
    if (decoded.list && !decoded.list->jobs.empty())
        m_offered = std::move(decoded.list);
    if (!problem.isEmpty())
        m_parts.log(tr("The saved job list %1 was ignored: %2.").arg(path, problem));

    keepIn(path);

    // With an offer pending, the bar shows how many saved entries are unconverted and nothing is
    // marked. Otherwise, entries already in the model before start are marked at once, since no
    // insertion signal will come for them.
    if (m_offered)
        m_parts.bar.offer(unconvertedCount(*m_offered));
    else if (m_parts.model.rowCount() > 0)
        listChanged();
}

void JobListKeeper::keepIn(const QString &path)
{
    m_store = new JobListStore(
        path,
        [this] {
            // The store calls this to build what it writes: each entry together with the output
            // its running conversion writes to, looked up by id, which is empty for ids not
            // running. Run choices are included only while a run is under way.
            const QHash<quint64, QString> outputs = m_parts.run.runningOutputs();
            SavedJobList list = jobListSnapshot(
                m_parts.model, [&outputs](quint64 id) { return outputs.value(id); },
                m_parts.programVersion);
            if (m_parts.run.isRunning())
                list.runChoices = m_runChoices;
            return list;
        },
        this);
    connect(m_store, &JobListStore::problem, this,
            [this](const QString &line) { m_parts.log(line); });
    // A run reads its settings afresh for each entry: the latest are kept.
    const auto takeRunChoices = [this] {
        if (m_parts.runChoices)
            m_runChoices = m_parts.runChoices();
    };
    // These are connected before the listChanged connections below on the same signals, and Qt
    // calls slots in connection order, so m_runChoices is updated before the store is marked.
    connect(&m_parts.run, &BatchRun::runStarted, this, takeRunChoices);
    connect(&m_parts.run, &BatchRun::entryStarting, this, takeRunChoices);
    // What the file holds changes with these; a running entry's progress
    // does not change it.
    connect(&m_parts.model, &QAbstractItemModel::rowsInserted, this, &JobListKeeper::listChanged);
    connect(&m_parts.model, &QAbstractItemModel::rowsRemoved, this, &JobListKeeper::listChanged);
    connect(&m_parts.model, &QAbstractItemModel::modelReset, this, &JobListKeeper::listChanged);
    connect(&m_parts.model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &first, const QModelIndex &last) {
                // Only edits whose column span includes the range column change the saved list;
                // state changes arrive through the run signals below instead.
                if (first.column() <= JobListModel::RangeColumn &&
                    last.column() >= JobListModel::RangeColumn)
                    listChanged();
            });
    // Entry states and running outputs change at these run events, so each one is a point to save.
    connect(&m_parts.run, &BatchRun::runStarted, this, &JobListKeeper::listChanged);
    connect(&m_parts.run, &BatchRun::entryStarting, this, &JobListKeeper::listChanged);
    connect(&m_parts.run, &BatchRun::entryFinished, this, &JobListKeeper::listChanged);
    connect(&m_parts.run, &BatchRun::runFinished, this, &JobListKeeper::listChanged);
}

void JobListKeeper::listChanged()
{
    // The file still holds the offered list until the user has chosen.
    if (m_store && !m_offered)
        m_store->markChanged();
}

void JobListKeeper::restore()
{
    if (!m_offered)
        return;
    // The offer is moved out and cleared before the entries are added. That way the rowsInserted
    // from addEntries reaches listChanged with no offer pending, and the restored list gets
    // written.
    const SavedJobList list = std::move(*m_offered);
    m_offered.reset();
    m_parts.bar.hide();
    std::vector<JobListModel::NewEntry> entries;
    entries.reserve(list.jobs.size());
    for (const SavedJob &job : list.jobs)
        entries.push_back({job.path, job.sourceFolder, restoredState(job.state), job.range});
    m_parts.model.addEntries(entries);
    // Converted again as they were started, not with what the window holds.
    if (!list.runChoices.empty() && m_parts.showRunChoices)
        m_parts.showRunChoices(list.runChoices);
    listChanged();

    cleanUp(list);
}

void JobListKeeper::cleanUp(const SavedJobList &list)
{
    // When no running destinations are listed there is nothing to clean, so cleanedUp is emitted
    // at once, before restore or discard returns.
    if (runningDestinations(list).empty()) {
        emit cleanedUp();
        return;
    }
    // Each folder is listed and its leftovers' locks are tried: on a slow or
    // remote disk that takes a while.
    auto lines = std::make_shared<QStringList>();
    // The list is captured by copy, since the caller's list ends when restore or discard returns.
    m_cleaner = QThread::create([list, lines] { *lines = removeDeadRunLeftovers(list); });
    m_cleaner->setParent(this);
    // The context object is this, so the handler runs on the UI thread, where logging is done.
    connect(m_cleaner, &QThread::finished, this, [this, lines] {
        for (const QString &line : std::as_const(*lines))
            m_parts.log(line);
        // deleteLater is used because the thread object is still delivering finished; the QPointer
        // then becomes null.
        m_cleaner->deleteLater();
        emit cleanedUp();
    });
    m_cleaner->start(QThread::LowPriority);
}

void JobListKeeper::discard()
{
    if (!m_offered)
        return;
    const SavedJobList list = std::move(*m_offered);
    m_offered.reset();
    m_parts.bar.hide();
    if (m_store) {
        // The offered file is removed now rather than at the store's next write; listChanged then
        // marks the store so that the current list is written again.
        Platform::removeFileDurably(m_store->filePath());
        listChanged();
    }
    cleanUp(list);
}

void JobListKeeper::closeCleanly()
{
    if (!m_store)
        return;
    if (m_offered) {
        // Undecided: the file stays as it was, for the next start to offer.
        delete m_store;
        m_store = nullptr;
        return;
    }
    // A clean close empties the store, so the next start finds nothing to offer.
    m_store->clear();
}
