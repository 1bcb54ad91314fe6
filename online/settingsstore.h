#pragma once

#include <QString>

#include <memory>

class QSettings;

// The per-user settings: an INI file under the XDG config folder at
// SOFTWARE/Microsoft/VS/ServiceModules/<key>.ini, sections as groups, values
// as text. Unreadable, garbled or unwritable files give the defaults and
// never stop the program.
class TSettingsStore
{
public:
    // The store of `key` (MD5Hex of the title) in the user's config folder.
    explicit TSettingsStore(const QString &key);
    // A store in the given file (tests).
    static std::unique_ptr<TSettingsStore> atFile(const QString &iniFile);
    ~TSettingsStore();

    QString ReadString(const QString &section, const QString &name, const QString &def) const;
    int ReadInteger(const QString &section, const QString &name, int def) const;
    void WriteString(const QString &section, const QString &name, const QString &text);
    void WriteInteger(const QString &section, const QString &name, int number);
    QString fileName() const;

    static QString pathFor(const QString &key);

private:
    struct FileTag
    {
    };
    TSettingsStore(const QString &file, FileTag);
    std::unique_ptr<QSettings> m_settings;
};
