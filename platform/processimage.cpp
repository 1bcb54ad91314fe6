/*
 * Replaces this process with another program through execv; reaching the return means the exec
 * failed, and errno tells why.
 */
#include "platform/processimage.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace Platform {

QString runInstead(const QString &program, char **argv)
{
    const QByteArray path = QFile::encodeName(program);
    ::execv(path.constData(), argv);
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace Platform
