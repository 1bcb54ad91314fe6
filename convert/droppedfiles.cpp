/*
 * Recognises dropped video files by their extension: dropExtension takes the name's last
 * extension, ASCII lower-cased, and isAcceptedVideoName looks it up in a fixed list of twelve, the
 * same twelve patterns addFilesFilter gives the Add Files dialog.
 */
#include "convert/droppedfiles.h"

#include <QStringList>

QString dropExtension(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot with a slash after it belongs to a folder's name, as in "dir.d/file", not to the
    // file's.
    if (dot < 0 || path.indexOf(u'/', dot) >= 0)
        return {};
    QString extension = path.mid(dot);
    for (QChar &c : extension)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return extension;
}

bool isAcceptedVideoName(const QString &path)
{
    static const QStringList accepted = {
        QStringLiteral(".mp4"), QStringLiteral(".webm"), QStringLiteral(".mkv"),
        QStringLiteral(".avi"), QStringLiteral(".mpg"),  QStringLiteral(".mpeg"),
        QStringLiteral(".mov"), QStringLiteral(".wmv"),  QStringLiteral(".gif"),
        QStringLiteral(".ts"),  QStringLiteral(".m3u8"), QStringLiteral(".flv")};
    return accepted.contains(dropExtension(path));
}

QString addFilesFilter()
{
    return QStringLiteral("Video Files (*.mp4 *.webm *.mkv *.avi *.mpg *.mpeg *.mov *.wmv *.flv "
                          "*.gif *.ts *.m3u8);;All Files (*)");
}
