/*
 * Builds output paths from the destination, the input's base name and the profile, probes numbered
 * names against existing files, and reads a file's size.
 */
#include "convert/outputnaming.h"

#include "platform/programpaths.h"

#include <QFileInfo>

namespace {

// Base name without the last extension, and the extension with its dot.
void splitName(const QString &fileName, QString &base, QString &extension)
{
    // The last dot splits the name, so "a.b.mp4" gives "a.b" and ".mp4"; a name without a dot is
    // all base.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0) {
        base = fileName;
        extension.clear();
    } else {
        base = fileName.left(dot);
        extension = fileName.mid(dot);
    }
}

} // namespace

QString OutputPathFor(const QString &destination, const QString &inputPath, const QString &profile)
{
    const QString fileName = inputPath.mid(inputPath.lastIndexOf(u'/') + 1);
    QString base, extension;
    splitName(fileName, base, extension);
    // The input's extension is dropped: "clip.MOV" with profile "MP4" gives destination +
    // "/clip.mp4".
    return destination + u'/' + base + u'.' + profile.toLower();
}

QString UniqueFileName(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = path.left(slash + 1);
    QString base, extension;
    splitName(path.mid(slash + 1), base, extension);
    QString candidate = path;
    // One existence check for each number tried, from 2 up, so the cost grows with the number of
    // names already taken.
    for (qint64 n = 2; Platform::fileExists(candidate); ++n)
        candidate = folder + base + QStringLiteral(" (") + QString::number(n) + u')' + extension;
    return candidate;
}

qint64 GetFileSize64(const QString &path)
{
    const QFileInfo info(path);
    // A folder of that name counts as no file.
    if (!info.exists() || info.isDir())
        return -1;
    return info.size();
}
