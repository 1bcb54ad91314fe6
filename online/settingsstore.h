#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

// The per-user settings: an INI file, $XDG_CONFIG_HOME/ambrell/ambrell.conf,
// sections as groups, values as text. Unreadable, garbled or unwritable files
// give the defaults and never stop the program; neither does a FIFO or a
// device in its place, which is never opened.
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
    // Why the file is not used (it is a FIFO, a device or a folder), for the
    // user to read; empty when it is.
    QString problem() const { return m_problem; }

    static QString userFile();
    // Where earlier versions kept the same file: named by `key`, md5Hex of
    // the program's title, in a folder no one would look in.
    static QString earlierFileFor(const QString &key);

private:
    struct FileTag
    {
    };
    SettingsStore(const QString &file, FileTag);
    QVariant value(const QString &key) const;

    QString m_file;
    // Null when the file is not a regular one: the values then live in
    // m_unsaved for this run only.
    std::unique_ptr<QSettings> m_settings;
    QHash<QString, QVariant> m_unsaved;
    QString m_problem;
};
