#include "core/identity.h"

TAppIdentity AppIdentity;

QString versionTextFrom(std::optional<quint32> fileVersionMS)
{
    const quint32 ms = fileVersionMS.value_or(0xFFFFFFFFu);
    return QStringLiteral("%1.%2").arg(ms >> 16).arg(ms & 0xFFFF);
}

TAppIdentity identityFrom(const TEXEVersionData &data, std::optional<quint32> fileVersionMS)
{
    TAppIdentity identity;
    identity.Company = data.CompanyName;
    identity.Product = data.ProductName;
    identity.VersionText = versionTextFrom(fileVersionMS);
    identity.Title = identity.Company + QStringLiteral(" - ") + identity.Product;
    return identity;
}

TAppIdentity readIdentity(const QString &programFile)
{
    TEXEVersionData data;
    GetEXEVersionData(programFile, data);
    return identityFrom(data, GetFileVersionMS(programFile));
}
