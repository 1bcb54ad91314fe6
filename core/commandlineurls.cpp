/*
 * Turns each argument into a URL, in order: text starting with "file:" is parsed as a URL,
 * anything else is made an absolute local path.
 */
#include "core/commandlineurls.h"

#include <QDir>

QList<QUrl> commandLineUrls(const QStringList &arguments)
{
    QList<QUrl> urls;
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("file:")))
            urls << QUrl(argument);
        else
            urls << QUrl::fromLocalFile(QDir::current().absoluteFilePath(argument));
    }
    return urls;
}
