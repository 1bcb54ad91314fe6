// The settings store: any garbled file reads without a crash and gives
// either the default or a whole number; any text and number written read
// back unchanged from a fresh store over the same file.
#include "core/textutil.h"
#include "online/settingsstore.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
const QString kSection = QStringLiteral("Settings");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir *dir = new QTemporaryDir;
    const QString path = dir->filePath(QStringLiteral("store.ini"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // The input as the file itself.
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }
    {
        const auto store = SettingsStore::atFile(path);
        for (const char *name : {"ShowUpdate", "LastUpdateCheckCount", "LastUpdateCheck"}) {
            const QString text = store->readString(kSection, QLatin1String(name), QString());
            const int number = store->readInteger(kSection, QLatin1String(name), 12345);
            if (number != 12345 && strictInt(text) != number)
                std::abort();
        }
    }

    // The input as a value and a number to write.
    QFile::remove(path);
    const QString text = QString::fromUtf8(bytes);
    int number = 0;
    std::memcpy(&number, bytes.leftJustified(4, '\0').constData(), sizeof number);
    {
        const auto store = SettingsStore::atFile(path);
        store->writeString(kSection, QStringLiteral("LastUpdateCheck"), text);
        store->writeInteger(kSection, QStringLiteral("LastUpdateCheckCount"), number);
    }
    const auto store = SettingsStore::atFile(path);
    if (store->readString(kSection, QStringLiteral("LastUpdateCheck"), QStringLiteral("?")) != text)
        std::abort();
    if (store->readInteger(kSection, QStringLiteral("LastUpdateCheckCount"), 0) != number)
        std::abort();
    return 0;
}
