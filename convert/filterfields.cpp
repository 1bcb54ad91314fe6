/*
 * Describes every filter setting once, as a table of FilterField records. Each record ties
 * together a key, a translatable label, the tab group, a range and a default, a command-line flag,
 * a settings key and a pointer to its FilterOptions member. Other code walks this table instead of
 * naming members. defaultFilterOptions writes each default through the member pointer, filterFlags
 * and flagFields group the fields by flag, and groupSwitch finds a group's on/off field. The table
 * is built once on first use and its element addresses stay fixed, so the pointers handed out can
 * be kept.
 */
#include "convert/filterfields.h"

namespace {

// Upper bound for every number field except the font size; nine digits keeps it below int's
// maximum.
constexpr int kMax = 999999999;
// The font size's box is a digit narrower than the others.
constexpr int kMaxFontSize = 99999999;

using F = FilterOptions;
using G = FilterGroup;

// Flags are compared by address in filterFlags and flagFields, so each one must be a single object
// that its fields all point at. Each %n in a help text matches the n-th field that flagFields
// gives for that flag; for example %3 of --fade-in is its colour.
const FilterFlag kResize = {"--resize", "W:H", "scale to W by H"};
const FilterFlag kCrop = {"--crop", "W:H:L:T", "keep W by H from left L, top T"};
const FilterFlag kPad = {"--pad", "W:H:AW:AH", "pad to W by H, picture at AW, AH"};
const FilterFlag kOverlay = {"--overlay", "IMAGE[:L:T]",
                             "lay IMAGE over the video at L:T (default %2:%3)"};
const FilterFlag kText = {"--text", "TEXT", "draw TEXT"};
// No switch points here: textLeft and textTop use this flag, so flagFields(&kTextPos) yields those
// two. The --text flag's own fields list only textContent, because switches are left out.
const FilterFlag kTextPos = {"--text-pos", "L:T", "where the text goes (default %1:%2)"};
const FilterFlag kFontSize = {"--font-size", "N", "the text's size (default %1)"};
const FilterFlag kTextColor = {"--text-color", "COLOR", "the text's colour (default %1)"};
const FilterFlag kFadeIn = {"--fade-in", "F:L[:COLOR]",
                            "fade in over frames F to L (default colour %3)"};
const FilterFlag kFadeOut = {"--fade-out", "F:L[:COLOR]",
                             "fade out over frames F to L (default colour %3)"};
const FilterFlag kColorBalance = {"--color-balance", "R:G:B", "balance red, green and blue"};
const FilterFlag kRotate = {"--rotate", "",
                            "turn a quarter clockwise or counter-clockwise, a half, or flip "
                            "horizontally or vertically"};

// Builds a switch field. It shares its flag with the group's value fields, but flagFields leaves
// switches out, so the flag's arguments are only the values.
FilterField onOff(const char *key, const char *label, G group, const FilterFlag *flag,
                  const char *settingsKey, bool F::*member)
{
    FilterField f{key, label, FieldKind::Switch, group};
    f.flag = flag;
    f.settingsKey = settingsKey;
    f.on = member;
    return f;
}

// `optional` marks a value that may be left out after the flag, as in IMAGE[:L:T]. The overlay
// position and the fade colours set it.
FilterField number(const char *key, const char *label, G group, int min, int max, int value,
                   const FilterFlag *flag, const char *settingsKey, int F::*member,
                   bool optional = false)
{
    FilterField f{key, label, FieldKind::Number, group, min, max, value};
    f.flag = flag;
    f.optionalOnCommandLine = optional;
    f.settingsKey = settingsKey;
    f.number = member;
    return f;
}

// A null default is allowed, as for the overlay image; QString::fromUtf8 then gives an empty
// string in defaultFilterOptions and defaultText.
FilterField text(const char *key, const char *label, G group, const char *value,
                 const FilterFlag *flag, const char *settingsKey, QString F::*member,
                 bool optional = false)
{
    FilterField f{key, label, FieldKind::Text, group};
    f.defaultText = value;
    f.flag = flag;
    f.optionalOnCommandLine = optional;
    f.settingsKey = settingsKey;
    f.text = member;
    return f;
}

} // namespace

