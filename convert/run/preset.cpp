/*
 * Turns a Preset into INI text and back, and copies one onto a run's settings. Writing walks the
 * run-option table and the filter-field table. Reading starts from defaultFilterOptions and lets
 * each usable key of [Preset], [Output] or [Filters] overwrite it in file order, so a repeated key
 * ends with its last good value. Every line, key or section that cannot be used is named in
 * PresetReading::ignored, while the rest of the file is still taken.
 */
#include "convert/run/preset.h"

#include "convert/filters/fieldcodec.h"
#include "convert/filters/filterfields.h"
#include "convert/output/namepattern.h"
#include "convert/run/presetini.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

// Keys compare case-sensitively, so "Name" in [Preset] (the preset's own name) and "name" in
// [Output] (the output name pattern) are different keys.
const QString kPresetSection = QStringLiteral("Preset");
const QString kOutputSection = QStringLiteral("Output");
const QString kFiltersSection = QStringLiteral("Filters");
const QString kNameKey = QStringLiteral("Name");
const QString kVersionKey = QStringLiteral("Version");
const QString kProfileKey = QStringLiteral("profile");
const QString kPatternKey = QStringLiteral("name");

// Writes an option the way readRunOptionText reads it back: text as it is, a flag as "1" or "0", a
// choice by its command-line word, and anything else as a decimal number.
QString runOptionText(const RunOption &option, const RunSettings &settings)
{
    if (option.kind == RunOption::Kind::Text)
        return option.getText(settings);
    const int value = option.get(settings);
    switch (option.kind) {
    case RunOption::Kind::Text:
        break;
    case RunOption::Kind::Flag:
        return value ? QStringLiteral("1") : QStringLiteral("0");
    case RunOption::Kind::Choice:
        return option.choices().cli(value);
    case RunOption::Kind::Count:
        break;
    }
    return QString::number(value);
}

// Returns false on a text it will not take. A flag accepts exactly "0" or "1", and a Count option
// is never read because presetCarries leaves it out.
bool readRunOptionText(const RunOption &option, const QString &text, RunSettings &settings)
{
    switch (option.kind) {
    case RunOption::Kind::Text:
        return option.setText(settings, text);
    case RunOption::Kind::Flag:
        if (text != QLatin1String("0") && text != QLatin1String("1"))
            return false;
        option.set(settings, text == QLatin1String("1"));
        return true;
    case RunOption::Kind::Choice:
        if (const std::optional<int> value = option.choices().parse(text)) {
            option.set(settings, *value);
            return true;
        }
        return false;
    case RunOption::Kind::Count:
        break;
    }
    return false;
}

// A filter field's value, taken only when it is one the field could hold.
bool readFieldText(const FilterField &field, const QString &text, FilterOptions &filters)
{
    // Reads into a copy and keeps it only when the field stores the same text back, trimmed or
    // not. Any text the field would hold as something else is rejected, and `filters` keeps its
    // earlier value.
    FilterOptions trial = filters;
    readStoredText(field, text, trial);
    // Texts are taken as they are, numbers with spaces around them too.
    const std::optional<QString> stored = storedText(field, trial);
    if (stored != text && stored != text.trimmed())
        return false;
    filters = trial;
    return true;
}

// "Output/quality".
QString placeOf(const QString &section, const QString &key)
{
    return section.isEmpty() ? key : QString(section + u'/' + key);
}

} // namespace

// A text option needs its command-line name and both text accessors. Any other option needs the
// name plus get and set, and Count options are left out whatever they hold.
bool presetCarries(const RunOption &option)
{
    if (option.kind == RunOption::Kind::Text)
        return option.cliName && option.getText && option.setText;
    return option.cliName && option.get && option.set && option.kind != RunOption::Kind::Count;
}

