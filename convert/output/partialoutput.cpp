#include "convert/output/partialoutput.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

// Room for the rest of the hidden name within the 255 bytes a name may have.
constexpr qsizetype kMostNameBytes = 180;

QString folderOf(const QString &path)
{
    return path.left(path.lastIndexOf(u'/'));
}

QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

const QRegularExpression &partialName()
{
    static const QRegularExpression re(
        QStringLiteral("^\\..*\\.ambrell-([0-9a-f]+)-[0-9a-f]+\\.part$"),
        QRegularExpression::DotMatchesEverythingOption);
    return re;
}

QString hiddenName(const QString &name, quint64 inode)
{
    QString shown = name;
    while (QFile::encodeName(shown).size() > kMostNameBytes)
        shown.chop(1);
    return u'.' + shown + QStringLiteral(".ambrell-") + QString::number(inode, 16) + u'-' +
           QString::number(QRandomGenerator::system()->generate64(), 16) + QStringLiteral(".part");
}

// How often a playlist moves on to another base when its segment names keep
// being taken under it.
constexpr int kMostBaseChanges = 16;

// "<stem>" of a segment pattern "<folder>/<stem>_%d.ts".
QString stemOf(const QString &segmentPattern)
{
    return fileNameOf(segmentPattern).chopped(int(qstrlen("_%d.ts")));
}

// What a dead playlist's lock file records: the reservations it held and the
// segments it moved out, each by inode.
struct Record
{
    QList<quint64> reservations;
    QList<QPair<quint64, QString>> segments; // inode, name
};

Record readRecord(const QString &lockPath)
{
    Record record;
    const QByteArray text = Platform::readRegularFile(lockPath, 1 << 20).value_or(QByteArray());
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2 && words[0] == "reservation")
            record.reservations << words[1].toULongLong(nullptr, 16);
        else if (words.size() == 3 && words[0] == "segment")
            record.segments.append({words[1].toULongLong(nullptr, 16),
                                    QFile::decodeName(QByteArray::fromPercentEncoding(words[2]))});
    }
    return record;
}

QString errorOf(int error, const QString &path)
{
    return Platform::errorText(error) + QStringLiteral(" (") + path + u')';
}

} // namespace

std::optional<PartialOutput> PartialOutput::create(const OutputReservation &reservation,
                                                   QString &error, Platform::FileSync &sync)
{
    PartialOutput partial;
    partial.m_reservation = reservation;
    const QString folder = folderOf(reservation.path);
    // The name of an output it replaces is no reservation of its own: a
    // cleaner that finds the hidden file after a crash leaves it alone.
    const quint64 inode = reservation.replaces ? 0 : Platform::identityOf(reservation.path).inode;
    for (int attempt = 0;; ++attempt) {
        partial.m_lockPath = folder + u'/' + hiddenName(fileNameOf(reservation.path), inode);
        const int result = Platform::FileLock::createLocked(partial.m_lockPath, partial.m_lock);
        if (result == 0)
            break;
        if (result != EEXIST || attempt == 8) {
            error = Platform::errorText(result);
            return std::nullopt;
        }
    }
    if (!reservation.segmentPattern.isEmpty()) {
        partial.m_folder = partial.m_lockPath + QStringLiteral(".d");
        if (const QString reason = Platform::makeFolders(partial.m_folder); !reason.isEmpty()) {
            error = reason;
            partial.remove();
            return std::nullopt;
        }
    }
    // The reserved name and the hidden file's name on disk before anything is
    // written: after a power cut the clean-up finds the hidden file, and by
    // it the name it reserved.
    if (const int e = sync.syncFolder(folder)) {
        error = errorOf(e, folder);
        partial.remove();
        return std::nullopt;
    }
    return partial;
}

QString PartialOutput::encoderPath() const
{
    return m_folder.isEmpty() ? m_lockPath : m_folder + u'/' + fileNameOf(m_reservation.path);
}

QString PartialOutput::segmentPattern() const
{
    if (m_folder.isEmpty())
        return {};
    return m_folder + u'/' + fileNameOf(m_reservation.segmentPattern);
}