const QList<FilterField> &filterFields()
{
    // A function-local static filled by an immediately invoked lambda. It is initialised once on
    // the first call, safely across threads, and lives until the program exits, so the addresses
    // taken from it stay valid.
    static const QList<FilterField> fields = [] {
        // Order matters. groupSwitch returns the first switch of a group, flagFields lists a
        // flag's values in this order (which the %n markers follow), and filterFlags orders the
        // flags by first appearance. Labels are only marked with QT_TRANSLATE_NOOP here and are
        // translated where they are shown.
        QList<FilterField> l = {
            onOff("resizeEnabled", QT_TRANSLATE_NOOP("FilterFields", "Enable"), G::Resize, &kResize,
                  "ResizeEnabled", &F::resizeEnabled),
            number("resizeWidth", QT_TRANSLATE_NOOP("FilterFields", "Width:"), G::Resize, 1, kMax,
                   1280, &kResize, "ResizeWidth", &F::resizeWidth),
            number("resizeHeight", QT_TRANSLATE_NOOP("FilterFields", "Height:"), G::Resize, 1, kMax,
                   720, &kResize, "ResizeHeight", &F::resizeHeight),

            onOff("cropEnabled", QT_TRANSLATE_NOOP("FilterFields", "Enable"), G::Crop, &kCrop,
                  "CropEnabled", &F::cropEnabled),
            number("cropWidth", QT_TRANSLATE_NOOP("FilterFields", "Width:"), G::Crop, 1, kMax, 1280,
                   &kCrop, "CropWidth", &F::cropWidth),
            number("cropHeight", QT_TRANSLATE_NOOP("FilterFields", "Height:"), G::Crop, 1, kMax,
                   720, &kCrop, "CropHeight", &F::cropHeight),
            number("cropLeft", QT_TRANSLATE_NOOP("FilterFields", "Left:"), G::Crop, 0, kMax, 320,
                   &kCrop, "CropLeft", &F::cropLeft),
            number("cropTop", QT_TRANSLATE_NOOP("FilterFields", "Top:"), G::Crop, 0, kMax, 180,
                   &kCrop, "CropTop", &F::cropTop),

            onOff("padEnabled", QT_TRANSLATE_NOOP("FilterFields", "Enable"), G::Pad, &kPad,
                  "PadEnabled", &F::padEnabled),
            number("padWidth", QT_TRANSLATE_NOOP("FilterFields", "Width:"), G::Pad, 1, kMax, 1280,
                   &kPad, "PadWidth", &F::padWidth),
            number("padHeight", QT_TRANSLATE_NOOP("FilterFields", "Height:"), G::Pad, 1, kMax, 720,
                   &kPad, "PadHeight", &F::padHeight),
            number("padAddWidth", QT_TRANSLATE_NOOP("FilterFields", "Width:"), G::Pad, 0, kMax, 100,
                   &kPad, "PadAddWidth", &F::padAddWidth),
            number("padAddHeight", QT_TRANSLATE_NOOP("FilterFields", "Height:"), G::Pad, 0, kMax,
                   100, &kPad, "PadAddHeight", &F::padAddHeight),

            onOff("overlayEnabled", QT_TRANSLATE_NOOP("FilterFields", "Enable"), G::Overlay,
                  &kOverlay, "OverlayEnabled", &F::overlayEnabled),
            text("overlayImageFile", QT_TRANSLATE_NOOP("FilterFields", "Image File:"), G::Overlay,
                 nullptr, &kOverlay, "OverlayImageFile", &F::overlayImageFile),
            number("overlayLeft", QT_TRANSLATE_NOOP("FilterFields", "Left:"), G::Overlay, 0, kMax,
                   0, &kOverlay, "OverlayLeft", &F::overlayLeft, true),
            number("overlayTop", QT_TRANSLATE_NOOP("FilterFields", "Top:"), G::Overlay, 0, kMax, 0,
                   &kOverlay, "OverlayTop", &F::overlayTop, true),

            onOff("textEnabled", QT_TRANSLATE_NOOP("FilterFields", "Enable"), G::Text, &kText,
                  "TextEnabled", &F::textEnabled),
            text("textContent", QT_TRANSLATE_NOOP("FilterFields", "Text:"), G::Text, "Norvelt",
                 &kText, "TextContent", &F::textContent),
            number("textLeft", QT_TRANSLATE_NOOP("FilterFields", "Left:"), G::Text, 0, kMax, 0,
                   &kTextPos, "TextLeft", &F::textLeft),
            number("textTop", QT_TRANSLATE_NOOP("FilterFields", "Top:"), G::Text, 0, kMax, 0,
                   &kTextPos, "TextTop", &F::textTop),
            number("textFontSize", QT_TRANSLATE_NOOP("FilterFields", "Font Size:"), G::Text, 1,
                   kMaxFontSize, 24, &kFontSize, "TextFontSize", &F::textFontSize),
            text("textColor", QT_TRANSLATE_NOOP("FilterFields", "Color:"), G::Text, "white",
                 &kTextColor, "TextColor", &F::textColor),

            onOff("fadeInEnabled", QT_TRANSLATE_NOOP("FilterFields", "Fade-in"), G::FadeIn,
                  &kFadeIn, "FadeInEnabled", &F::fadeInEnabled),
            number("fadeInFirstFrame", QT_TRANSLATE_NOOP("FilterFields", "First Frame:"), G::FadeIn,
                   1, kMax, 1, &kFadeIn, "FadeInFirstFrame", &F::fadeInFirstFrame),
            number("fadeInLastFrame", QT_TRANSLATE_NOOP("FilterFields", "Last Frame:"), G::FadeIn,
                   1, kMax, 100, &kFadeIn, "FadeInLastFrame", &F::fadeInLastFrame),
            text("fadeInColor", QT_TRANSLATE_NOOP("FilterFields", "Color:"), G::FadeIn, "yellow",
                 &kFadeIn, "FadeInColor", &F::fadeInColor, true),

            onOff("fadeOutEnabled", QT_TRANSLATE_NOOP("FilterFields", "Fade-out"), G::FadeOut,
                  &kFadeOut, "FadeOutEnabled", &F::fadeOutEnabled),
            number("fadeOutFirstFrame", QT_TRANSLATE_NOOP("FilterFields", "First Frame:"),
                   G::FadeOut, 1, kMax, 1, &kFadeOut, "FadeOutFirstFrame", &F::fadeOutFirstFrame),
            number("fadeOutLastFrame", QT_TRANSLATE_NOOP("FilterFields", "Last Frame:"), G::FadeOut,
                   1, kMax, 100, &kFadeOut, "FadeOutLastFrame", &F::fadeOutLastFrame),
            text("fadeOutColor", QT_TRANSLATE_NOOP("FilterFields", "Color:"), G::FadeOut, "red",
                 &kFadeOut, "FadeOutColor", &F::fadeOutColor, true),

            onOff("colorBalanceEnabled", QT_TRANSLATE_NOOP("FilterFields", "Enable"),
                  G::ColorBalance, &kColorBalance, "ColorBalanceEnabled", &F::colorBalanceEnabled),
            text("colorBalanceRed", QT_TRANSLATE_NOOP("FilterFields", "Red:"), G::ColorBalance, "0",
                 &kColorBalance, "ColorBalanceRed", &F::colorBalanceRed),
            text("colorBalanceGreen", QT_TRANSLATE_NOOP("FilterFields", "Green:"), G::ColorBalance,
                 "0.5", &kColorBalance, "ColorBalanceGreen", &F::colorBalanceGreen),
            text("colorBalanceBlue", QT_TRANSLATE_NOOP("FilterFields", "Blue:"), G::ColorBalance,
                 "1", &kColorBalance, "ColorBalanceBlue", &F::colorBalanceBlue),

            onOff("rotateEnabled", QT_TRANSLATE_NOOP("FilterFields", "Enable"), G::Rotate, &kRotate,
                  "RotateEnabled", &F::rotateEnabled),
        };
        // No helper builds a Rotation field. defaultNumber holds the enum's integer value, which
        // defaultText also uses as an index into rotationChoices; the two agree only while that
        // list keeps RotateMode's order.
        FilterField rotate{"rotateMode", "", FieldKind::Rotation, G::Rotate};
        rotate.defaultNumber = int(RotateMode::Clockwise90);
        rotate.flag = &kRotate;
        rotate.settingsKey = "RotateMode";
        rotate.rotation = &F::rotateMode;
        l << rotate;
        return l;
    }();
    return fields;
}

