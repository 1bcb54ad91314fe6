#pragma once

#include "convert/run/preset.h"

#include <QString>
#include <QStringList>

#include <optional>

// The presets one can choose: the built-in ones, then the user's, kept as
// "<name>.ini" in a folder (Platform::dataFolder() + "/presets"). A built-in
// preset is never deleted nor renamed, and no user's preset takes its name.
class PresetStore
{
public:
    // `folder` empty: the user's presets folder.
    explicit PresetStore(QString folder = QString());

    QString folder() const { return m_folder; }

    // Built-in first, in their order, then the user's by name.
    QStringList names() const;
    static QStringList builtInNames();
    static bool isBuiltIn(const QString &name);

    // The preset of that name, built in or the user's (any letter case);
    // nothing with `error` set when there is none or its file is no preset.
    PresetReading load(const QString &name) const;
    // `nameOrFile` names a preset, or is a preset file's path (it holds a
    // "/" or ends in ".ini" and is there): for the command line's --preset.
    PresetReading find(const QString &nameOrFile) const;

    // Each returns empty, or why it could not be done.
    // Writes the preset under its name (made safe), over one of that name.
    QString save(const Preset &preset);
    QString rename(const QString &name, const QString &newName);
    QString remove(const QString &name);
    // Reads a preset file and keeps it under its own name, or the file's;
    // `reading` tells what was kept and what was left out.
    QString importFile(const QString &path, PresetReading &reading);
    // Writes the preset's file to `path`.
    QString exportTo(const QString &name, const QString &path) const;

private:
    QString pathOf(const QString &name) const;
    // The stored preset's own file name for `name`, in any letter case.
    std::optional<QString> storedName(const QString &name) const;

    QString m_folder;
};