QString PartialOutput::commit(Platform::FileSync &sync)
{
    const QString folder = folderOf(m_reservation.path);
    if (!m_folder.isEmpty()) {
        if (const QString error = moveSegments(sync, folder); !error.isEmpty())
            return error;
    }
    const QString written = encoderPath();
    if (const int e = sync.syncFile(written))
        return errorOf(e, written);
    if (const int e = sync.rename(written, m_reservation.path))
        return errorOf(e, written);
    if (const int e = sync.syncFolder(folder)) {
        // Not durable, so not finished: nothing of it stays under the name.
        QFile::remove(m_reservation.path);
        return errorOf(e, folder);
    }
    m_moved.clear(); // the playlist's own segments now
    // The lock file goes last: until then a cleaner sees a live output.
    if (!m_folder.isEmpty()) {
        Platform::removeTree(m_folder);
        QFile::remove(m_lockPath);
    }
    m_lock.release();
    return {};
}

QString PartialOutput::moveSegments(Platform::FileSync &sync, const QString &folder)
{
    for (int attempt = 0; attempt < kMostBaseChanges; ++attempt) {
        const QStringList names = segmentsOf(
            encoderPath(), QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name));
        // A playlist is never replaced, so a segment never replaces a file.
        const bool taken = std::any_of(names.begin(), names.end(), [&](const QString &name) {
            return Platform::entryExists(folder + u'/' + name);
        });
        if (!taken) {
            if (!record(names))
                return errorOf(EIO, m_lockPath);
            int e = 0;
            QString failed;
            for (const QString &name : names) {
                failed = m_folder + u'/' + name;
                const quint64 inode = Platform::identityOf(failed).inode;
                const QString to = folder + u'/' + name;
                if ((e = sync.syncFile(failed)) || (e = sync.renameNoReplace(failed, to)))
                    break;
                m_moved.push_back({to, inode});
            }
            if (e == 0)
                return (e = sync.syncFolder(folder)) ? errorOf(e, folder) : QString();
            // Back into the hidden folder, so that all of them move under the next base.
            std::vector<Moved> stuck;
            for (const Moved &moved : m_moved)
                if (sync.renameNoReplace(moved.path, m_folder + u'/' + fileNameOf(moved.path)))
                    stuck.push_back(moved);
            m_moved = std::move(stuck);
            if (e != EEXIST || !m_moved.empty())
                return errorOf(e, failed);
        }
        // A name was taken since the start (another entry or run wrote a
        // file of that name): the playlist moves on to the next free base.
        if (const QString error = takeNextBase(names); !error.isEmpty())
            return error;
    }
    return QCoreApplication::translate("PartialOutput",
                                       "No free name for the playlist's segments.");
}

QString PartialOutput::takeNextBase(const QStringList &segments)
{
    QString error;
    const QString wanted =
        m_reservation.wanted.isEmpty() ? m_reservation.path : m_reservation.wanted;
    auto next = reserveOutputName(wanted, error, m_reservation.suffix + 1);
    if (!next)
        return error;
    const OutputReservation previous = std::exchange(m_reservation, *next);
    // Recorded before anything else changes, so a cleaner finds the new name.
    if (!record({})) {
        m_reservation.removeFiles();
        m_reservation = previous;
        return errorOf(EIO, m_lockPath);
    }
    previous.removeFiles();
    const QString oldStem = stemOf(previous.segmentPattern);
    const QString newStem = stemOf(m_reservation.segmentPattern);
    QHash<QString, QString> renamed;
    for (const QString &name : segments) {
        const QString to = newStem + name.mid(oldStem.size());
        if (!QFile::rename(m_folder + u'/' + name, m_folder + u'/' + to))
            return errorOf(EIO, m_folder + u'/' + name);
        renamed.insert(name, to);
    }
    // The playlist names its segments, one per line: named anew.
    const QString oldPlaylist = m_folder + u'/' + fileNameOf(previous.path);
    QFile in(oldPlaylist);
    if (!in.open(QIODevice::ReadOnly))
        return errorOf(EIO, oldPlaylist);
    QList<QByteArray> lines = in.readAll().split('\n');
    in.close();
    for (QByteArray &line : lines) {
        const QString name = QFile::decodeName(line);
        if (!line.startsWith('#') && renamed.contains(name))
            line = QFile::encodeName(renamed.value(name));
    }
    QFile out(encoderPath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) || out.write(lines.join('\n')) < 0 ||
        !out.flush())
        return errorOf(EIO, encoderPath());
    out.close();
    QFile::remove(oldPlaylist);
    return {};
}

