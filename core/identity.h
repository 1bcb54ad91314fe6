#pragma once

#include "core/versioninfo.h"

#include <QString>

#include <optional>

// The program's identity strings; filled once when the main window is
// created and only read afterwards (also from the update-check thread).
struct AppIdentity
{
    QString company;
    QString product;
    QString title;
    QString versionText;
};

extern AppIdentity appIdentity;

// "%d.%d" of the major and minor halves; all ones when the fixed part is
// missing, giving "65535.65535".
QString versionTextFrom(std::optional<quint32> fileVersionMS);

AppIdentity identityFrom(const ExecutableVersionData &data, std::optional<quint32> fileVersionMS);

// Reads the identity from the program file's version block. Throws like
// readExecutableVersionData.
AppIdentity readIdentity(const QString &programFile);
