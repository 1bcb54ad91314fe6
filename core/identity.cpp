/*
 * Builds the program's identity from its version block: the company and product strings, a title
 * joined from them, and major.minor text from the fixed file version. loadIdentity wraps
 * readIdentity so that a reading error becomes text instead of an exception.
 */
#include "core/identity.h"

#include <system_error>

QString versionTextFrom(std::optional<quint32> fileVersionMS)
{
    // All ones when the value is absent, so the text reads "65535.65535".
    const quint32 ms = fileVersionMS.value_or(0xFFFFFFFFu);
    return QStringLiteral("%1.%2").arg(ms >> 16).arg(ms & 0xFFFF);
}

AppIdentity identityFrom(const ExecutableVersionData &data, std::optional<quint32> fileVersionMS)
{
    AppIdentity identity;
    identity.company = data.companyName;
    identity.product = data.productName;
    identity.versionText = versionTextFrom(fileVersionMS);
    // Joined even when both parts are empty, which gives " - ".
    identity.title = identity.company + QStringLiteral(" - ") + identity.product;
    return identity;
}

AppIdentity readIdentity(const QString &programFile)
{
    ExecutableVersionData data;
    readExecutableVersionData(programFile, data);
    return identityFrom(data, readFileVersionMs(programFile));
}

LoadedIdentity loadIdentity(const QString &programFile)
{
    LoadedIdentity loaded;
    try {
        loaded.identity = readIdentity(programFile);
    } catch (const std::system_error &error) {
        // Only std::system_error is caught; when it is, the identity keeps its empty default
        // fields.
        loaded.error = QString::fromLocal8Bit(error.code().message().c_str());
    }
    return loaded;
}
