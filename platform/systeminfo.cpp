/*
 * Derives a per-program machine id, a locale tag and an OS description from files the system
 * keeps. The ...From functions take their inputs as arguments; the file-reading ones supply them.
 */
#include "platform/systeminfo.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QSysInfo>

namespace Platform {

QString appSpecificIdFrom(const QByteArray &machineIdHex, const QByteArray &appKey)
{
    const QByteArray machineId = QByteArray::fromHex(machineIdHex.trimmed());
    // Sixteen bytes means 32 hex digits once the newline is trimmed; anything else, an empty file
    // too, gives an empty id.
    if (machineId.size() != 16)
        return {};
    // As sd_id128_get_machine_app_specific(): HMAC-SHA256 keyed with the
    // machine id over the application's id, cut to 128 bits, made a v4 UUID.
    QByteArray id =
        QMessageAuthenticationCode::hash(appKey, machineId, QCryptographicHash::Sha256).left(16);
    // Version nibble set to 4 and variant bits to binary 10: byte 6 keeps its low four bits, byte
    // 8 its low six.
    id[6] = char((id[6] & 0x0F) | 0x40);
    id[8] = char((id[8] & 0x3F) | 0x80);
    const QString hex = QString::fromLatin1(id.toHex());
    return hex.mid(0, 8) + u'-' + hex.mid(8, 4) + u'-' + hex.mid(12, 4) + u'-' + hex.mid(16, 4) +
           u'-' + hex.mid(20, 12);
}

QString appSpecificMachineId(const QByteArray &appKey)
{
    for (const char *path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile file{QString::fromLatin1(path)};
        if (file.open(QIODevice::ReadOnly)) {
            // A file that opens but holds no valid id falls through to the next one.
            const QString id = appSpecificIdFrom(file.readAll(), appKey);
            if (!id.isEmpty())
                return id;
        }
    }
    return {};
}

QString userLocaleName()
{
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        return QStringLiteral("xx");
    return locale.name().replace(u'_', u'-');
}

QString osDescriptionFrom(const QString &prettyName, const QString &kernelRelease, bool is64Bit)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"))
            .match(kernelRelease);
    // Missing parts count as 0: "6.8.12-1-generic" gives Version 6.8, Build 12, while "5.15" gives
    // Build 0.
    return QStringLiteral("%1 (Version %2.%3, Build %4, %5)")
        .arg(prettyName.isEmpty() ? QStringLiteral("Linux") : prettyName)
        .arg(m.captured(1).toInt())
        .arg(m.captured(2).toInt())
        .arg(m.captured(3).toInt())
        .arg(is64Bit ? QStringLiteral("64-bit Edition") : QStringLiteral("32-bit Edition"));
}

QString osDescription()
{
    QString pretty;
    for (const char *path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file{QString::fromLatin1(path)};
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The loop does not stop at a match, so a later PRETTY_NAME line replaces an earlier one.
        for (const QByteArray &line : file.readAll().split('\n'))
            if (line.startsWith("PRETTY_NAME=")) {
                pretty = QString::fromUtf8(line.mid(12).trimmed());
                // A value starting with a quote loses its first and last characters: "My OS" in
                // quotes becomes My OS.
                if (pretty.size() >= 2 && (pretty.front() == u'"' || pretty.front() == u'\''))
                    pretty = pretty.mid(1, pretty.size() - 2);
            }
        // Only the first file that opens is read, even when it has no PRETTY_NAME.
        break;
    }
    const QString arch = QSysInfo::currentCpuArchitecture();
    // Any architecture name containing "64", such as x86_64 or arm64, counts as 64-bit.
    const bool is64 = arch.contains(QStringLiteral("64"));
    return osDescriptionFrom(pretty, QSysInfo::kernelVersion(), is64);
}

QString todayShortDateText()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

} // namespace Platform
