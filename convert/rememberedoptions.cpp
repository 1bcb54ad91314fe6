/*
 * Turns the remembered window options into named text values and back through read and write
 * callbacks, and keeps no storage of its own. Filter fields are walked through three tables of
 * pointers to FilterOptions members, so load and save use the same key names and each field needs
 * only its table row. Loading starts from the defaults, and a stored value replaces a default only
 * when it parses and lies in range, so a missing, garbled or out-of-range entry leaves the default
 * in place.
 */
#include "convert/rememberedoptions.h"

#include "convert/cliarguments.h"
#include "convert/profiles.h"

namespace {

// Upper bound for the integer fields; TextFontSize has its own smaller one.
constexpr int kMax = 999999999;

struct IntField
{
    const char *name;
    // The FilterOptions member this row reads and writes, applied as f.*field.
    int FilterOptions::*field;
    int min;
    int max;
};

// The spin edits' ranges: a stored value outside them is not one the panel
// could have held.
const IntField kIntFields[] = {
    {"ResizeWidth", &FilterOptions::resizeWidth, 1, kMax},
    {"ResizeHeight", &FilterOptions::resizeHeight, 1, kMax},
    {"CropWidth", &FilterOptions::cropWidth, 1, kMax},
    {"CropHeight", &FilterOptions::cropHeight, 1, kMax},
    {"CropLeft", &FilterOptions::cropLeft, 0, kMax},
    {"CropTop", &FilterOptions::cropTop, 0, kMax},
    {"PadWidth", &FilterOptions::padWidth, 1, kMax},
    {"PadHeight", &FilterOptions::padHeight, 1, kMax},
    {"PadAddWidth", &FilterOptions::padAddWidth, 0, kMax},
    {"PadAddHeight", &FilterOptions::padAddHeight, 0, kMax},
    {"OverlayLeft", &FilterOptions::overlayLeft, 0, kMax},
    {"OverlayTop", &FilterOptions::overlayTop, 0, kMax},
    {"TextLeft", &FilterOptions::textLeft, 0, kMax},
    {"TextTop", &FilterOptions::textTop, 0, kMax},
    {"TextFontSize", &FilterOptions::textFontSize, 1, 99999999},
    {"FadeInFirstFrame", &FilterOptions::fadeInFirstFrame, 1, kMax},
    {"FadeInLastFrame", &FilterOptions::fadeInLastFrame, 1, kMax},
    {"FadeOutFirstFrame", &FilterOptions::fadeOutFirstFrame, 1, kMax},
    {"FadeOutLastFrame", &FilterOptions::fadeOutLastFrame, 1, kMax},
};

struct BoolField
{
    const char *name;
    bool FilterOptions::*field;
};

const BoolField kBoolFields[] = {
    {"ResizeEnabled", &FilterOptions::resizeEnabled},
    {"CropEnabled", &FilterOptions::cropEnabled},
    {"PadEnabled", &FilterOptions::padEnabled},
    {"OverlayEnabled", &FilterOptions::overlayEnabled},
    {"TextEnabled", &FilterOptions::textEnabled},
    {"FadeInEnabled", &FilterOptions::fadeInEnabled},
    {"FadeOutEnabled", &FilterOptions::fadeOutEnabled},
    {"ColorBalanceEnabled", &FilterOptions::colorBalanceEnabled},
    {"RotateEnabled", &FilterOptions::rotateEnabled},
};

struct TextField
{
    const char *name;
    QString FilterOptions::*field;
};

const TextField kTextFields[] = {
    {"OverlayImageFile", &FilterOptions::overlayImageFile},
    {"TextContent", &FilterOptions::textContent},
    {"TextColor", &FilterOptions::textColor},
    {"FadeInColor", &FilterOptions::fadeInColor},
    {"FadeOutColor", &FilterOptions::fadeOutColor},
    {"ColorBalanceRed", &FilterOptions::colorBalanceRed},
    {"ColorBalanceGreen", &FilterOptions::colorBalanceGreen},
    {"ColorBalanceBlue", &FilterOptions::colorBalanceBlue},
};

QString key(const char *name)
{
    return QLatin1String(name);
}

// Parses as a 64-bit integer so a text beyond int's range fails the bounds test instead of
// wrapping: "3000000000" is above max and leaves out unchanged. Surrounding whitespace is dropped;
// empty or non-numeric text also leaves out as it was.
void readInt(const QString &text, int min, int max, int &out)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (ok && value >= min && value <= max)
        out = int(value);
}

