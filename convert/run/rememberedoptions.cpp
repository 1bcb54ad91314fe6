#include "convert/run/rememberedoptions.h"

#include "convert/filters/filterfields.h"
#include "convert/format/profile.h"
#include "convert/command/qualityswitches.h"

#include <QLocale>

#include <cmath>

namespace {

QString key(const char *name)
{
    return QLatin1String(name);
}

void readInt(const QString &text, int min, int max, int &out)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (ok && value >= min && value <= max)
        out = int(value);
}

void readBool(const QString &text, bool &out)
{
    if (text == QLatin1String("1"))
        out = true;
    else if (text == QLatin1String("0"))
        out = false;
}

void readSeconds(const QString &text, double min, double max, double &out)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (ok && std::isfinite(value) && value >= min && value <= max)
        out = value;
}

void readUnit(const QString &text, FadeUnit &out)
{
    for (const auto &[unit, name] : fadeUnits())
        if (text == QLatin1String(name))
            out = unit;
}

QString unitText(FadeUnit unit)
{
    for (const auto &[each, name] : fadeUnits())
        if (each == unit)
            return QLatin1String(name);
    return QString();
}

QString boolText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

RememberedOptions RememberedOptions::defaults()
{
    RememberedOptions o;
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
    if (const auto quality = parseQualityWord(read(QStringLiteral("Quality"))))
        o.quality = *quality;
    o.destination = read(QStringLiteral("Destination"));
    const QString encoder = read(QStringLiteral("Encoder"));
    if (encoder == QLatin1String("Mpeg4"))
        o.openH264 = false;
    readBool(read(QStringLiteral("ShowErrors")), o.showErrors);

    FilterOptions &f = o.filters;
    // A stored value outside a field's range is not one the panel could have held.
    for (const FilterField &field : filterFields()) {
        const QString text = read(key(field.settingsKey));
        switch (field.kind) {
        case FieldKind::Switch:
            readBool(text, f.*field.on);
            break;
        case FieldKind::Number:
            readInt(text, field.min, field.max, f.*field.number);
            break;
        case FieldKind::Text:
        case FieldKind::Color:
            if (!text.isNull())
                f.*field.text = text;
            break;
        case FieldKind::Check:
            readBool(text, f.*field.check);
            break;
        case FieldKind::Seconds:
            readSeconds(text, field.minSeconds, field.maxSeconds, f.*field.seconds);
            break;
        case FieldKind::Unit:
            readUnit(text, f.*field.unit);
            break;
        case FieldKind::Rotation: {
            int mode = int(f.*field.rotation);
            readInt(text, int(rotationChoices().constFirst().mode),
                    int(rotationChoices().constLast().mode), mode);
            f.*field.rotation = RotateMode(mode);
            break;
        }
        }
    }

    o.windowGeometry = QByteArray::fromBase64(read(QStringLiteral("WindowGeometry")).toLatin1());
    o.addFilesFolder = read(QStringLiteral("AddFilesFolder"));
    o.addFolderFolder = read(QStringLiteral("AddFolderFolder"));
    o.chosenFolder = read(QStringLiteral("ChosenFolder"));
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
    write(QStringLiteral("Quality"), qualityWord(o.quality));
    write(QStringLiteral("Destination"), o.destination);
    write(QStringLiteral("Encoder"),
          o.openH264 ? QStringLiteral("OpenH264") : QStringLiteral("Mpeg4"));
    write(QStringLiteral("ShowErrors"), boolText(o.showErrors));
    const FilterOptions &f = o.filters;
    for (const FilterField &field : filterFields()) {
        const QString name = key(field.settingsKey);
        switch (field.kind) {
        case FieldKind::Switch:
            write(name, boolText(f.*field.on));
            break;
        case FieldKind::Number:
            write(name, QString::number(f.*field.number));
            break;
        case FieldKind::Text:
        case FieldKind::Color:
            write(name, f.*field.text);
            break;
        case FieldKind::Check:
            write(name, boolText(f.*field.check));
            break;
        case FieldKind::Seconds:
            write(name, secondsText(f.*field.seconds));
            break;
        case FieldKind::Unit:
            write(name, unitText(f.*field.unit));
            break;
        case FieldKind::Rotation:
            // No rotation is not a choice the panel offers; nothing is stored for it.
            if (f.*field.rotation != RotateMode::NoRotation)
                write(name, QString::number(int(f.*field.rotation)));
            break;
        }
    }
    write(QStringLiteral("WindowGeometry"), QString::fromLatin1(o.windowGeometry.toBase64()));
    write(QStringLiteral("AddFilesFolder"), o.addFilesFolder);
    write(QStringLiteral("AddFolderFolder"), o.addFolderFolder);
    write(QStringLiteral("ChosenFolder"), o.chosenFolder);
}
