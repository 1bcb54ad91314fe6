/*
 * Converts RememberedOptions to and from named texts through read and write functions that the
 * caller supplies, so the same code serves both the settings store and the saved job list. load
 * starts from defaults() and replaces a value only when its stored text parses and passes its
 * check. save writes every value, except the target size and any filter field that yields no text.
 * runChoices and withRunChoices are built on save and load: the first drops the window's own names
 * from what save writes, and the second lays run values over a full save and reads the result back
 * through load.
 */
#include "convert/run/rememberedoptions.h"

#include "convert/command/qualityswitches.h"
#include "convert/command/targetsize.h"
#include "convert/filters/fieldcodec.h"
#include "convert/format/profile.h"
#include "convert/output/namepattern.h"

#include <QHash>
#include <QStringList>

namespace {

// Turns a filter field's settingsKey from the filter table into the QString name that read and
// write take.
QString key(const char *name)
{
    return QLatin1String(name);
}

// The window's own values, which no run reads.
bool isWindowValue(const QString &name)
{
    // Built once. Both runChoices and withRunChoices skip these names, so a job list never stores
    // or overrides the window's geometry or its dialogs' folders.
    static const QStringList names = {
        QStringLiteral("ShowErrors"), QStringLiteral("WindowGeometry"),
        QStringLiteral("AddFilesFolder"), QStringLiteral("AddFolderFolder"),
        QStringLiteral("ChosenFolder")};
    return names.contains(name);
}

} // namespace

RememberedOptions RememberedOptions::defaults()
{
    RememberedOptions o;
    // The first profile of Profile::all() stands when no stored name matches, because load keeps
    // it unless the stored name reads back exactly.
    o.profile = Profile::all().constFirst();
    o.filters = defaultFilterOptions();
    return o;
}

QString OptionsMemory::group()
{
    return QStringLiteral("MainWindow");
}

RememberedOptions OptionsMemory::load(const ReadValue &read)
{
    RememberedOptions o = RememberedOptions::defaults();
    const QString profile = read(QStringLiteral("Profile"));
    // The store holds the name as the list shows it; another letter case is
    // not one this program wrote.
    if (const auto stored = Profile::parse(profile); stored && stored->name() == profile)
        o.profile = *stored;
    if (const auto quality = QualityWords::parse(read(QStringLiteral("Quality"))))
        o.quality = *quality;
    if (const auto bytes = parseTargetSize(read(QStringLiteral("TargetSize"))))
        o.targetBytes = *bytes;
    o.destination = read(QStringLiteral("Destination"));
    const QString encoder = read(QStringLiteral("Encoder"));
    // Only the exact word Mpeg4 turns OpenH264 off; a missing or unknown text keeps the default of
    // true.
    if (encoder == QLatin1String("Mpeg4"))
        o.openH264 = false;
    // Likewise, only "0" hides errors, and any other text, a missing one included, leaves them
    // shown.
    if (const QString shown = read(QStringLiteral("ShowErrors")); shown == QLatin1String("0"))
        o.showErrors = false;

    // A stored value outside a field's range is not one the panel could have held.
    for (const FilterField &field : filterFields())
        readStoredText(field, read(key(field.settingsKey)), o.filters);

    // Geometry travels as Base64 text; a missing value decodes to an empty array, which means the
    // design size, centred.
    o.windowGeometry = QByteArray::fromBase64(read(QStringLiteral("WindowGeometry")).toLatin1());
    o.addFilesFolder = read(QStringLiteral("AddFilesFolder"));
    o.addFolderFolder = read(QStringLiteral("AddFolderFolder"));
    o.chosenFolder = read(QStringLiteral("ChosenFolder"));
    // A pattern this version cannot read names outputs as always.
    if (const QString pattern = read(QStringLiteral("OutputNames"));
        !pattern.isEmpty() && namePatternError(pattern).isEmpty())
        o.namePattern = pattern;
    return o;
}

void OptionsMemory::save(const RememberedOptions &o, const WriteValue &writeValue)
{
    // An emptied box is stored as an empty text, which reads back as itself,
    // not as "missing".
    const auto write = [&writeValue](const QString &name, const QString &text) {
        writeValue(name, text.isNull() ? QStringLiteral("") : text);
    };
    write(QStringLiteral("Profile"), o.profile.name());
    write(QStringLiteral("Quality"), QualityWords::stored(o.quality));
    // A zero size, the default, writes no TargetSize entry at all, so the store never holds a text
    // for it.
    if (o.targetBytes > 0)
        write(QStringLiteral("TargetSize"), targetSizeText(o.targetBytes));
    write(QStringLiteral("Destination"), o.destination);
    write(QStringLiteral("Encoder"),
          o.openH264 ? QStringLiteral("OpenH264") : QStringLiteral("Mpeg4"));
    write(QStringLiteral("ShowErrors"), o.showErrors ? QStringLiteral("1") : QStringLiteral("0"));
    for (const FilterField &field : filterFields())
        if (const auto text = storedText(field, o.filters))
            write(key(field.settingsKey), *text);
    write(QStringLiteral("WindowGeometry"), QString::fromLatin1(o.windowGeometry.toBase64()));
    write(QStringLiteral("AddFilesFolder"), o.addFilesFolder);
    write(QStringLiteral("AddFolderFolder"), o.addFolderFolder);
    write(QStringLiteral("ChosenFolder"), o.chosenFolder);
    write(QStringLiteral("OutputNames"), o.namePattern);
}

RunChoiceTexts OptionsMemory::runChoices(const RememberedOptions &options)
{
    RunChoiceTexts choices;
    save(options, [&choices](const QString &name, const QString &text) {
        if (!isWindowValue(name))
            choices.emplace_back(name, text);
    });
    return choices;
}

RememberedOptions OptionsMemory::withRunChoices(const RememberedOptions &options,
                                                const RunChoiceTexts &choices)
{
    QHash<QString, QString> texts;
    // A full save comes first so that every name, the window's own included, has a text. The
    // choices then replace only run values, and load reads the merged map, which gives the default
    // for any choice text that does not parse.
    save(options, [&texts](const QString &name, const QString &text) { texts.insert(name, text); });
    for (const auto &[name, text] : choices)
        if (!isWindowValue(name))
            texts.insert(name, text);
    return load([&texts](const QString &name) { return texts.value(name); });
}