// Only exactly "1" or "0" count; anything else, a missing value included, keeps the current value.
void readBool(const QString &text, bool &out)
{
    if (text == QLatin1String("1"))
        out = true;
    else if (text == QLatin1String("0"))
        out = false;
}

QString boolText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

RememberedOptions RememberedOptions::defaults()
{
    RememberedOptions o;
    // The first profile in the list, MP4, is the default.
    o.profile = Profiles::names().constFirst();
    o.filters = panelDefaults();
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
    // The check is case-sensitive: a stored name not spelled exactly as in the list keeps the
    // default profile.
    if (Profiles::names().contains(profile))
        o.profile = profile;
    o.destination = read(QStringLiteral("Destination"));
    const QString encoder = read(QStringLiteral("Encoder"));
    // Only the exact text "Mpeg4" turns openH264 off; any other or missing value keeps the
    // default.
    if (encoder == QLatin1String("Mpeg4"))
        o.openH264 = false;
    readBool(read(QStringLiteral("ShowErrors")), o.showErrors);

    FilterOptions &f = o.filters;
    for (const IntField &field : kIntFields)
        readInt(read(key(field.name)), field.min, field.max, f.*field.field);
    for (const BoolField &field : kBoolFields)
        readBool(read(key(field.name)), f.*field.field);
    for (const TextField &field : kTextFields) {
        const QString text = read(key(field.name));
        // A null text means the key is missing and keeps the default; an empty but non-null text
        // replaces it, which is how save writes an emptied box.
        if (!text.isNull())
            f.*field.field = text;
    }
    // The mode goes through an int so readInt can bound it by the Clockwise90 to FlipVertical
    // range; anything outside that range leaves the default mode.
    int mode = int(f.rotateMode);
    readInt(read(QStringLiteral("RotateMode")), int(RotateMode::Clockwise90),
            int(RotateMode::FlipVertical), mode);
    f.rotateMode = RotateMode(mode);

    // Stored as base64 text; a missing value decodes to an empty array.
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
    write(QStringLiteral("Profile"), o.profile);
    write(QStringLiteral("Destination"), o.destination);
    write(QStringLiteral("Encoder"),
          o.openH264 ? QStringLiteral("OpenH264") : QStringLiteral("Mpeg4"));
    write(QStringLiteral("ShowErrors"), boolText(o.showErrors));
    const FilterOptions &f = o.filters;
    for (const IntField &field : kIntFields)
        write(key(field.name), QString::number(f.*field.field));
    for (const BoolField &field : kBoolFields)
        write(key(field.name), boolText(f.*field.field));
    for (const TextField &field : kTextFields)
        write(key(field.name), f.*field.field);
    if (f.rotateMode != RotateMode::NoRotation)
        write(QStringLiteral("RotateMode"), QString::number(int(f.rotateMode)));
    // Base64 keeps the binary geometry as plain Latin-1 text, undone by fromBase64 in load.
    write(QStringLiteral("WindowGeometry"), QString::fromLatin1(o.windowGeometry.toBase64()));
    write(QStringLiteral("AddFilesFolder"), o.addFilesFolder);
    write(QStringLiteral("AddFolderFolder"), o.addFolderFolder);
    write(QStringLiteral("ChosenFolder"), o.chosenFolder);
}
