/*
 * Gives the program's own paths, per-user XDG folders and plain checks on files and folders, using
 * Qt where it can and stat() for nanosecond times.
 */
#include "platform/programpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace Platform {

QString programFolder()
{
    return QFileInfo(programFile()).path();
}

QString programFile()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    // Before the application object (the launcher never makes one).
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString findProgram(const QString &name)
{
    // Checked before PATH, so a copy beside the program wins.
    const QFileInfo beside(QDir(programFolder()), name);
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(name);
}

bool fileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool folderExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

FileStamp fileStamp(const QString &path)
{
    struct stat info;
    // stat() follows links; an empty path or any failure gives an invalid stamp.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    // Seconds and nanoseconds joined: 2 s and 5 ns give 2000000005.
    return {true, qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + qint64(info.st_mtim.tv_nsec)};
}

QString cacheFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // An empty base gives an empty result, so no path is built under the root.
    return base.isEmpty() ? QString() : base + QStringLiteral("/ambrell");
}

QString dataFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/ambrell");
}

QString stateFolder()
{
    // Qt 6.4 has no state location, so the rule is followed here.
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // Only an absolute value counts; "state" or an empty value falls back to the home folder.
    if (state.startsWith(u'/'))
        return state + QStringLiteral("/ambrell");
    const QString home = QDir::homePath();
    return home.isEmpty() ? QString() : home + QStringLiteral("/.local/state/ambrell");
}

} // namespace Platform
