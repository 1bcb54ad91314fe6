/*
 * Keeps the list of presets. Three built-in ones are compiled in as INI text and read through
 * readPreset like user files; after them come the user's ".ini" files in one folder. Most methods
 * resolve a name through storedName, which re-reads the folder on each call and ignores letter
 * case, so a preset is found and replaced in whatever case its file has. Errors come back as
 * translated sentences, and success as an empty string.
 */
#include "convert/run/presetstore.h"

#include "convert/run/presetini.h"
#include "platform/files.h"
#include "platform/programpaths.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <iterator>

namespace {

const QString kExtension = QStringLiteral(".ini");

struct BuiltIn
{
    const char *name;
    const char *text; // the preset file, as a user's would be
};

// No resize: the filter would blow a small input up to its size.
constexpr BuiltIn kBuiltIns[] = {
    {"Phone", "[Preset]\nName=Phone\nVersion=1\n\n[Output]\nprofile=MP4\nquality=small\n"
              "encoder=openh264\n"},
    {"Web", "[Preset]\nName=Web\nVersion=1\n\n[Output]\nprofile=WEBM\nquality=balanced\n"},
    {"Archive", "[Preset]\nName=Archive\nVersion=1\n\n[Output]\nprofile=MKV\nquality=high\n"
                "copy-streams=1\n"},
};

// Matched in any letter case, so "phone" finds the built-in Phone.
const BuiltIn *builtInNamed(const QString &name)
{
    for (const BuiltIn &builtIn : kBuiltIns)
        if (name.compare(QLatin1String(builtIn.name), Qt::CaseInsensitive) == 0)
            return &builtIn;
    return nullptr;
}

// Reads at most kMostIniBytes. Each way the file cannot be read becomes a sentence in `error`,
// with no preset.
PresetReading readFile(const QString &path, const QString &fallbackName)
{
    const Platform::WholeFile file = Platform::readWholeFile(path, kMostIniBytes);
    PresetReading reading;
    switch (file.outcome) {
    case Platform::WholeFile::Outcome::Read:
        return readPreset(file.bytes, fallbackName);
    case Platform::WholeFile::Outcome::Missing:
        reading.error =
            QCoreApplication::translate("PresetStore", "There is no preset file \"%1\".").arg(path);
        break;
    case Platform::WholeFile::Outcome::TooLarge:
        reading.error =
            QCoreApplication::translate("PresetStore", "\"%1\" is too large for a preset file.")
                .arg(path);
        break;
    case Platform::WholeFile::Outcome::NotRegular:
        reading.error =
            QCoreApplication::translate("PresetStore", "\"%1\" is not a file.").arg(path);
        break;
    case Platform::WholeFile::Outcome::Failed:
        reading.error = QCoreApplication::translate("PresetStore", "\"%1\" cannot be read: %2.")
                            .arg(path, Platform::errorText(file.error));
        break;
    }
    return reading;
}

// Keeps what follows the last "/" and drops a final ".ini" in any case: "dir/Web.INI" gives "Web".
QString baseNameOf(const QString &path)
{
    QString name = path.mid(path.lastIndexOf(u'/') + 1);
    if (name.endsWith(kExtension, Qt::CaseInsensitive))
        name.chop(kExtension.size());
    return name;
}

} // namespace

// With no data folder the folder stays empty: names() then lists only the built-ins, and save
// refuses.
PresetStore::PresetStore(QString folder) : m_folder(std::move(folder))
{
    if (m_folder.isEmpty()) {
        const QString data = Platform::dataFolder();
        if (!data.isEmpty())
            m_folder = data + QStringLiteral("/presets");
    }
}

QStringList PresetStore::builtInNames()
{
    QStringList names;
    for (const BuiltIn &builtIn : kBuiltIns)
        names << QLatin1String(builtIn.name);
    return names;
}

bool PresetStore::isBuiltIn(const QString &name)
{
    return builtInNamed(name) != nullptr;
}

QStringList PresetStore::names() const
{
    QStringList own;
    if (!m_folder.isEmpty()) {
        for (const Platform::FolderEntry &entry :
             Platform::readFolder(QFile::encodeName(m_folder))) {
            const QString file = QFile::decodeName(entry.name);
            const QString name = baseNameOf(file);
            // Only files ending in lowercase ".ini" whose names safePresetName leaves unchanged,
            // and that do not clash with a built-in, are listed. A file such as "web.ini" is
            // therefore hidden behind the built-in Web.
            if (!entry.isFolder && file.endsWith(kExtension) && safePresetName(name) == name &&
                !isBuiltIn(name))
                own << name;
        }
    }
    own.sort(Qt::CaseInsensitive);
    return builtInNames() + own;
}

// Returns the first user preset equal to `name` ignoring case. Built-ins are never returned, so
// callers check them separately.
std::optional<QString> PresetStore::storedName(const QString &name) const
{
    const QStringList all = names();
    for (const QString &each : all)
        if (!isBuiltIn(each) && each.compare(name, Qt::CaseInsensitive) == 0)
            return each;
    return std::nullopt;
}

QString PresetStore::pathOf(const QString &name) const
{
    return m_folder + u'/' + name + kExtension;
}