QByteArray presetText(const Preset &preset)
{
    IniWriter ini;
    ini.section(kPresetSection);
    ini.value(kNameKey, preset.name);
    ini.value(kVersionKey, QString::number(kPresetVersion));
    ini.section(kOutputSection);
    ini.value(kProfileKey, preset.settings.profile.name());
    for (const RunOption &option : runOptions())
        if (presetCarries(option))
            ini.value(QLatin1String(option.cliName), runOptionText(option, preset.settings));
    // An empty pattern is written as the default one, so the file never holds an empty name key.
    ini.value(kPatternKey, preset.settings.namePattern.isEmpty() ? defaultNamePattern()
                                                                 : preset.settings.namePattern);
    // Only what differs from the panel's start: a missing field is its default.
    ini.section(kFiltersSection);
    const FilterOptions defaults = defaultFilterOptions();
    for (const FilterField &field : filterFields()) {
        const std::optional<QString> text = storedText(field, preset.filters);
        // readPreset starts from defaultFilterOptions, so each field left out here comes back as
        // that default.
        if (text && text != storedText(field, defaults))
            ini.value(QLatin1String(field.settingsKey), *text);
    }
    return ini.text();
}

QString PresetReading::ignoredMessage() const
{
    // For example, two items give "Left out of the preset: the section [X]; the unknown key
    // Output/y."
    if (ignored.isEmpty())
        return QString();
    return QCoreApplication::translate("Preset", "Left out of the preset: %1.")
        .arg(ignored.join(QStringLiteral("; ")));
}

namespace {

// What became of one key of a preset file.
enum class ValueFate { Taken, Bad, Unknown };

// Name passes through safePresetName and is Bad when nothing is left; Version must be an integer
// of at least 1. A later version is still Taken, but its notice is put first in `ignored` so the
// message opens with it.
ValueFate readPresetValue(const IniValue &v, Preset &preset, QStringList &ignored)
{
    if (v.key == kNameKey) {
        const QString name = safePresetName(v.value);
        if (name.isEmpty())
            return ValueFate::Bad;
        preset.name = name;
        return ValueFate::Taken;
    }
    if (v.key != kVersionKey)
        return ValueFate::Unknown;
    bool ok = false;
    const int version = v.value.toInt(&ok);
    if (!ok || version < 1)
        return ValueFate::Bad;
    if (version > kPresetVersion)
        ignored.prepend(QCoreApplication::translate("Preset",
                                                    "it was written by a newer version (%1), whose "
                                                    "additions this one does not know")
                            .arg(version));
    return ValueFate::Taken;
}

// Apart from profile and the pattern, a key is looked up only among carried run options, so the
// key of an uncarried option is Unknown, not Bad. Run-option values are trimmed first; the pattern
// is kept as written.
ValueFate readOutputValue(const IniValue &v, RunSettings &settings)
{
    if (v.key == kProfileKey) {
        const auto profile = Profile::parse(v.value);
        if (!profile)
            return ValueFate::Bad;
        settings.profile = *profile;
        return ValueFate::Taken;
    }
    if (v.key == kPatternKey) {
        if (!namePatternError(v.value).isEmpty())
            return ValueFate::Bad;
        settings.namePattern = v.value;
        return ValueFate::Taken;
    }
    const auto &options = runOptions();
    const auto option = std::find_if(options.begin(), options.end(), [&](const RunOption &o) {
        return presetCarries(o) && v.key == QLatin1String(o.cliName);
    });
    if (option == options.end())
        return ValueFate::Unknown;
    return readRunOptionText(*option, v.value.trimmed(), settings) ? ValueFate::Taken
                                                                   : ValueFate::Bad;
}

// Fields without a settingsKey cannot be named in a file.
ValueFate readFilterValue(const IniValue &v, FilterOptions &filters)
{
    const auto &fields = filterFields();
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const FilterField &f) {
        return f.settingsKey && v.key == QLatin1String(f.settingsKey);
    });
    if (field == fields.end())
        return ValueFate::Unknown;
    return readFieldText(*field, v.value, filters) ? ValueFate::Taken : ValueFate::Bad;
}