bool PartialOutput::record(const QStringList &segments)
{
    QByteArray text = "reservation " + QByteArray::number(m_reservation.inode, 16) + '\n';
    for (const QString &name : segments)
        text += "segment " +
                QByteArray::number(Platform::identityOf(m_folder + u'/' + name).inode, 16) + ' ' +
                QFile::encodeName(name).toPercentEncoding() + '\n';
    QFile file(m_lockPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text) == text.size() && file.flush() &&
           Platform::systemFileSync().syncFile(m_lockPath) == 0;
}

void PartialOutput::removeMoved()
{
    for (const Moved &moved : std::exchange(m_moved, {}))
        if (Platform::identityOf(moved.path).inode == moved.inode)
            QFile::remove(moved.path);
}

void PartialOutput::remove()
{
    if (!m_folder.isEmpty())
        Platform::removeTree(m_folder);
    removeMoved();
    QFile::remove(m_lockPath);
    m_lock.release();
}

bool heldByLiveRun(const QString &reservedPath, quint64 inode)
{
    Platform::FileLock reservation;
    if (!Platform::FileLock::tryLock(reservedPath, reservation) &&
        Platform::identityOf(reservedPath).inode == inode)
        return true;
    const QString folder = folderOf(reservedPath);
    const QString prefix = u'.' + fileNameOf(reservedPath).left(8);
    for (const Platform::FolderEntry &entry : Platform::readFolder(QFile::encodeName(folder))) {
        const QString name = QFile::decodeName(entry.name);
        if (entry.isFolder || !name.startsWith(prefix))
            continue;
        const auto match = partialName().match(name);
        Platform::FileLock lock;
        if (match.hasMatch() && match.captured(1).toULongLong(nullptr, 16) == inode &&
            !Platform::FileLock::tryLock(folder + u'/' + name, lock))
            return true;
    }
    return false;
}

QStringList removeDeadPartialOutputs(const QString &folder)
{
    QStringList removed;
    // Empty files by inode, read once and only when something is to be removed.
    std::optional<QHash<quint64, QString>> emptyFiles;
    for (const Platform::FolderEntry &entry : Platform::readFolder(QFile::encodeName(folder))) {
        const QString name = QFile::decodeName(entry.name);
        const auto match = partialName().match(name);
        Platform::FileLock lock;
        const QString path = folder + u'/' + name;
        if (entry.isFolder || !match.hasMatch() || !Platform::FileLock::tryLock(path, lock))
            continue;
        if (!emptyFiles) {
            emptyFiles.emplace();
            for (const Platform::FolderEntry &other :
                 Platform::readFolder(QFile::encodeName(folder))) {
                const QString otherPath = folder + u'/' + QFile::decodeName(other.name);
                const Platform::FileIdentity id = Platform::identityOf(otherPath);
                if (id.regular && id.size == 0)
                    emptyFiles->insert(id.inode, otherPath);
            }
        }
        Platform::removeTree(path + QStringLiteral(".d"));
        // Only the reservation this output was written for, still empty:
        // a name the dead run never filled, never a file of the user's.
        const Record record = readRecord(path);
        QString reserved;
        for (const quint64 inode :
             record.reservations + QList<quint64>{match.captured(1).toULongLong(nullptr, 16)}) {
            const QString candidate = emptyFiles->value(inode);
            const Platform::FileIdentity id = Platform::identityOf(candidate);
            if (candidate.isEmpty() || !id.regular || id.size != 0 || id.inode != inode)
                continue;
            QFile::remove(candidate);
            reserved = candidate;
        }
        // Segments the run moved out before it died, while its playlist
        // never followed: only those files, by inode.
        if (!reserved.isEmpty()) {
            for (const auto &[inode, name] : record.segments) {
                const QString segment = folder + u'/' + name;
                if (!name.contains(u'/') && Platform::identityOf(segment).inode == inode)
                    QFile::remove(segment);
            }
        }
        QFile::remove(path);
        removed << QCoreApplication::translate(
                       "PartialOutput",
                       "Removed the unfinished output of a run that ended early: %1")
                       .arg(reserved.isEmpty() ? path : reserved);
    }
    return removed;
}
