/*
 * Lets an entry's encoder write under a hidden, locked name beside its reserved name, and moves
 * the result over the reserved name once it is finished. create() picks the hidden name and takes
 * its lock; it also makes the folder for a playlist. encoderPath() and segmentPattern() then tell
 * the encoder where to write, and commit() or remove() ends the output. The hidden name carries
 * the inode of the reserved name, so removeDeadPartialOutputs can find that reservation again
 * among the empty files once a run has died without its lock.
 */
#include "convert/partialoutput.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>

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
    // Group 1 captures the reservation's inode in hex. DotMatchesEverything lets a name holding a
    // line break still match.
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

QString errorOf(int error, const QString &path)
{
    return Platform::errorText(error) + QStringLiteral(" (") + path + u')';
}

} // namespace

std::optional<PartialOutput> PartialOutput::create(const OutputReservation &reservation,
                                                   QString &error)
{
    PartialOutput partial;
    partial.m_reservation = reservation;
    const QString folder = folderOf(reservation.path);
    // The reserved name's inode goes into the hidden name, and the cleaner later matches it
    // against empty files.
    const quint64 inode = Platform::identityOf(reservation.path).inode;
    // Up to nine tries. A new random part is drawn only when the name already exists (EEXIST); any
    // other error ends the loop at once.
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
            // Drops the lock file and the lock taken above, so a failed create leaves nothing
            // behind.
            partial.remove();
            return std::nullopt;
        }
    }
    return partial;
}

QString PartialOutput::encoderPath() const
{
    // A playlist is written into the hidden folder under its final name; any other output is
    // written into the lock file itself.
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
    const QString written = encoderPath();
    if (!m_folder.isEmpty()) {
        const QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        const QString playlist = fileNameOf(written);
        for (const QString &name : names) {
            // Only the ".ts" segments move here. The playlist moves after them, so it never names
            // a segment that is not yet in place.
            if (name == playlist || !name.endsWith(QLatin1String(".ts")))
                continue;
            const QString from = m_folder + u'/' + name;
            if (const int e = sync.syncFile(from))
                return errorOf(e, from);
            if (const int e = sync.rename(from, folder + u'/' + name))
                return errorOf(e, from);
        }
        // The segments' renames are made durable before the playlist appears under its name.
        if (const int e = sync.syncFolder(folder))
            return errorOf(e, folder);
    }
    if (const int e = sync.syncFile(written))
        return errorOf(e, written);
    // On any error return the hidden files stay and the lock is kept.
    if (const int e = sync.rename(written, m_reservation.path))
        return errorOf(e, written);
    if (const int e = sync.syncFolder(folder))
        return errorOf(e, folder);
    // The lock file goes last: until then a cleaner sees a live output.
    if (!m_folder.isEmpty()) {
        // For a plain output the lock file has already been renamed onto the reserved path, so
        // only a playlist's lock file and folder are left to remove.
        Platform::removeTree(m_folder);
        QFile::remove(m_lockPath);
    }
    m_lock.release();
    return {};
}

void PartialOutput::remove()
{
    if (!m_folder.isEmpty())
        Platform::removeTree(m_folder);
    QFile::remove(m_lockPath);
    m_lock.release();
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
        // tryLock fails while a live run holds the lock, so only outputs that no run holds go on.
        if (entry.isFolder || !match.hasMatch() || !Platform::FileLock::tryLock(path, lock))
            continue;
        if (!emptyFiles) {
            emptyFiles.emplace();
            // A second pass over the whole folder indexes every empty regular file by its inode.
            for (const Platform::FolderEntry &other :
                 Platform::readFolder(QFile::encodeName(folder))) {
                const QString otherPath = folder + u'/' + QFile::decodeName(other.name);
                const Platform::FileIdentity id = Platform::identityOf(otherPath);
                if (id.regular && id.size == 0)
                    emptyFiles->insert(id.inode, otherPath);
            }
        }
        // The hidden playlist folder, if there is one.
        Platform::removeTree(path + QStringLiteral(".d"));
        // Only the reservation this output was written for, still empty:
        // a name the dead run never filled, never a file of the user's.
        const QString reserved = emptyFiles->value(match.captured(1).toULongLong(nullptr, 16));
        const Platform::FileIdentity id = Platform::identityOf(reserved);
        // Checked again here, since the index was built once for the whole loop.
        if (!reserved.isEmpty() && id.regular && id.size == 0) {
            OutputReservation reservation;
            reservation.path = reserved;
            // Segments a run moved out before it died, when the name was its own.
            if (isPlaylistPath(reserved))
                reservation.segmentPattern = segmentPatternFor(reserved);
            reservation.removeFiles();
        }
        // The lock file goes after the reservation, while this loop still holds its lock.
        QFile::remove(path);
        removed << QStringLiteral("Removed the unfinished output of a run that ended early: ") +
                       (reserved.isEmpty() ? path : reserved);
    }
    return removed;
}