// NoRotation has no entry, so a lookup by mode can fail; activefilters handles that case by
// finding nothing.
const QList<RotationChoice> &rotationChoices()
{
    // In RotateMode's order, which the settings store keeps as a number.
    static const QList<RotationChoice> choices = {
        {RotateMode::Clockwise90, "cw90",
         QT_TRANSLATE_NOOP("FilterFields", "90 degrees clockwise")},
        {RotateMode::CounterClockwise90, "ccw90",
         QT_TRANSLATE_NOOP("FilterFields", "90 degrees counterclockwise")},
        {RotateMode::UpsideDown, "180", QT_TRANSLATE_NOOP("FilterFields", "180 degrees")},
        {RotateMode::FlipHorizontal, "hflip",
         QT_TRANSLATE_NOOP("FilterFields", "Flip horizontally")},
        {RotateMode::FlipVertical, "vflip", QT_TRANSLATE_NOOP("FilterFields", "Flip vertically")}};
    return choices;
}

QList<const FilterFlag *> filterFlags()
{
    QList<const FilterFlag *> flags;
    // Collects the distinct flags in order of first use; for example the three resize fields yield
    // one --resize entry. contains() is a linear scan, which suits a table this small.
    for (const FilterField &field : filterFields())
        if (field.flag && !flags.contains(field.flag))
            flags << field.flag;
    return flags;
}

