/*
 * Decides from a name's extension whether a dropped, scanned or named path counts as video, and
 * builds the Add Files dialog's filter from the same list. dropExtension() lower-cases only ASCII
 * letters, so the compare in isAcceptedVideoName() can be exact.
 */
#include "convert/intake/droppedfiles.h"

#include <QCoreApplication>

QString dropExtension(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot before the last "/" belongs to a folder name, so "clips.d/movie" gives empty rather
    // than ".d/movie".
    if (dot < 0 || path.indexOf(u'/', dot) >= 0)
        return {};
    QString extension = path.mid(dot);
    // Only A to Z are changed, so "MOVIE.MP4" gives ".mp4" whatever the locale.
    for (QChar &c : extension)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return extension;
}

const QStringList &videoExtensions()
{
    static const QStringList extensions = {
        QStringLiteral(".mp4"),  QStringLiteral(".webm"), QStringLiteral(".mkv"),
        QStringLiteral(".avi"),  QStringLiteral(".mpg"),  QStringLiteral(".mpeg"),
        QStringLiteral(".mov"),  QStringLiteral(".wmv"),  QStringLiteral(".gif"),
        QStringLiteral(".ts"),   QStringLiteral(".m3u8"), QStringLiteral(".flv"),
        QStringLiteral(".m4v"),  QStringLiteral(".3gp"),  QStringLiteral(".mts"),
        QStringLiteral(".m2ts"), QStringLiteral(".vob"),  QStringLiteral(".ogv")};
    return extensions;
}

bool isAcceptedVideoName(const QString &path)
{
    // A name with no extension gives empty, and empty is not in the list, so it is refused.
    return videoExtensions().contains(dropExtension(path));
}

QString addFilesFilter()
{
    // The dialog's own order first, so the familiar types lead the list.
    static const QStringList dialogOrder = {
        QStringLiteral(".mp4"), QStringLiteral(".webm"), QStringLiteral(".mkv"),
        QStringLiteral(".avi"), QStringLiteral(".mpg"),  QStringLiteral(".mpeg"),
        QStringLiteral(".mov"), QStringLiteral(".wmv"),  QStringLiteral(".flv"),
        QStringLiteral(".gif"), QStringLiteral(".ts"),   QStringLiteral(".m3u8")};
    // Patterns are added in the dialog's order first, then any other extensions from
    // videoExtensions(), so each appears once: "*.mp4 … *.m3u8 *.m4v … *.ogv".
    QStringList patterns;
    for (const QString &extension : dialogOrder)
        patterns << u'*' + extension;
    for (const QString &extension : videoExtensions())
        if (!dialogOrder.contains(extension))
            patterns << u'*' + extension;
    return QCoreApplication::translate("DroppedFiles", "Video Files (%1);;All Files (*)")
        .arg(patterns.join(u' '));
}
