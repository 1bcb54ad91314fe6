/*
 * Describes every filter option once, in the constexpr table kFields. Each entry gives a field's
 * key, label, group, kind, range or default, its command-line flag, its settings key, and the
 * pointer to the FilterOptions member it sets. Small constexpr builders fill only what each kind
 * uses. The lookups below walk filterFields(), a copy of that table, in order, so the table's
 * order decides the order of flags, of a flag's value parts and of which colour problem is
 * reported first. The FadeUnit word table and the rotation choices are kept here too.
 */
#include "convert/filters/filterfields.h"

#include "convert/filters/colorvalue.h"
#include "convert/filters/filterforms.h"
#include "convert/filters/fieldcodec.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Nine digits: the upper bound of every number field except the font size.
constexpr int kMax = 999999999;
// The font size's box is a digit narrower than the others.
constexpr int kMaxFontSize = 99999999;

using F = FilterOptions;
using G = FilterGroup;
using R = FilterFlag::Reading;

// QT_TRANSLATE_NOOP only marks each help text for the "CliHelp" context; the table keeps the
// untranslated text. Only this flag and the two fades carry a fourth member.
constexpr FilterFlag kResize = {
    "--resize", "W:H[:fit|:fit-nopad]",
    QT_TRANSLATE_NOOP("CliHelp", "scale to W by H; with fit, fit inside W by H keeping the shape "
                                 "(as the input is shown) and pad to W by H with black, centred; "
                                 "with fit-nopad, fit inside W by H at an even size of its own"),
    &readResizeFit};
// flagFields returns crop's fields as cropWidth, cropHeight, cropLeft, cropTop, the same order as
// W:H:L:T in its help.
constexpr FilterFlag kCrop = {"--crop", "W:H:L:T",
                              QT_TRANSLATE_NOOP("CliHelp", "keep W by H from left L, top T")};
constexpr FilterFlag kPad = {"--pad", "W:H:AW:AH",
                             QT_TRANSLATE_NOOP("CliHelp", "pad to W by H, picture at AW, AH")};
// The overlay's left and top are built with optional set, which is what lets IMAGE[:L:T] leave the
// position off.
constexpr FilterFlag kOverlay = {
    "--overlay", "IMAGE[:L:T]",
    QT_TRANSLATE_NOOP("CliHelp", "lay IMAGE over the video at L:T (default %2:%3)")};
constexpr FilterFlag kText = {"--text", "TEXT", QT_TRANSLATE_NOOP("CliHelp", "draw TEXT")};
// One group can span several flags: the text group's fields belong to --text, --text-pos,
// --font-size and --text-color.
constexpr FilterFlag kTextPos = {
    "--text-pos", "L:T", QT_TRANSLATE_NOOP("CliHelp", "where the text goes (default %1:%2)")};
constexpr FilterFlag kFontSize = {"--font-size", "N",
                                  QT_TRANSLATE_NOOP("CliHelp", "the text's size (default %1)")};
constexpr FilterFlag kTextColor = {"--text-color", "COLOR",
                                   QT_TRANSLATE_NOOP("CliHelp", "the text's colour (default %1)")};
constexpr FilterFlag kFadeIn = {
    "--fade-in", "F:L[:COLOR]",
    QT_TRANSLATE_NOOP("CliHelp", "fade in from frame F over L frames; or in seconds, written with "
                                 "an s: Es over the first E s, Ss:Es from S s to E s (default "
                                 "colour %3)"),
    &readFadeIn};
constexpr FilterFlag kFadeOut = {
    "--fade-out", "F:L[:COLOR]",
    QT_TRANSLATE_NOOP("CliHelp",
                      "fade out from frame F over L frames; or in seconds, counted back "
                      "from each file's end: As over the last A s, As:Bs from A s to B s "
                      "before the end, the last B s staying COLOR (default colour %3)"),
    &readFadeOut};
constexpr FilterFlag kColorBalance = {"--color-balance", "R:G:B",
                                      QT_TRANSLATE_NOOP("CliHelp", "balance red, green and blue")};
// Its value is a rotation's name from rotationChoices, which readCommandLinePart hands to
// readRotationName.
constexpr FilterFlag kRotate = {
    "--rotate", "",
    QT_TRANSLATE_NOOP("CliHelp", "turn a quarter clockwise or counter-clockwise, a half, or flip "
                                 "horizontally or vertically")};

