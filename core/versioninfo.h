#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <array>
#include <optional>

// The program's version block: string tables keyed by translation, and a
// fixed part with the numeric file and product versions. It travels inside
// the executable as the ELF section kVersionSection, in the text form that
// serializeVersionBlock writes.
inline constexpr const char *kVersionSection = ".ambrell_version";

struct ExecutableVersionData
{
    QString companyName;
    QString fileDescription;
    QString fileVersion;
    QString internalName;
    QString legalCopyright;
    QString legalTrademarks;
    QString originalFileName;
    QString productName;
    QString productVersion;
    QString comments;
    QString privateBuild;
    QString specialBuild;
};

struct VersionBlock
{
    struct Fixed
    {
        quint32 fileVersionMS = 0; // major << 16 | minor
        quint32 fileVersionLS = 0; // release << 16 | build
        quint32 productVersionMS = 0;
        quint32 productVersionLS = 0;
    };
    struct StringTable
    {
        QString key; // as filed, e.g. "040904E4"
        QList<QPair<QString, QString>> entries;
    };
    std::optional<Fixed> fixed;
    QList<QPair<quint16, quint16>> translations; // language, code page
    QList<StringTable> tables;
};

QByteArray serializeVersionBlock(const VersionBlock &block);
// Throws std::system_error(ENODATA) for text that is not a version block.
VersionBlock parseVersionBlock(const QByteArray &text);

// "%.4x%.4x": the table key of a translation, lower case.
QString translationKey(quint16 language, quint16 codePage);

// Fills `Data` from the version block of `fileName`. Throws std::system_error
// with the operating system's error when the block or its translation list
// cannot be read; a missing entry leaves its field unchanged. Keys match
// without regard to case.
void readExecutableVersionData(const QString &fileName, ExecutableVersionData &data);

// The high 32 bits of the fixed file version; nothing when the file has no
// readable fixed part.
std::optional<quint32> readFileVersionMs(const QString &fileName);
