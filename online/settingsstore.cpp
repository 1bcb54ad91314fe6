/*
 * Keeps settings in an INI file through QSettings. When the path names something that exists but
 * is not a regular file, it keeps them instead in an in-memory hash, for this run only. Reads look
 * in whichever of the two is in use. String reads flatten lists, integer reads go through
 * strictInt, and each write to the file is synced at once.
 */
#include "online/settingsstore.h"

#include "core/textutil.h"
#include "platform/filesync.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

SettingsStore::SettingsStore(const QString &file, FileTag) : m_file(file)
{
    // QSettings opens what it finds there and waits: on a FIFO, forever.
    const Platform::FileIdentity target = Platform::identityOfTarget(file);
    // Only a target with a size of zero or more that is not regular is refused; any other path
    // goes to QSettings.
    if (target.size >= 0 && !target.regular) {
        m_problem = QCoreApplication::translate("SettingsStore",
                                                "The settings file %1 is not a regular file: the "
                                                "default settings are used, and changes are not "
                                                "kept.")
                        .arg(file);
        return;
    }
    m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

QVariant SettingsStore::value(const QString &key) const
{
    return m_settings ? m_settings->value(key) : m_unsaved.value(key);
}

SettingsStore::~SettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::atFile(const QString &iniFile)
{
    // Plain new is used because the constructor and its tag type are private, so only members can
    // build a store.
    return std::unique_ptr<SettingsStore>(new SettingsStore(iniFile, FileTag{}));
}

std::unique_ptr<SettingsStore> SettingsStore::forUser()
{
    return atFile(userFile());
}

QString SettingsStore::userFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ambrell/ambrell.conf");
}

QString SettingsStore::earlierFileFor(const QString &key)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/SOFTWARE/Microsoft/VS/ServiceModules/") + key + QStringLiteral(".ini");
}

QString SettingsStore::fileName() const
{
    return m_settings ? m_settings->fileName() : m_file;
}

QString SettingsStore::readString(const QString &section, const QString &name,
                                  const QString &def) const
{
    const QVariant value = this->value(section + u'/' + name);
    if (!value.isValid())
        return def;
    // An unquoted value holding commas reads back as a list.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

int SettingsStore::readInteger(const QString &section, const QString &name, int def) const
{
    // An absent key reads as empty text; that, or any text strictInt does not accept, gives `def`.
    return strictInt(readString(section, name, QString())).value_or(def);
}

void SettingsStore::writeString(const QString &section, const QString &name, const QString &text)
{
    // Without a file the value stays in memory; problem() already tells the user that changes are
    // not kept.
    if (!m_settings) {
        m_unsaved.insert(section + u'/' + name, text);
        return;
    }
    m_settings->setValue(section + u'/' + name, text);
    m_settings->sync(); // nothing is lost if the program ends mid-check
}

void SettingsStore::writeInteger(const QString &section, const QString &name, int number)
{
    writeString(section, name, QString::number(number));
}