// Each builder starts from FilterField's leading members (key, label, kind, group, and for numbers
// min, max and default). It then sets only the member pointer that fieldcodec.cpp reads and writes
// for that kind.
constexpr FilterField onOff(const char *key, const char *label, G group, const FilterFlag *flag,
                  const char *settingsKey, bool F::*member)
{
    FilterField f{key, label, FieldKind::Switch, group};
    f.flag = flag;
    f.settingsKey = settingsKey;
    f.on = member;
    return f;
}

// Optional is set only for the overlay's left and top.
constexpr FilterField number(const char *key, const char *label, G group, int min, int max, int value,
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

// The overlay image passes nullptr as its default, the only text field without a default text.
constexpr FilterField text(const char *key, const char *label, G group, const char *value,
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

// A colour is a text field with its kind changed to Color, so every colour shares the label
// "Color:". readCommandLinePart then refuses a part that parseColorValue rejects. messageName
// names the field in colorFieldProblem's message, such as "The text colour".
constexpr FilterField color(const char *key, G group, const char *value, const FilterFlag *flag,
                  const char *settingsKey, QString F::*member, const char *messageName,
                  bool optional = false)
{
    FilterField f = text(key, QT_TRANSLATE_NOOP("FilterFields", "Color:"), group, value, flag,
                         settingsKey, member, optional);
    f.kind = FieldKind::Color;
    f.messageName = messageName;
    return f;
}

// Needs points at the bool this check depends on. Only resizeNoPad sets it, to resizeKeepAspect,
// matching resizeStep, which reads resizeNoPad only when resizeKeepAspect is on.
constexpr FilterField check(const char *key, const char *label, G group, const FilterFlag *flag,
                  const char *settingsKey, bool F::*member, bool F::*needs = nullptr)
{
    FilterField f{key, label, FieldKind::Check, group};
    f.flag = flag;
    f.settingsKey = settingsKey;
    f.check = member;
    f.needs = needs;
    return f;
}

// Both fades use the label "Unit". The value starts at the first FadeUnitWords word and is stored
// through FadeUnitWords::stored.
constexpr FilterField unit(const char *key, G group, const FilterFlag *flag, const char *settingsKey,
                 FadeUnit F::*member)
{
    FilterField f{key, QT_TRANSLATE_NOOP("FilterFields", "Unit"), FieldKind::Unit, group};
    f.flag = flag;
    f.settingsKey = settingsKey;
    f.unit = member;
    return f;
}

// Seconds fields run from 0 to kMaxFadeSeconds. unitOf names the fade's unit member and shownIn
// the unit, Seconds, they belong to. The defaults in the table are 0 and 1 for the fade-in, and 2
// and 0 before the end for the fade-out.
constexpr FilterField seconds(const char *key, const char *label, G group, double value,
                    const FilterFlag *flag, const char *settingsKey, double F::*member,
                    FadeUnit F::*unitOf, const char *toolTip)
{
    FilterField f{key, label, FieldKind::Seconds, group};
    f.minSeconds = 0;
    f.maxSeconds = kMaxFadeSeconds;
    f.defaultSeconds = value;
    f.flag = flag;
    f.settingsKey = settingsKey;
    f.seconds = member;
    f.unitOf = unitOf;
    f.shownIn = FadeUnit::Seconds;
    f.toolTip = toolTip;
    return f;
}

// The frame fields of a fade: shown while it counts frames.
constexpr FilterField inFrames(FilterField f, FadeUnit F::*unitOf)
{
    // Takes the field by value and returns the changed copy, so a number() call can be wrapped in
    // place inside the constexpr table.
    f.unitOf = unitOf;
    f.shownIn = FadeUnit::Frames;
    return f;
}

// The label is empty, and the default mode is kept as its number in defaultNumber.
// defaultFilterOptions turns that number back into a RotateMode, and defaultText uses it as an
// index into rotationChoices.
constexpr FilterField rotation(const char *key, G group, RotateMode value, const FilterFlag *flag,
                               const char *settingsKey, RotateMode F::*member)
{
    FilterField f{key, "", FieldKind::Rotation, group};
    f.defaultNumber = int(value);
    f.flag = flag;
    f.settingsKey = settingsKey;
    f.rotation = member;
    return f;
}

// Every field, in the panel's and the command line's order.
constexpr FilterField kFields[] = {
    onOff("resizeEnabled", QT_TRANSLATE_NOOP("FilterFields", "Enable"), G::Resize, &kResize,
          "ResizeEnabled", &F::resizeEnabled),
    number("resizeWidth", QT_TRANSLATE_NOOP("FilterFields", "Width:"), G::Resize, 1, kMax,
           1280, &kResize, "ResizeWidth", &F::resizeWidth),
    number("resizeHeight", QT_TRANSLATE_NOOP("FilterFields", "Height:"), G::Resize, 1, kMax,
           720, &kResize, "ResizeHeight", &F::resizeHeight),
    check("resizeKeepAspect", QT_TRANSLATE_NOOP("FilterFields", "Keep aspect ratio"),
          G::Resize, &kResize, "ResizeKeepAspect", &F::resizeKeepAspect),
    check("resizeNoPad", QT_TRANSLATE_NOOP("FilterFields", "Fit without padding"),
          G::Resize, &kResize, "ResizeNoPad", &F::resizeNoPad, &F::resizeKeepAspect),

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
    color("textColor", G::Text, "white", &kTextColor, "TextColor", &F::textColor,
          QT_TRANSLATE_NOOP("FilterFields", "The text colour")),

    onOff("fadeInEnabled", QT_TRANSLATE_NOOP("FilterFields", "Fade-in"), G::FadeIn,
          &kFadeIn, "FadeInEnabled", &F::fadeInEnabled),
    inFrames(number("fadeInFirstFrame", QT_TRANSLATE_NOOP("FilterFields", "First Frame:"),
                    G::FadeIn, 1, kMax, 1, &kFadeIn, "FadeInFirstFrame",
                    &F::fadeInFirstFrame),
             &F::fadeInUnit),
    inFrames(number("fadeInLastFrame", QT_TRANSLATE_NOOP("FilterFields", "Last Frame:"),
                    G::FadeIn, 1, kMax, 100, &kFadeIn, "FadeInLastFrame",
                    &F::fadeInLastFrame),
             &F::fadeInUnit),
    color("fadeInColor", G::FadeIn, "yellow", &kFadeIn, "FadeInColor", &F::fadeInColor,
          QT_TRANSLATE_NOOP("FilterFields", "The fade-in colour"), true),
    unit("fadeInUnit", G::FadeIn, &kFadeIn, "FadeInUnit", &F::fadeInUnit),
    seconds("fadeInStartSeconds", QT_TRANSLATE_NOOP("FilterFields", "From (s):"), G::FadeIn,
            0, &kFadeIn, "FadeInStartSeconds", &F::fadeInStartSeconds, &F::fadeInUnit,
            QT_TRANSLATE_NOOP("FilterFields", "Seconds from the start of each file")),
    seconds("fadeInEndSeconds", QT_TRANSLATE_NOOP("FilterFields", "To (s):"), G::FadeIn, 1,
            &kFadeIn, "FadeInEndSeconds", &F::fadeInEndSeconds, &F::fadeInUnit,
            QT_TRANSLATE_NOOP("FilterFields", "Seconds from the start of each file")),

    onOff("fadeOutEnabled", QT_TRANSLATE_NOOP("FilterFields", "Fade-out"), G::FadeOut,
          &kFadeOut, "FadeOutEnabled", &F::fadeOutEnabled),
    inFrames(number("fadeOutFirstFrame", QT_TRANSLATE_NOOP("FilterFields", "First Frame:"),
                    G::FadeOut, 1, kMax, 1, &kFadeOut, "FadeOutFirstFrame",
                    &F::fadeOutFirstFrame),
             &F::fadeOutUnit),
    inFrames(number("fadeOutLastFrame", QT_TRANSLATE_NOOP("FilterFields", "Last Frame:"),
                    G::FadeOut, 1, kMax, 100, &kFadeOut, "FadeOutLastFrame",
                    &F::fadeOutLastFrame),
             &F::fadeOutUnit),
    color("fadeOutColor", G::FadeOut, "red", &kFadeOut, "FadeOutColor", &F::fadeOutColor,
          QT_TRANSLATE_NOOP("FilterFields", "The fade-out colour"), true),
    unit("fadeOutUnit", G::FadeOut, &kFadeOut, "FadeOutUnit", &F::fadeOutUnit),
    seconds("fadeOutStartSeconds", QT_TRANSLATE_NOOP("FilterFields", "From end (s):"),
            G::FadeOut, 2, &kFadeOut, "FadeOutStartSeconds", &F::fadeOutStartSeconds,
            &F::fadeOutUnit,
            QT_TRANSLATE_NOOP("FilterFields",
                              "Seconds before the end of each file: the fade starts")),
    seconds("fadeOutEndSeconds", QT_TRANSLATE_NOOP("FilterFields", "To end (s):"),
            G::FadeOut, 0, &kFadeOut, "FadeOutEndSeconds", &F::fadeOutEndSeconds,
            &F::fadeOutUnit,
            QT_TRANSLATE_NOOP("FilterFields", "Seconds before the end of each file: the "
                                              "fade is complete, and the rest stays the "
                                              "colour")),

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
    rotation("rotateMode", G::Rotate, RotateMode::Clockwise90, &kRotate, "RotateMode",
             &F::rotateMode),
};

} // namespace

// Built once, on the first call, as a function-local static; its labels are marked in the same
// "FilterFields" context that context() returns.
template <>
const QList<EnumWord<FadeUnit>> &EnumWords<FadeUnit>::rows()
{
    static const QList<EnumWord<FadeUnit>> table = {
        {FadeUnit::Frames, "Frames", nullptr, QT_TRANSLATE_NOOP("FilterFields", "Frames")},
        {FadeUnit::Seconds, "Seconds", nullptr, QT_TRANSLATE_NOOP("FilterFields", "Seconds")}};
    return table;
}

template <>
const char *EnumWords<FadeUnit>::context()
{
    return "FilterFields";
}

// Copied from kFields once into a static list. The references and pointers handed out by fieldOf,
// flagFields and groupSwitch point into it and stay valid for the rest of the program.
const QList<FilterField> &filterFields()
{
    static const QList<FilterField> fields(std::begin(kFields), std::end(kFields));
    return fields;
}

// A field matches when the given pointer equals its own of the same type; a bool member is looked
// up among both switches and checks. Each comparison first tests that the given pointer is set, so
// a null one never matches. The first match in table order is returned, or nullptr when no field
// holds the member.
const FilterField *fieldOf(FieldMember member)
{
    for (const FilterField &field : filterFields()) {
        const bool holds = (member.flag && (field.on == member.flag || field.check == member.flag)) ||
                           (member.number && field.number == member.number) ||
                           (member.text && field.text == member.text) ||
                           (member.rotation && field.rotation == member.rotation) ||
                           (member.seconds && field.seconds == member.seconds) ||
                           (member.unit && field.unit == member.unit);
        if (holds)
            return &field;
    }
    return nullptr;
}

// NoRotation has no entry, so neither readRotationName nor readStoredText's range, which ends at
// constLast(), can yield it.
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

// Collects each distinct flag in first-seen order: --resize, --crop, --pad, --overlay, --text,
// --text-pos, --font-size, --text-color, --fade-in, --fade-out, --color-balance, --rotate.
QList<const FilterFlag *> filterFlags()
{
    QList<const FilterFlag *> flags;
    for (const FilterField &field : filterFields())
        if (field.flag && !flags.contains(field.flag))
            flags << field.flag;
    return flags;
}

// Only fields whose kind takes a part are returned, in table order. For --fade-in that is
// fadeInFirstFrame, fadeInLastFrame and fadeInColor, the F:L[:COLOR] of its help; its switch, unit
// and seconds fields are left out. For --text it is textContent alone.
QList<const FilterField *> flagFields(const FilterFlag *flag)
{
    QList<const FilterField *> fields;
    for (const FilterField &field : filterFields())
        if (field.flag == flag && isPartOfFlagValue(field.kind))
            fields << &field;
    return fields;
}

// The group must have a Switch field in the table; each group in kFields has one, as its first
// entry.
const FilterField &groupSwitch(FilterGroup group)
{
    for (const FilterField &field : filterFields())
        if (field.group == group && field.kind == FieldKind::Switch)
            return field;
    Q_UNREACHABLE();
}

// Only the colours of groups whose switch is on are checked, so a bad colour in a disabled group
// passes, and the first bad one in table order is reported. For example, with the text group on
// and an unreadable colour, the message joins "The text colour", the value as typed, and the
// sentence parseColorValue left in problem.
QString colorFieldProblem(const FilterOptions &options)
{
    for (const FilterField &field : filterFields()) {
        if (field.kind != FieldKind::Color || !(options.*groupSwitch(field.group).on))
            continue;
        const QString value = options.*field.text;
        const ColorValue color = parseColorValue(value);
        if (!color.valid)
            return QCoreApplication::translate("FilterFields", "%1 \"%2\" cannot be used. %3")
                .arg(QCoreApplication::translate("FilterFields", field.messageName), value,
                     color.problem);
    }
    return QString();
}
