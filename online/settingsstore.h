#pragma once

#include <QString>

#include <memory>

class QSettings;

// The per-user settings: an INI file under the XDG config folder at
// SOFTWARE/Microsoft/VS/ServiceModules/<key>.ini, sections as groups, values
// as text. Unreadable, garbled or unwritable files give the defaults and
// never stop the program.
class SettingsStore
{
public:
    // The store of `key` (md5Hex of the title) in the user's config folder.
    explicit SettingsStore(const QString &key);
    // A store in the given file (tests).
    static std::unique_ptr<SettingsStore> atFile(const QString &iniFile);
    ~SettingsStore();

    QString readString(const QString &section, const QString &name, const QString &def) const;
    int readInteger(const QString &section, const QString &name, int def) const;
    void writeString(const QString &section, const QString &name, const QString &text);
    void writeInteger(const QString &section, const QString &name, int number);
    QString fileName() const;

    static QString pathFor(const QString &key);

private:
    struct FileTag
    {
    };
    SettingsStore(const QString &file, FileTag);
    std::unique_ptr<QSettings> m_settings;
};