PresetReading PresetStore::load(const QString &name) const
{
    // Built-ins are looked up first. A user file with a built-in's name is never listed, so it
    // cannot shadow one.
    if (const BuiltIn *builtIn = builtInNamed(name))
        return readPreset(QByteArray(builtIn->text), QLatin1String(builtIn->name));
    if (const auto stored = storedName(name)) {
        PresetReading reading = readFile(pathOf(*stored), *stored);
        // The file's name is the preset's: a copied file keeps the name it is listed by.
        if (reading.preset)
            reading.preset->name = *stored;
        return reading;
    }
    // The error lists every name, built-in and user's.
    PresetReading reading;
    reading.error =
        QCoreApplication::translate("PresetStore", "There is no preset \"%1\"; there are: %2.")
            .arg(name, names().join(QStringLiteral(", ")));
    return reading;
}

PresetReading PresetStore::find(const QString &nameOrFile) const
{
    // A path-like argument is read as a file when it exists, or when no stored preset has that
    // name; otherwise it is loaded as a stored preset. Example: a user preset listed as "x.ini"
    // (file "x.ini.ini") is loaded when there is no entry "x.ini".
    const bool looksLikeFile =
        nameOrFile.contains(u'/') || nameOrFile.endsWith(kExtension, Qt::CaseInsensitive);
    if (looksLikeFile && (Platform::entryExists(nameOrFile) || !storedName(nameOrFile)))
        return readFile(nameOrFile, safePresetName(baseNameOf(nameOrFile)));
    return load(nameOrFile);
}

QString PresetStore::save(const Preset &given)
{
    // The name is made safe before any check, so the built-in and clash checks see the name the
    // file will get.
    Preset preset = given;
    preset.name = safePresetName(given.name);
    if (preset.name.isEmpty())
        return QCoreApplication::translate("PresetStore", "A preset needs a name.");
    if (isBuiltIn(preset.name))
        return QCoreApplication::translate("PresetStore", "\"%1\" is a built-in preset's name.")
            .arg(preset.name);
    if (m_folder.isEmpty())
        return QCoreApplication::translate("PresetStore",
                                           "There is no folder for presets (no home folder).");
    if (const QString error = Platform::makeFolders(m_folder); !error.isEmpty())
        return QCoreApplication::translate("PresetStore",
                                           "The presets folder \"%1\" cannot be made: %2.")
            .arg(m_folder, error);
    // Saving "phone clip" over "Phone Clip" replaces it, not a second file beside it.
    if (const auto stored = storedName(preset.name); stored && *stored != preset.name)
        Platform::removeFileDurably(pathOf(*stored));
    if (const int error = Platform::replaceWholeFile(pathOf(preset.name), presetText(preset)))
        return QCoreApplication::translate("PresetStore", "The preset cannot be written: %1.")
            .arg(Platform::errorText(error));
    return QString();
}

QString PresetStore::rename(const QString &name, const QString &newName)
{
    if (isBuiltIn(name))
        return QCoreApplication::translate("PresetStore", "A built-in preset cannot be renamed.");
    const QString safe = safePresetName(newName);
    if (safe.isEmpty())
        return QCoreApplication::translate("PresetStore", "A preset needs a name.");
    if (isBuiltIn(safe))
        return QCoreApplication::translate("PresetStore", "\"%1\" is a built-in preset's name.")
            .arg(safe);
    const auto stored = storedName(name);
    if (!stored)
        return QCoreApplication::translate("PresetStore", "There is no preset \"%1\".").arg(name);
    // The same preset under a new letter case passes this check, since the match found is the
    // preset itself.
    if (const auto taken = storedName(safe); taken && *taken != *stored)
        return QCoreApplication::translate("PresetStore", "There is a preset \"%1\" already.")
            .arg(*taken);
    PresetReading reading = load(*stored);
    if (!reading.preset)
        return reading.error;
    reading.preset->name = safe;
    // The new file is written before the old one is removed, so a failed write leaves the preset
    // under its old name.
    if (const int error = Platform::replaceWholeFile(pathOf(safe), presetText(*reading.preset)))
        return QCoreApplication::translate("PresetStore", "The preset cannot be written: %1.")
            .arg(Platform::errorText(error));
    if (*stored != safe)
        Platform::removeFileDurably(pathOf(*stored));
    return QString();
}

QString PresetStore::remove(const QString &name)
{
    if (isBuiltIn(name))
        return QCoreApplication::translate("PresetStore", "A built-in preset cannot be deleted.");
    const auto stored = storedName(name);
    if (!stored)
        return QCoreApplication::translate("PresetStore", "There is no preset \"%1\".").arg(name);
    if (const int error = Platform::removeFileDurably(pathOf(*stored)))
        return QCoreApplication::translate("PresetStore", "The preset cannot be deleted: %1.")
            .arg(Platform::errorText(error));
    return QString();
}

QString PresetStore::importFile(const QString &path, PresetReading &reading)
{
    // The file's base name is only the fallback, and a Name key in the file wins. save then
    // overwrites any user preset of that name.
    reading = readFile(path, safePresetName(baseNameOf(path)));
    if (!reading.preset)
        return reading.error;
    // A built-in's name is taken: the import keeps its content under another.
    if (isBuiltIn(reading.preset->name))
        reading.preset->name += QCoreApplication::translate("PresetStore", " (imported)");
    return save(*reading.preset);
}

// Goes through load, so built-in presets can be exported too, written as presetText gives them.
QString PresetStore::exportTo(const QString &name, const QString &path) const
{
    const PresetReading reading = load(name);
    if (!reading.preset)
        return reading.error;
    if (const int error = Platform::replaceWholeFile(path, presetText(*reading.preset)))
        return QCoreApplication::translate("PresetStore", "\"%1\" cannot be written: %2.")
            .arg(path, Platform::errorText(error));
    return QString();
}
