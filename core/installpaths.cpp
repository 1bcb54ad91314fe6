/*
 * Lists the places the program looks for its installed files, built from folders fixed at build
 * time relative to the program's own folder.
 */
#include "core/installpaths.h"

#include <QDir>

namespace InstallPaths {

QString appId()
{
    return QStringLiteral(AMBRELL_APP_ID);
}

QStringList licenseFiles(const QString &programFolder)
{
    const QString name = QStringLiteral("license.txt");
    // cleanPath resolves any "." and ".." steps the relative folder leaves in the joined path.
    return {QDir(programFolder).filePath(name),
            QDir::cleanPath(programFolder + u'/' + QStringLiteral(AMBRELL_DOCDIR_FROM_BINDIR) +
                            u'/' + name)};
}

QStringList helperFiles(const QString &programFolder, const QString &name)
{
    QStringList files{QDir(programFolder).filePath(name),
                      QDir::cleanPath(programFolder + u'/' +
                                      QStringLiteral(AMBRELL_HELPERS_FROM_BINDIR) + u'/' + name)};
    // Added only when the variable is set and non-empty, and always as the last candidate.
    const QString tests = qEnvironmentVariable("AMBRELL_LIBEXEC");
    if (!tests.isEmpty())
        files << QDir(tests).filePath(name);
    return files;
}

} // namespace InstallPaths
