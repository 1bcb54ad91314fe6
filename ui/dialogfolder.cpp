/*
 * Picks a dialog's start folder from three candidates in order; each of the first two is used only
 * when it is non-empty and is an existing directory, and home is the last resort.
 */
#include "ui/dialogfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString dialogStartFolder(const QString &remembered)
{
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (!videos.isEmpty() && QFileInfo(videos).isDir())
        return videos;
    return QDir::homePath();
}
