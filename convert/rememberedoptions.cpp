#include "convert/rememberedoptions.h"

#include "convert/cliarguments.h"
#include "convert/profiles.h"

namespace {

constexpr int kMax = 999999999;

struct IntField
{
    const char *name;
    int TFilterOptions::*field;
    int min;
    int max;
};

// The spin edits' ranges: a stored value outside them is not one the panel
// could have held.
const IntField kIntFields[] = {
    {"ResizeWidth", &TFilterOptions::ResizeWidth, 1, kMax},
    {"ResizeHeight", &TFilterOptions::ResizeHeight, 1, kMax},
    {"CropWidth", &TFilterOptions::CropWidth, 1, kMax},
    {"CropHeight", &TFilterOptions::CropHeight, 1, kMax},
    {"CropLeft", &TFilterOptions::CropLeft, 0, kMax},
    {"CropTop", &TFilterOptions::CropTop, 0, kMax},
    {"PadWidth", &TFilterOptions::PadWidth, 1, kMax},
    {"PadHeight", &TFilterOptions::PadHeight, 1, kMax},
    {"PadAddWidth", &TFilterOptions::PadAddWidth, 0, kMax},
    {"PadAddHeight", &TFilterOptions::PadAddHeight, 0, kMax},
    {"OverlayLeft", &TFilterOptions::OverlayLeft, 0, kMax},
    {"OverlayTop", &TFilterOptions::OverlayTop, 0, kMax},
    {"TextLeft", &TFilterOptions::TextLeft, 0, kMax},
    {"TextTop", &TFilterOptions::TextTop, 0, kMax},
    {"TextFontSize", &TFilterOptions::TextFontSize, 1, 99999999},
    {"FadeInFirstFrame", &TFilterOptions::FadeInFirstFrame, 1, kMax},
    {"FadeInLastFrame", &TFilterOptions::FadeInLastFrame, 1, kMax},
    {"FadeOutFirstFrame", &TFilterOptions::FadeOutFirstFrame, 1, kMax},
    {"FadeOutLastFrame", &TFilterOptions::FadeOutLastFrame, 1, kMax},
};

struct BoolField
{
    const char *name;
    bool TFilterOptions::*field;
};

const BoolField kBoolFields[] = {
    {"ResizeEnabled", &TFilterOptions::ResizeEnabled},
    {"CropEnabled", &TFilterOptions::CropEnabled},
    {"PadEnabled", &TFilterOptions::PadEnabled},
    {"OverlayEnabled", &TFilterOptions::OverlayEnabled},
    {"TextEnabled", &TFilterOptions::TextEnabled},
    {"FadeInEnabled", &TFilterOptions::FadeInEnabled},
    {"FadeOutEnabled", &TFilterOptions::FadeOutEnabled},
    {"ColorBalanceEnabled", &TFilterOptions::ColorBalanceEnabled},
    {"RotateEnabled", &TFilterOptions::RotateEnabled},
};

struct TextField
{
    const char *name;
    QString TFilterOptions::*field;
};

const TextField kTextFields[] = {
    {"OverlayImageFile", &TFilterOptions::OverlayImageFile},
    {"TextContent", &TFilterOptions::TextContent},
    {"TextColor", &TFilterOptions::TextColor},
    {"FadeInColor", &TFilterOptions::FadeInColor},
    {"FadeOutColor", &TFilterOptions::FadeOutColor},
    {"ColorBalanceRed", &TFilterOptions::ColorBalanceRed},
    {"ColorBalanceGreen", &TFilterOptions::ColorBalanceGreen},
    {"ColorBalanceBlue", &TFilterOptions::ColorBalanceBlue},
};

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

QString boolText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

RememberedOptions RememberedOptions::defaults()
{
    RememberedOptions o;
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
    if (Profiles::names().contains(profile))
        o.profile = profile;
    o.destination = read(QStringLiteral("Destination"));
    const QString encoder = read(QStringLiteral("Encoder"));
    if (encoder == QLatin1String("Mpeg4"))
        o.openH264 = false;
    readBool(read(QStringLiteral("ShowErrors")), o.showErrors);

    TFilterOptions &f = o.filters;
    for (const IntField &field : kIntFields)
        readInt(read(key(field.name)), field.min, field.max, f.*field.field);
    for (const BoolField &field : kBoolFields)
        readBool(read(key(field.name)), f.*field.field);
    for (const TextField &field : kTextFields) {
        const QString text = read(key(field.name));
        if (!text.isNull())
            f.*field.field = text;
    }
    int mode = int(f.RotateMode);
    readInt(read(QStringLiteral("RotateMode")), int(TRotateMode::rmClockwise90),
            int(TRotateMode::rmFlipVertical), mode);
    f.RotateMode = TRotateMode(mode);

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
    const TFilterOptions &f = o.filters;
    for (const IntField &field : kIntFields)
        write(key(field.name), QString::number(f.*field.field));
    for (const BoolField &field : kBoolFields)
        write(key(field.name), boolText(f.*field.field));
    for (const TextField &field : kTextFields)
        write(key(field.name), f.*field.field);
    if (f.RotateMode != TRotateMode::rmNone)
        write(QStringLiteral("RotateMode"), QString::number(int(f.RotateMode)));
    write(QStringLiteral("WindowGeometry"), QString::fromLatin1(o.windowGeometry.toBase64()));
    write(QStringLiteral("AddFilesFolder"), o.addFilesFolder);
    write(QStringLiteral("AddFolderFolder"), o.addFolderFolder);
    write(QStringLiteral("ChosenFolder"), o.chosenFolder);
}