// Why `ini` is no preset at all, or nothing.
QString notAPreset(const IniText &ini)
{
    // A text holding only comments, bad lines or other sections is refused whole, rather than read
    // as an empty preset with everything ignored.
    if (!ini.error.isEmpty())
        return QCoreApplication::translate("Preset", "This is not a preset file: it is %1.")
            .arg(ini.error);
    const bool isPreset = std::any_of(ini.values.begin(), ini.values.end(), [](const IniValue &v) {
        return v.section == kPresetSection || v.section == kOutputSection ||
               v.section == kFiltersSection;
    });
    if (isPreset)
        return QString();
    return QCoreApplication::translate(
        "Preset", "This is not a preset file: it has no [Preset], [Output] or [Filters] "
                  "section.");
}

} // namespace

PresetReading readPreset(const QByteArray &text, const QString &fallbackName)
{
    // Defaults go in before the loop so that keys the file leaves out keep them. The fallback name
    // holds until a valid Name key replaces it.
    PresetReading reading;
    const IniText ini = readIni(text);
    reading.error = notAPreset(ini);
    if (!reading.error.isEmpty())
        return reading;
    Preset preset;
    preset.filters = defaultFilterOptions();
    preset.name = safePresetName(fallbackName);
    for (const int line : ini.badLines)
        reading.ignored << QCoreApplication::translate("Preset",
                                                       "line %1, which is no \"key=value\"")
                               .arg(line);
    // Each unknown section is reported once, however many keys it holds, and its keys get no
    // notices of their own. Values above any header have an empty section and are reported as "the
    // section []".
    QSet<QString> unknownSections;
    for (const IniValue &v : ini.values) {
        ValueFate fate = ValueFate::Unknown;
        if (v.section == kPresetSection) {
            fate = readPresetValue(v, preset, reading.ignored);
        } else if (v.section == kOutputSection) {
            fate = readOutputValue(v, preset.settings);
        } else if (v.section == kFiltersSection) {
            fate = readFilterValue(v, preset.filters);
        } else {
            if (!unknownSections.contains(v.section))
                reading.ignored
                    << QCoreApplication::translate("Preset", "the section [%1]").arg(v.section);
            unknownSections.insert(v.section);
            continue;
        }
        // Only the first 40 characters of a rejected value are quoted.
        if (fate == ValueFate::Bad)
            reading.ignored << QCoreApplication::translate("Preset",
                                                           "%1 = \"%2\", not one of its values")
                                   .arg(placeOf(v.section, v.key), v.value.left(40));
        else if (fate == ValueFate::Unknown)
            reading.ignored << QCoreApplication::translate("Preset", "the unknown key %1")
                                   .arg(placeOf(v.section, v.key));
    }
    if (preset.name.isEmpty())
        preset.name = QCoreApplication::translate("Preset", "Imported");
    reading.preset = preset;
    return reading;
}

// Copies each carried option through the accessors presetCarries checked. Other options keep the
// caller's values, while the filters are replaced whole.
void applyPreset(const Preset &preset, RunSettings &settings, FilterOptions &filters)
{
    settings.profile = preset.settings.profile;
    for (const RunOption &option : runOptions()) {
        if (!presetCarries(option))
            continue;
        if (option.kind == RunOption::Kind::Text)
            option.setText(settings, option.getText(preset.settings));
        else
            option.set(settings, option.get(preset.settings));
    }
    settings.namePattern = preset.settings.namePattern;
    filters = preset.filters;
}

// Slashes of either kind become "-", and control, line separator and paragraph separator
// characters are dropped. Example: "  ../x/y  " becomes "  ..-x-y  ", is simplified to "..-x-y",
// then loses its leading dots to give "-x-y".
QString safePresetName(const QString &name)
{
    QString safe;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\')
            safe += u'-';
        else if (c.category() != QChar::Other_Control && c != QChar::LineSeparator &&
                 c != QChar::ParagraphSeparator)
            safe += c;
    }
    safe = safe.simplified();
    // Trimming after each dot also drops spaces a dot hid: ". .x" gives "x".
    while (safe.startsWith(u'.'))
        safe = safe.mid(1).trimmed();
    return safe.left(100).trimmed();
}