QList<const FilterField *> flagFields(const FilterFlag *flag)
{
    QList<const FilterField *> fields;
    // Returns addresses into the static table. Switches are skipped, so --resize gives only width
    // and height, in table order.
    for (const FilterField &field : filterFields())
        if (field.flag == flag && field.kind != FieldKind::Switch)
            fields << &field;
    return fields;
}

const FilterField &groupSwitch(FilterGroup group)
{
    // Gives the first switch of the group; every group in this table has exactly one. Asking for a
    // group without a switch breaks the precondition that Q_UNREACHABLE states.
    for (const FilterField &field : filterFields())
        if (field.group == group && field.kind == FieldKind::Switch)
            return field;
    Q_UNREACHABLE();
}

FilterOptions defaultFilterOptions()
{
    // Members that no field points at keep FilterOptions' own initialisers.
    FilterOptions o;
    for (const FilterField &field : filterFields()) {
        switch (field.kind) {
        case FieldKind::Switch:
            // Every switch starts off, so fresh options apply no filter, whatever the value fields
            // hold.
            o.*field.on = false;
            break;
        case FieldKind::Number:
            o.*field.number = field.defaultNumber;
            break;
        case FieldKind::Text:
            o.*field.text = QString::fromUtf8(field.defaultText);
            break;
        case FieldKind::Rotation:
            // For example defaultNumber 0 gives Clockwise90. No rotation is applied until
            // rotateEnabled is turned on.
            o.*field.rotation = RotateMode(field.defaultNumber);
            break;
        }
    }
    return o;
}

// Numbers come back in decimal, text as given, and a rotation as its short name, for example
// "cw90". A switch has no text default and gives an empty string.
QString defaultText(const FilterField &field)
{
    switch (field.kind) {
    case FieldKind::Number:
        return QString::number(field.defaultNumber);
    case FieldKind::Text:
        return QString::fromUtf8(field.defaultText);
    case FieldKind::Rotation:
        return QLatin1String(rotationChoices().at(field.defaultNumber).name);
    case FieldKind::Switch:
        break;
    }
    return QString();
}
