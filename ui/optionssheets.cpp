/*
 * Keeps the hand-placed layout of each of the eight option tabs as constant tables of spots, and
 * hands them out in tab order. Three small helpers build the three kinds of spot, and each sheet
 * lists its spots in the order the panel makes them. groups() reads a sheet's filters off those
 * spots. sheetLayouts() builds its list on the first call and returns that same list on every call
 * after.
 */
#include "ui/optionssheets.h"

#include <QCoreApplication>

namespace {

using F = FilterOptions;
using G = FilterGroup;

// A field whose caption sits at (labelX, labelY) and whose control sits at (x, y). It is 100 wide
// unless a width is given, and it has no name and no heading text.
Spot field(FieldMember member, G group, int labelX, int labelY, int x, int y, int width = 100)
{
    return {Spot::Field, member, nullptr, group, labelX, labelY, x, y, width};
}

// A filter's switch, on the sheet's top row at y 9, with no caption place. It sits at x 13 unless
// told otherwise; the fade sheet puts its second switch at 242.
Spot onOff(bool F::*member, G group, int x = 13)
{
    return {Spot::Field, member, nullptr, group, 0, 0, x, 9};
}

// A heading: its text's place goes in labelX and labelY, the member is left empty, and x, y and
// width are zero.
Spot heading(const char *name, G group, const char *text, int x, int y)
{
    return {Spot::Heading, {}, name, group, x, y, 0, 0, 0, text};
}

// Width and height share a caption column at 13 and an edit column at 54, on rows 56 and 83. The
// two last fields have no caption place (0, 0).
const SheetLayout kResize = {"resizePage",
                             QT_TRANSLATE_NOOP("OptionsPanel", "Resize"),
                             {onOff(&F::resizeEnabled, G::Resize),
                              heading("resizeSizeLabel", G::Resize,
                                      QT_TRANSLATE_NOOP("OptionsPanel", "Output Size:"), 13, 32),
                              field(&F::resizeWidth, G::Resize, 13, 56, 54, 51),
                              field(&F::resizeHeight, G::Resize, 13, 83, 54, 79),
                              field(&F::resizeKeepAspect, G::Resize, 0, 0, 189, 53),
                              field(&F::resizeNoPad, G::Resize, 0, 0, 207, 79)}};

const SheetLayout kRotate = {
    "rotatePage",
    QT_TRANSLATE_NOOP("OptionsPanel", "Rotate"),
    {onOff(&F::rotateEnabled, G::Rotate), field(&F::rotateMode, G::Rotate, 0, 0, 13, 31)}};

// Two columns on the same rows as Resize: the size at 13/54, and the start position at 189/230.
const SheetLayout kCrop = {
    "cropPage",
    QT_TRANSLATE_NOOP("OptionsPanel", "Crop"),
    {onOff(&F::cropEnabled, G::Crop),
     heading("cropSizeLabel", G::Crop, QT_TRANSLATE_NOOP("OptionsPanel", "Output Size:"), 13, 32),
     field(&F::cropWidth, G::Crop, 13, 56, 54, 51), field(&F::cropHeight, G::Crop, 13, 83, 54, 79),
     heading("cropPositionLabel", G::Crop, QT_TRANSLATE_NOOP("OptionsPanel", "Start Position:"),
             189, 32),
     field(&F::cropLeft, G::Crop, 189, 56, 230, 51),
     field(&F::cropTop, G::Crop, 189, 83, 230, 79)}};

// Laid out like Crop, with the added size in the second column.
const SheetLayout kPad = {
    "padPage",
    QT_TRANSLATE_NOOP("OptionsPanel", "Add Padding"),
    {onOff(&F::padEnabled, G::Pad),
     heading("padSizeLabel", G::Pad, QT_TRANSLATE_NOOP("OptionsPanel", "Output Size:"), 13, 32),
     field(&F::padWidth, G::Pad, 13, 56, 54, 51), field(&F::padHeight, G::Pad, 13, 83, 54, 79),
     heading("padAddLabel", G::Pad, QT_TRANSLATE_NOOP("OptionsPanel", "Add:"), 189, 32),
     field(&F::padAddWidth, G::Pad, 189, 56, 230, 51),
     field(&F::padAddHeight, G::Pad, 189, 83, 230, 79)}};

// The Browse spot is written out in full because no helper makes one. It sits just right of the
// 166-wide path field: 189 + 166 = 355, so the button starts at 361 and is 75 wide.
const SheetLayout kOverlay = {
    "overlayPage",
    QT_TRANSLATE_NOOP("OptionsPanel", "Overlay Image"),
    {onOff(&F::overlayEnabled, G::Overlay),
     heading("overlayPositionLabel", G::Overlay,
             QT_TRANSLATE_NOOP("OptionsPanel", "Image Position:"), 13, 32),
     field(&F::overlayLeft, G::Overlay, 13, 56, 54, 51),
     field(&F::overlayTop, G::Overlay, 13, 83, 54, 79),
     field(&F::overlayImageFile, G::Overlay, 189, 32, 189, 51, 166),
     {Spot::Browse, {}, "browseImageButton", G::Overlay, 0, 0, 361, 48, 75}}};

const SheetLayout kText = {"textPage",
                           QT_TRANSLATE_NOOP("OptionsPanel", "Add Text"),
                           {onOff(&F::textEnabled, G::Text),
                            heading("textPositionLabel", G::Text,
                                    QT_TRANSLATE_NOOP("OptionsPanel", "Text Position:"), 13, 32),
                            field(&F::textLeft, G::Text, 13, 56, 54, 51),
                            field(&F::textTop, G::Text, 13, 83, 54, 79),
                            field(&F::textContent, G::Text, 189, 33, 189, 52, 166),
                            field(&F::textFontSize, G::Text, 189, 83, 243, 79, 112),
                            field(&F::textColor, G::Text, 189, 111, 243, 107, 112)}};

// The frame pair and the seconds pair of one fade share the same places (rows 40 and 68), because
// only the chosen unit's pair is shown. The fade-out column is the fade-in column moved 229 to the
// right: 13→242, 77→306, 104→333.
const SheetLayout kFade = {
    "fadePage",
    QT_TRANSLATE_NOOP("OptionsPanel", "Fade Effect"),
    {onOff(&F::fadeInEnabled, G::FadeIn), field(&F::fadeInUnit, G::FadeIn, 0, 0, 104, 6, 90),
     field(&F::fadeInFirstFrame, G::FadeIn, 13, 40, 77, 36),
     field(&F::fadeInLastFrame, G::FadeIn, 13, 68, 77, 64),
     field(&F::fadeInStartSeconds, G::FadeIn, 13, 40, 77, 36),
     field(&F::fadeInEndSeconds, G::FadeIn, 13, 68, 77, 64),
     field(&F::fadeInColor, G::FadeIn, 13, 95, 77, 92), onOff(&F::fadeOutEnabled, G::FadeOut, 242),
     field(&F::fadeOutUnit, G::FadeOut, 0, 0, 333, 6, 90),
     field(&F::fadeOutFirstFrame, G::FadeOut, 242, 40, 306, 36),
     field(&F::fadeOutLastFrame, G::FadeOut, 242, 68, 306, 64),
     field(&F::fadeOutStartSeconds, G::FadeOut, 242, 40, 306, 36),
     field(&F::fadeOutEndSeconds, G::FadeOut, 242, 68, 306, 64),
     field(&F::fadeOutColor, G::FadeOut, 242, 95, 306, 92)}};

// Three rows 27 apart, each edit 121 wide.
const SheetLayout kColorBalance = {
    "colorBalancePage",
    QT_TRANSLATE_NOOP("OptionsPanel", "Color Balance"),
    {onOff(&F::colorBalanceEnabled, G::ColorBalance),
     field(&F::colorBalanceRed, G::ColorBalance, 13, 40, 56, 35, 121),
     field(&F::colorBalanceGreen, G::ColorBalance, 13, 67, 56, 62, 121),
     field(&F::colorBalanceBlue, G::ColorBalance, 13, 94, 56, 89, 121)}};

} // namespace

// Keeps the first appearance of each group and skips repeats. For example, kFade gives FadeIn,
// FadeOut.
QList<FilterGroup> SheetLayout::groups() const
{
    QList<FilterGroup> list;
    for (const Spot &spot : spots)
        if (!list.contains(spot.group))
            list << spot.group;
    return list;
}

// A function-local static, built once. Its order is the order of the tabs.
const QList<SheetLayout> &sheetLayouts()
{
    static const QList<SheetLayout> sheets = {kResize,  kRotate, kCrop, kPad,
                                              kOverlay, kText,   kFade, kColorBalance};
    return sheets;
}
