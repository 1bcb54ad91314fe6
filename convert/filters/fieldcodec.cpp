/*
 * Converts each filter field between its FilterOptions member and three outside texts: its
 * default, its value in the settings store, and its part of a command-line option. Each public
 * function switches on the field's kind and reaches the member through the FilterField's
 * pointer-to-member for that kind. The stored-text readers assign only when the text parses and
 * lies in range. Reading the store over defaultFilterOptions() therefore keeps the default for
 * anything missing or malformed.
 */
#include "convert/filters/fieldcodec.h"

#include "convert/filters/colorvalue.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Parses as 64 bits, so a text past int's range, such as 3000000000, fails the range check instead
// of wrapping; out is left untouched on any failure.
void readStoredInt(const QString &text, int min, int max, int &out)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (ok && value >= min && value <= max)
        out = int(value);
}

// Accepts only the exact texts boolText writes; anything else, including an empty text or blanks
// around a digit, leaves out as it was.
void readStoredBool(const QString &text, bool &out)
{
    if (text == QLatin1String("1"))
        out = true;
    else if (text == QLatin1String("0"))
        out = false;
}

// The C locale takes "." as the decimal point whatever the user's locale, matching what
// secondsText writes; isfinite turns away "inf" and "nan".
void readStoredSeconds(const QString &text, double min, double max, double &out)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (ok && std::isfinite(value) && value >= min && value <= max)
        out = value;
}

QString boolText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The name is lower-cased first, so "CW90" picks Clockwise90; no choice names NoRotation, so a
// command line can never select it.
bool readRotationName(const QString &part, RotateMode &out)
{
    const QString name = part.toLower();
    for (const RotationChoice &choice : rotationChoices()) {
        if (name == QLatin1String(choice.name)) {
            out = choice.mode;
            return true;
        }
    }
    return false;
}

} // namespace

bool isPartOfFlagValue(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Number:
    case FieldKind::Text:
    case FieldKind::Color:
    case FieldKind::Rotation:
        return true;
    case FieldKind::Switch:
    case FieldKind::Check:
    case FieldKind::Seconds:
    case FieldKind::Unit:
        break;
    }
    return false;
}

// Each field writes its default through its member pointer. Switches and checks start off, and a
// fade's unit starts at the first of FadeUnitWords::all().
FilterOptions defaultFilterOptions()
{
    FilterOptions o;
    for (const FilterField &field : filterFields()) {
        switch (field.kind) {
        case FieldKind::Switch:
            o.*field.on = false;
            break;
        case FieldKind::Number:
            o.*field.number = field.defaultNumber;
            break;
        case FieldKind::Text:
        case FieldKind::Color:
            o.*field.text = QString::fromUtf8(field.defaultText);
            break;
        case FieldKind::Rotation:
            o.*field.rotation = RotateMode(field.defaultNumber);
            break;
        case FieldKind::Check:
            o.*field.check = false;
            break;
        case FieldKind::Seconds:
            o.*field.seconds = field.defaultSeconds;
            break;
        case FieldKind::Unit:
            o.*field.unit = FadeUnitWords::all().constFirst();
            break;
        }
    }
    return o;
}

// The rotation's name comes from indexing rotationChoices with the mode's number, which works
// because that list follows RotateMode's order: Clockwise90, 0, gives "cw90". Seconds get an s, so
// a default of 2 reads "2s".
QString defaultText(const FilterField &field)
{
    switch (field.kind) {
    case FieldKind::Number:
        return QString::number(field.defaultNumber);
    case FieldKind::Text:
    case FieldKind::Color:
        return QString::fromUtf8(field.defaultText);
    case FieldKind::Rotation:
        return QLatin1String(rotationChoices().at(field.defaultNumber).name);
    case FieldKind::Seconds:
        return secondsText(field.defaultSeconds) + u's';
    case FieldKind::Unit:
        return FadeUnitWords::stored(FadeUnitWords::all().constFirst());
    case FieldKind::Switch:
    case FieldKind::Check:
        break;
    }
    return QString();
}

// Unlike defaultText, seconds are stored without the s, and a rotation is stored as its number:
// FlipHorizontal is "3".
std::optional<QString> storedText(const FilterField &field, const FilterOptions &f)
{
    switch (field.kind) {
    case FieldKind::Switch:
        return boolText(f.*field.on);
    case FieldKind::Number:
        return QString::number(f.*field.number);
    case FieldKind::Text:
    case FieldKind::Color:
        return f.*field.text;
    case FieldKind::Check:
        return boolText(f.*field.check);
    case FieldKind::Seconds:
        return secondsText(f.*field.seconds);
    case FieldKind::Unit:
        return FadeUnitWords::stored(f.*field.unit);
    case FieldKind::Rotation:
        // No rotation is not a choice the panel offers; nothing is stored for it.
        if (f.*field.rotation != RotateMode::NoRotation)
            return QString::number(int(f.*field.rotation));
        break;
    }
    return std::nullopt;
}

void readStoredText(const FilterField &field, const QString &text, FilterOptions &f)
{
    switch (field.kind) {
    case FieldKind::Switch:
        readStoredBool(text, f.*field.on);
        break;
    case FieldKind::Number:
        readStoredInt(text, field.min, field.max, f.*field.number);
        break;
    case FieldKind::Text:
    case FieldKind::Color:
        // Only a null text, as for a key that is absent, keeps the value; an empty stored text
        // does replace it. Colours are not checked here; colorFieldProblem reports a bad one.
        if (!text.isNull())
            f.*field.text = text;
        break;
    case FieldKind::Check:
        readStoredBool(text, f.*field.check);
        break;
    case FieldKind::Seconds:
        readStoredSeconds(text, field.minSeconds, field.maxSeconds, f.*field.seconds);
        break;
    case FieldKind::Unit:
        // Only the word as this program writes it.
        if (const auto unit = FadeUnitWords::parseStored(text))
            f.*field.unit = *unit;
        break;
    case FieldKind::Rotation: {
        // Starting from the current mode means a bad text keeps it. The range runs from
        // Clockwise90 to FlipVertical, 0 to 4, so NoRotation, 5, is never read back.
        int mode = int(f.*field.rotation);
        readStoredInt(text, int(rotationChoices().constFirst().mode),
                      int(rotationChoices().constLast().mode), mode);
        f.*field.rotation = RotateMode(mode);
        break;
    }
    }
}

// Kinds that take no part return true without touching the options.
bool readCommandLinePart(const FilterField &field, const QString &part, FilterOptions &f)
{
    switch (field.kind) {
    case FieldKind::Number:
        return readWholeNumber(part, field.min, field.max, f.*field.number);
    case FieldKind::Text:
        // A value that may be left off may also be given empty.
        if (part.isEmpty() && !field.optionalOnCommandLine)
            return false;
        f.*field.text = part;
        return true;
    case FieldKind::Color:
        // Refused here rather than by the encoder on every file.
        if (!parseColorValue(part).valid)
            return false;
        f.*field.text = part;
        return true;
    case FieldKind::Rotation:
        return readRotationName(part, f.*field.rotation);
    case FieldKind::Switch:
    case FieldKind::Check:
    case FieldKind::Seconds:
    case FieldKind::Unit:
        break;
    }
    return true;
}

// Reads base ten, so "0x10" or "12abc" fails and out keeps its value; the range check comes before
// the cast, so the stored result always fits an int.
bool readWholeNumber(const QString &text, int min, int max, int &out)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < min || value > max)
        return false;
    out = int(value);
    return true;
}
