#include "online/settingsstore.h"

#include "core/textutil.h"

#include <QSettings>
#include <QStandardPaths>

TSettingsStore::TSettingsStore(const QString &key) : TSettingsStore(pathFor(key), FileTag{}) {}

TSettingsStore::TSettingsStore(const QString &file, FileTag)
    : m_settings(std::make_unique<QSettings>(file, QSettings::IniFormat))
{
}

TSettingsStore::~TSettingsStore() = default;

std::unique_ptr<TSettingsStore> TSettingsStore::atFile(const QString &iniFile)
{
    return std::unique_ptr<TSettingsStore>(new TSettingsStore(iniFile, FileTag{}));
}

QString TSettingsStore::pathFor(const QString &key)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/SOFTWARE/Microsoft/VS/ServiceModules/") + key + QStringLiteral(".ini");
}

QString TSettingsStore::fileName() const
{
    return m_settings->fileName();
}

QString TSettingsStore::ReadString(const QString &section, const QString &name,
                                   const QString &def) const
{
    const QVariant value = m_settings->value(section + u'/' + name);
    if (!value.isValid())
        return def;
    // An unquoted value holding commas reads back as a list.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

int TSettingsStore::ReadInteger(const QString &section, const QString &name, int def) const
{
    return strictInt(ReadString(section, name, QString())).value_or(def);
}

void TSettingsStore::WriteString(const QString &section, const QString &name, const QString &text)
{
    m_settings->setValue(section + u'/' + name, text);
    m_settings->sync(); // nothing is lost if the program ends mid-check
}

void TSettingsStore::WriteInteger(const QString &section, const QString &name, int number)
{
    WriteString(section, name, QString::number(number));
}
