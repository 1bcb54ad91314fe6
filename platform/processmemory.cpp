/*
 * Scans this process's status file for the line starting with `field` and returns its first
 * number: "VmRSS:  1234 kB" gives 1234.
 */
#include "platform/processmemory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace Platform {

qint64 ownMemoryKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace Platform
