#pragma once

#include "core/versioninfo.h"

#include <QString>

#include <optional>

// The program's identity strings, read once at start from the program
// file's version block and handed to whoever needs them.
struct AppIdentity
{
    QString company;
    QString product;
    QString title;
    QString versionText;
};

// "%d.%d" of the major and minor halves; all ones when the fixed part is
// missing, giving "65535.65535".
QString versionTextFrom(std::optional<quint32> fileVersionMS);

AppIdentity identityFrom(const ExecutableVersionData &data, std::optional<quint32> fileVersionMS);

// Reads the identity from the program file's version block. Throws like
// readExecutableVersionData.
AppIdentity readIdentity(const QString &programFile);

// The identity as the program starts with it: what could be read, and why
// not, when the version block is missing or unreadable.
struct LoadedIdentity
{
    AppIdentity identity;
    QString error; // empty when read
};

// Never throws: a reading error is kept as its system message.
LoadedIdentity loadIdentity(const QString &programFile);
