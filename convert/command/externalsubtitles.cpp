/*
 * Finds the subtitle files beside an input, named as its base name, a dot, an optional language
 * and a subtitle suffix. externalSubtitlesBeside reads the folder's file names and passes them to
 * externalSubtitlesFor, which does all the matching on that list alone.
 */
#include "convert/command/externalsubtitles.h"

#include "convert/format/trackrules.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// An unknown suffix gives an empty string, which the caller takes as not a subtitle.
QString codecOfSuffix(const QString &suffix)
{
    if (suffix == QLatin1String("srt"))
        return QStringLiteral("subrip");
    if (suffix == QLatin1String("ass") || suffix == QLatin1String("ssa"))
        return QStringLiteral("ass");
    if (suffix == QLatin1String("vtt"))
        return QStringLiteral("webvtt");
    return {};
}

} // namespace

QList<ExternalSubtitle> externalSubtitlesFor(const QString &inputPath,
                                             const QStringList &namesInFolder)
{
    const QFileInfo input(inputPath);
    const QString base = input.completeBaseName();
    const QString folder = input.path();
    QStringList names = namesInFolder;
    // Sorted, so the subtitles come out in name order whatever order the folder gave.
    std::sort(names.begin(), names.end());
    QList<ExternalSubtitle> found;
    for (const QString &name : names) {
        if (name == input.fileName() || !name.startsWith(base + u'.'))
            continue;
        const QString rest = name.mid(base.size() + 1); // "en.srt", "srt"
        const qsizetype dot = rest.lastIndexOf(u'.');
        // Only the last suffix picks the codec: for "clip.en.SRT" rest is "en.SRT", dot is 2, and
        // "srt" gives subrip.
        const QString codec = codecOfSuffix((dot < 0 ? rest : rest.mid(dot + 1)).toLower());
        if (codec.isEmpty())
            continue;
        ExternalSubtitle subtitle;
        subtitle.path = folder + u'/' + name;
        subtitle.codec = codec;
        if (dot > 0) {
            // "clip.en.srt" names English; "clip.forced.srt" names nothing known.
            subtitle.language = normalLanguage(rest.left(dot));
            // A middle part that names no known language drops the file.
            if (subtitle.language.isEmpty())
                continue;
        }
        found << subtitle;
    }
    return found;
}

QList<ExternalSubtitle> externalSubtitlesBeside(const QString &inputPath)
{
    QStringList names;
    // Folders are skipped; names are decoded from the file system's encoding before matching.
    for (const Platform::FolderEntry &entry :
         Platform::readFolder(QFile::encodeName(QFileInfo(inputPath).path())))
        if (!entry.isFolder)
            names << QFile::decodeName(entry.name);
    return externalSubtitlesFor(inputPath, names);
}
