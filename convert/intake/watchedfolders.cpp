/*
 * Watches folder trees for video files and hands each out once it is complete. start() makes a
 * FolderWatch, connects its events and runs watchTree() on each root; that adds watches while
 * scanning and feeds found files to SteadyFiles. File events update SteadyFiles too, and a timer
 * polls it while anything waits. poll() records each steady file in m_handed and emits fileReady,
 * or a notice when the path leads out of its root. stop() sets m_stopped, which the handlers
 * check, and drops the watch.
 */
#include "convert/intake/watchedfolders.h"

#include "convert/intake/droppedfiles.h"
#include "convert/intake/folderscan.h"
#include "core/filenametext.h"
#include "platform/files.h"
#include "platform/folderwatch.h"

#include <QCoreApplication>
#include <QDir>

#include <utility>

namespace {

QString withoutTrailingSlashes(QString path)
{
    // The size check keeps "/" itself: "/videos//" becomes "/videos", while "/" stays "/".
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

bool isBelowOrAt(const QString &path, const QString &folder)
{
    // Appending the slash keeps "/a/bc" from counting as below "/a".
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

QString nameOf(const QString &path)
{
    // With no slash, lastIndexOf gives -1 and the whole path is the name.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// The same folder, by where its links lead when it exists, else by its text.
bool sameFolder(const QString &a, const QString &b)
{
    const QByteArray realA = Platform::realPath(encodeFileName(a));
    const QByteArray realB = Platform::realPath(encodeFileName(b));
    if (!realA.isEmpty() && !realB.isEmpty())
        return realA == realB;
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

WatchedFolders::WatchedFolders(QObject *parent)
    : QObject(parent), m_steady(kSteadyTime, &Platform::fileStamp)
{
    m_poll.setInterval(kSteadyPoll);
    connect(&m_poll, &QTimer::timeout, this, &WatchedFolders::poll);
}

WatchedFolders::~WatchedFolders() = default;

void WatchedFolders::setTimes(std::chrono::milliseconds steady, std::chrono::milliseconds poll)
{
    // A new SteadyFiles forgets any files already waiting.
    m_steady = SteadyFiles(steady, &Platform::fileStamp);
    m_poll.setInterval(poll);
}

bool WatchedFolders::start(const QStringList &folders, QString *error)
{
    // Stopping first means a second start never leaves an old watch connected.
    stop();
    m_watch = new Platform::FolderWatch(this);
    if (!m_watch->error().isEmpty()) {
        if (error)
            *error = m_watch->error();
        return false;
    }
    connectFileEvents();
    connectFolderEvents();
    // Cleared before the first scans, so events raised while they run are already accepted.
    m_stopped = false;
    m_roots.clear();
    // Duplicates are compared after trimming, so "/v/" and "/v" make one root.
    for (const QString &folder : folders) {
        const QString root = withoutTrailingSlashes(folder);
        if (!m_roots.contains(root))
            m_roots << root;
    }
    for (const QString &root : std::as_const(m_roots))
        watchTree(root);
    return true;
}

void WatchedFolders::connectFileEvents()
{
    using FileEvent = void (Platform::FolderWatch::*)(const QByteArray &);
    using SteadyStep = void (SteadyFiles::*)(const QString &);
    // A file made empty is taken only once it has data; one linked in whole
    // has no other event to wait for.
    static const std::pair<FileEvent, SteadyStep> steps[] = {
        {&Platform::FolderWatch::fileWritten, &SteadyFiles::written},
        {&Platform::FolderWatch::fileMovedIn, &SteadyFiles::written},
        {&Platform::FolderWatch::fileCreated, &SteadyFiles::found},
        {&Platform::FolderWatch::fileChanging, &SteadyFiles::changing},
    };
    for (const auto &[event, step] : steps) {
        connect(m_watch, event, this, [this, step = step](const QByteArray &p) {
            // isCandidate() drops files already handed out, hidden names, non-video names, and
            // every event after stop().
            if (const QString path = decodeFileName(p); isCandidate(path)) {
                (m_steady.*step)(path);
                schedulePoll();
            }
        });
    }
}

void WatchedFolders::connectFolderEvents()
{
    connect(m_watch, &Platform::FolderWatch::folderArrived, this, [this](const QByteArray &p) {
        const QString path = decodeFileName(p);
        // Hidden folders are left out, as a folder scan leaves them.
        if (!m_stopped && !nameOf(path).startsWith(u'.'))
            watchTree(path);
    });
    connect(m_watch, &Platform::FolderWatch::folderGone, this, [this](const QByteArray &p) {
        const QString path = decodeFileName(p);
        // Only the loss of a root is reported; a subfolder that goes says nothing.
        if (m_roots.contains(path))
            emit notice(QCoreApplication::translate(
                            "WatchedFolders", "no longer watching %1: it was deleted or moved away")
                            .arg(escapeControls(path)));
    });
    connect(m_watch, &Platform::FolderWatch::overflowed, this, [this] {
        emit notice(QCoreApplication::translate("WatchedFolders",
                                                "changes came faster than they could be read; "
                                                "reading the watched folders again"));
        // After an overflow, every file's wait restarts and each root is read again to find what
        // the lost events would have told.
        rescan();
    });
}

void WatchedFolders::stop()
{
    m_stopped = true;
    m_poll.stop();
    if (m_watch) {
        // It may be telling of a change right now.
        m_watch->disconnect(this);
        m_watch->deleteLater();
        m_watch = nullptr;
    }
}

qsizetype WatchedFolders::watchedCount() const
{
    return m_watch ? m_watch->folders().size() : 0;
}

bool WatchedFolders::isExcluded(const QString &folder) const
{
    // An empty excluded folder means nothing is excluded.
    if (m_excluded.isEmpty())
        return false;
    // By text first: the folder may not exist yet, or be gone.
    return isBelowOrAt(QDir::cleanPath(folder), QDir::cleanPath(m_excluded)) ||
           sameFolder(folder, m_excluded);
}

bool WatchedFolders::isCandidate(const QString &path) const
{
    return !m_stopped && !m_handed.contains(path) && !nameOf(path).startsWith(u'.') &&
           isAcceptedVideoName(path);
}

QString WatchedFolders::rootOf(const QString &path) const
{
    QString best;
    // The longest matching root wins, so nested roots give the innermost: with roots "/v" and
    // "/v/a", "/v/a/x.mkv" belongs to "/v/a".
    for (const QString &root : m_roots)
        if (isBelowOrAt(path, root) && root.size() > best.size())
            best = root;
    return best;
}

// Each folder is watched before it is read, so a file that arrives meanwhile
// is either read or reported, never missed; reported twice does no harm.
void WatchedFolders::watchTree(const QString &folder)
{
    FolderScanSink sink;
    // Pruning here keeps the output folder and everything below it from being watched or read.
    sink.skipFolder = [this](const QString &path) { return isExcluded(path); };
    sink.enteringFolder = [this](const QString &path) {
        // Each folder is added to the watch as the scan enters it. A failure becomes a notice, and
        // the scan goes on.
        if (const QString problem = m_watch->add(encodeFileName(path)); !problem.isEmpty())
            emit notice(QCoreApplication::translate("WatchedFolders", "cannot watch %1: %2")
                            .arg(escapeControls(path), problem));
    };
    sink.foundFile = [this](const QString &path) {
        // Files already handed out are not queued again when a rescan meets them.
        if (!m_handed.contains(path))
            m_steady.found(path);
    };
    // For a subfolder that arrives later, this is the watched root that encloses it.
    sink.root = rootOf(folder);
    sink.leadsOut = [this, root = sink.root](const QString &path) { noteLeadsOut(path, root); };
    scanFolder(folder, sink);
    schedulePoll();
}

void WatchedFolders::rescan()
{
    m_steady.lostTrack();
    for (const QString &root : std::as_const(m_roots))
        watchTree(root);
}

void WatchedFolders::schedulePoll()
{
    // The timer runs only while files wait; an event or a scan restarts it.
    if (!m_stopped && !m_poll.isActive() && !m_steady.isEmpty())
        m_poll.start();
}

void WatchedFolders::poll()
{
    const QStringList steady = m_steady.takeSteady(SteadyFiles::Clock::now());
    // Stopped once nothing waits, so an idle watch polls no more.
    if (m_steady.isEmpty())
        m_poll.stop();
    for (const QString &path : steady) {
        // A receiver of fileReady may call stop(); the rest of this batch is then not handed out,
        // and it has already left m_steady.
        if (m_stopped)
            return;
        // Recorded before either signal, so a path that leads out is not looked at again either.
        m_handed.insert(path);
        // A link made in the folder may lead anywhere: to another watch's
        // outputs, to a file of the system.
        if (const QString root = rootOf(path); leadsOutOf(path, root))
            noteLeadsOut(path, root);
        else
            emit fileReady(path, root);
    }
}

void WatchedFolders::noteLeadsOut(const QString &path, const QString &root)
{
    emit notice(QCoreApplication::translate(
                    "WatchedFolders", "not following %1: it leads out of the watched folder %2")
                    .arg(escapeControls(path), escapeControls(root)));
}

QString watchDestinationConflict(const QStringList &folders, const QString &destination,
                                 bool keepTree)
{
    // With keepTree, outputs go to destination/<root name>. For example, root "/d/in" with
    // destination "/d" conflicts.
    for (const QString &folder : folders) {
        const QString root = withoutTrailingSlashes(folder);
        const bool conflict = sameFolder(root, destination) ||
                              (keepTree && sameFolder(root, destination + u'/' + nameOf(root)));
        if (conflict)
            return QCoreApplication::translate(
                       "WatchedFolders", "the outputs would go into the watched folder %1 and be "
                                         "converted again; choose another --dest")
                .arg(root);
    }
    // An empty text means no conflict.
    return {};
}
