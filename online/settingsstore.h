#pragma once

#include <QString>

#include <memory>

class QSettings;

// The per-user settings: an INI file, $XDG_CONFIG_HOME/ambrell/ambrell.conf,
// sections as groups, values as text. Unreadable, garbled or unwritable files
// give the defaults and never stop the program.
class SettingsStore
{
public:
    // The store in the user's config folder (userFile()).
    static std::unique_ptr<SettingsStore> forUser();
    // A store in the given file.
    static std::unique_ptr<SettingsStore> atFile(const QString &iniFile);
    ~SettingsStore();

    QString readString(const QString &section, const QString &name, const QString &def) const;
    int readInteger(const QString &section, const QString &name, int def) const;
    void writeString(const QString &section, const QString &name, const QString &text);
    void writeInteger(const QString &section, const QString &name, int number);
    QString fileName() const;

    static QString userFile();
    // Where earlier versions kept the same file: named by `key`, md5Hex of
    // the program's title, in a folder no one would look in.
    static QString earlierFileFor(const QString &key);

private:
    struct FileTag
    {
    };
    SettingsStore(const QString &file, FileTag);
    std::unique_ptr<QSettings> m_settings;
};
