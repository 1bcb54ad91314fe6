/*
 * Builds output paths and finds free names beside existing files, adding " (n)" to the base first
 * asked for. A playlist's name is also taken when its folder already holds segments
 * "<stem>_<n>.ts" of that stem. reserveOutputName creates each candidate exclusively and locked,
 * and returns the first it gets with its suffix and inode.
 */
#include "convert/output/outputnaming.h"

#include "platform/files.h"
#include "platform/filesync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>

namespace {

struct NameParts
{
    QString folder; // with its trailing "/"
    QString base;
    QString extension; // with its dot, or empty
};

// Base name without the last extension, and the extension with its dot.
void splitName(const QString &fileName, QString &base, QString &extension)
{
    // Only the last dot splits: "a.tar.gz" gives "a.tar" and ".gz"; ".hidden" gives an empty base;
    // a name with no dot has no extension.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0) {
        base = fileName;
        extension.clear();
    } else {
        base = fileName.left(dot);
        extension = fileName.mid(dot);
    }
}

NameParts partsOf(const QString &path)
{
    NameParts parts;
    // With no slash, lastIndexOf gives -1, so the folder is empty and the whole path is the file
    // name.
    const qsizetype slash = path.lastIndexOf(u'/');
    parts.folder = path.left(slash + 1);
    splitName(path.mid(slash + 1), parts.base, parts.extension);
    return parts;
}

// The base always comes from the name first given: "clip (2)", "clip (3)", …
// never "clip (2) (3)".
QString candidate(const NameParts &parts, qint64 n)
{
    // Suffix 1, or anything below it, is the name as wanted, without "(1)".
    if (n <= 1)
        return parts.folder + parts.base + parts.extension;
    return parts.folder + parts.base + QStringLiteral(" (") + QString::number(n) + u')' +
           parts.extension;
}

const QRegularExpression &segmentName()
{
    // The greedy capture runs up to the last underscore: "a_1_20.ts" has the stem "a_1".
    static const QRegularExpression re(QStringLiteral("^(.*)_[0-9]+\\.ts$"),
                                       QRegularExpression::DotMatchesEverythingOption);
    return re;
}

// The stems (see segmentStem) of the segments that lie in `folder`.
QSet<QString> segmentOwners(const QString &folder)
{
    QSet<QString> owners;
    // An empty folder lists the root.
    const QStringList names =
        QDir(folder.isEmpty() ? QStringLiteral("/") : folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const auto match = segmentName().match(name);
        if (match.hasMatch())
            owners.insert(match.captured(1));
    }
    return owners;
}

// The encoder numbers every "%d" (also "%3d") of a segment name and keeps
// other "%" as they are, so "%" becomes "%_": never a placeholder, and no two
// names share a stem.
QString segmentStem(QString base)
{
    return base.replace(u'%', QStringLiteral("%_"));
}

QString segmentStemOf(const QString &path)
{
    QString base, extension;
    splitName(path.mid(path.lastIndexOf(u'/') + 1), base, extension);
    return segmentStem(base);
}

} // namespace

QString outputPathFor(const QString &destination, const QString &inputPath, Profile profile)
{
    const QString fileName = inputPath.mid(inputPath.lastIndexOf(u'/') + 1);
    QString base, extension;
    splitName(fileName, base, extension);
    // Only the input's last extension is dropped: "clip.v2.mov" keeps "clip.v2".
    return destination + u'/' + base + u'.' + profile.extension();
}

QString resolveFolder(const QString &text, const QString &base)
{
    if (text.startsWith(u'/'))
        return text;
    if (text.isEmpty())
        return base;
    // Avoids a doubled slash when `base` is the root: "/" and "x" give "/x".
    if (base.endsWith(u'/'))
        return base + text;
    return base + u'/' + text;
}

bool isPlaylistPath(const QString &path)
{
    return path.endsWith(QLatin1String(".m3u8"), Qt::CaseInsensitive);
}

QString segmentPatternFor(const QString &playlistPath)
{
    const NameParts parts = partsOf(playlistPath);
    // E.g. "/out/a%b.m3u8" gives "/out/a%_b_%d.ts".
    return parts.folder + segmentStem(parts.base) + QStringLiteral("_%d.ts");
}

QString uniqueFileName(const QString &path)
{
    const NameParts parts = partsOf(path);
    const QSet<QString> owners =
        isPlaylistPath(path) ? segmentOwners(parts.folder) : QSet<QString>();
    QString name = path;
    // `path` itself is checked first, then suffixes from 2 up; for a playlist, a candidate whose
    // stem already owns segments counts as taken.
    for (qint64 n = 2; Platform::entryExists(name) || owners.contains(segmentStemOf(name)); ++n)
        name = candidate(parts, n);
    return name;
}

std::optional<OutputReservation> reserveOutputName(const QString &wanted, QString &error,
                                                   qint64 firstSuffix)
{
    const NameParts parts = partsOf(wanted);
    const bool playlist = isPlaylistPath(wanted);
    const QSet<QString> owners = playlist ? segmentOwners(parts.folder) : QSet<QString>();
    // A firstSuffix of 0 or less starts at the name as wanted.
    for (qint64 n = qMax<qint64>(firstSuffix, 1);; ++n) {
        const QString name = candidate(parts, n);
        // Skipped without touching the disk, so no empty file is left at a name whose segments are
        // taken.
        if (playlist && owners.contains(segmentStemOf(name)))
            continue;
        auto lock = std::make_shared<Platform::FileLock>();
        const int result = Platform::FileLock::createLocked(name, *lock);
        // Something already exists under this name: the next suffix is tried.
        if (result == EEXIST)
            continue;
        // Any other failure ends the search instead of trying further suffixes.
        if (result != 0) {
            error = Platform::errorText(result);
            return std::nullopt;
        }
        OutputReservation reservation;
        reservation.path = name;
        reservation.suffix = n;
        reservation.wanted = wanted;
        // The inode lets files() tell later whether the name still holds this empty file.
        reservation.inode = Platform::identityOf(name).inode;
        reservation.lock = std::move(lock);
        if (playlist)
            reservation.segmentPattern = segmentPatternFor(name);
        return reservation;
    }
}

QStringList segmentsOf(const QString &playlistPath, const QStringList &names)
{
    const QString stem = segmentStemOf(playlistPath);
    QStringList segments;
    for (const QString &name : names) {
        const auto match = segmentName().match(name);
        // The stem must match whole, so "a" does not own "a_b_1.ts".
        if (match.hasMatch() && match.captured(1) == stem)
            segments << name;
    }
    return segments;
}

QStringList OutputReservation::files() const
{
    // A replacing reservation made no file, so none is claimed.
    if (replaces)
        return {};
    const Platform::FileIdentity id = Platform::identityOf(path);
    // A reservation made elsewhere knows no inode; its name is all it has.
    if (id.size >= 0 && (inode == 0 || id.inode == inode))
        return {path};
    return {};
}

void OutputReservation::removeFiles() const
{
    for (const QString &file : files())
        QFile::remove(file);
}

qint64 fileSizeOf(const QString &path)
{
    const QFileInfo info(path);
    // A folder counts as no file.
    if (!info.exists() || info.isDir())
        return -1;
    return info.size();
}
