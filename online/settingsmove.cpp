#include "online/settingsmove.h"

#include "platform/files.h"
#include "platform/filesync.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Far more than the few lines of settings: anything larger is not ours.
constexpr qint64 kMostSettingsBytes = 4 << 20;

SettingsMove failed(const QString &earlierFile, const QString &newFile, const QString &reason)
{
    return {SettingsMove::Failed,
            QCoreApplication::translate(
                "SettingsMove",
                "Could not move the settings from %1 to %2: %3. The earlier file is "
                "left as it is; this run starts from the default settings.")
                .arg(earlierFile, newFile, reason)};
}

} // namespace

SettingsMove moveEarlierSettings(const QString &earlierFile, const QString &newFile,
                                 const QString &configFolder)
{
    if (!Platform::entryExists(earlierFile))
        return {};
    if (Platform::entryExists(newFile))
        return {SettingsMove::NewerKept,
                QCoreApplication::translate(
                    "SettingsMove",
                    "Using the settings in %1; the earlier file %2 is left as it is "
                    "and can be removed.")
                    .arg(newFile, earlierFile)};

    // Never a blocking open: a FIFO there would stall the start for good.
    const Platform::WholeFile earlier = Platform::readWholeFile(earlierFile, kMostSettingsBytes);
    switch (earlier.outcome) {
    case Platform::WholeFile::Outcome::Read:
        break;
    case Platform::WholeFile::Outcome::Missing:
        return {};
    case Platform::WholeFile::Outcome::NotRegular:
        return failed(earlierFile, newFile,
                      QCoreApplication::translate("SettingsMove", "it is not a regular file"));
    case Platform::WholeFile::Outcome::TooLarge:
        return failed(earlierFile, newFile,
                      QCoreApplication::translate("SettingsMove", "it is larger than %1 MiB")
                          .arg(kMostSettingsBytes >> 20));
    case Platform::WholeFile::Outcome::Failed:
        return failed(earlierFile, newFile, Platform::errorText(earlier.error));
    }
    const QByteArray &content = earlier.bytes;

    const QString folder = QFileInfo(newFile).absolutePath();
    if (const QString reason = Platform::makeFolders(folder); !reason.isEmpty())
        return failed(earlierFile, newFile, reason);
    // QSaveFile writes a temporary file, syncs it and renames it over the name.
    QSaveFile moved(newFile);
    moved.setDirectWriteFallback(false);
    if (!moved.open(QIODevice::WriteOnly) || moved.write(content) != content.size() ||
        !moved.commit())
        return failed(earlierFile, newFile, moved.errorString());
    // The new name must be on disk before the only other copy goes.
    if (const int error = Platform::systemFileSync().syncFolder(folder); error != 0)
        return failed(earlierFile, newFile, Platform::errorText(error));

    if (!QFile::remove(earlierFile))
        return {SettingsMove::Moved,
                QCoreApplication::translate(
                    "SettingsMove", "The settings now live in %1; the earlier file %2 could not be "
                                    "removed and is no longer read.")
                    .arg(newFile, earlierFile)};
    // The folders earlier versions made for it, when nothing else is in them.
    const QDir config(configFolder);
    const QString left = config.relativeFilePath(QFileInfo(earlierFile).absolutePath());
    if (!left.startsWith(QLatin1String("..")) && left != QLatin1String("."))
        config.rmpath(left);
    return {SettingsMove::Moved, QString()};
}
