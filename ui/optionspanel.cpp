#include "ui/optionspanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kMax = 999999999;

QWidget *sheet(QTabWidget *pages, const char *name, const char *caption)
{
    auto *w = new QWidget(pages);
    w->setObjectName(QLatin1String(name));
    w->setProperty("caption", QLatin1String(caption));
    pages->addTab(w, QLatin1String(caption));
    return w;
}

QLabel *label(QWidget *parent, const char *text, int x, int y)
{
    auto *l = new QLabel(QLatin1String(text), parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QCheckBox *check(QWidget *parent, const char *text, int x, int y)
{
    auto *c = new QCheckBox(QLatin1String(text), parent);
    c->move(x, y);
    c->adjustSize();
    return c;
}

// Leaving a spin edit with text that is not a number leaves its minimum,
// the value the run would read from that text anyway.
class SpinEdit : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;
    void fixup(QString &input) const override
    {
        bool ok = false;
        const qlonglong value = input.trimmed().toLongLong(&ok);
        input =
            QString::number(ok ? std::clamp<qlonglong>(value, minimum(), maximum()) : minimum());
    }
};

QSpinBox *spin(QWidget *parent, int min, int max, int value, int x, int y, int w = 100)
{
    auto *s = new SpinEdit(parent);
    s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    s->setRange(min, max);
    s->setValue(value);
    s->setGeometry(x, y, w, 22);
    return s;
}

QLineEdit *edit(QWidget *parent, const char *text, int x, int y, int w)
{
    auto *e = new QLineEdit(QLatin1String(text), parent);
    e->setGeometry(x, y, w, 21);
    return e;
}

void setEnabled(bool on, std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets)
        w->setEnabled(on);
}

} // namespace

int spinValue(const QSpinBox *spin)
{
    bool ok = false;
    const qlonglong value = spin->cleanText().toLongLong(&ok);
    if (!ok)
        return spin->minimum();
    return int(std::clamp<qlonglong>(value, spin->minimum(), spin->maximum()));
}

OptionsPanel::OptionsPanel(QTabWidget *pages) : QObject(pages), m_pages(pages)
{
    resizePage = sheet(pages, "resizePage", "Resize");
    resizeCheck = check(resizePage, "Enable", 13, 9);
    resizeSizeLabel = label(resizePage, "Output Size:", 13, 32);
    resizeWidthLabel = label(resizePage, "Width:", 13, 56);
    resizeWidthSpin = spin(resizePage, 1, kMax, 1280, 54, 51);
    resizeHeightLabel = label(resizePage, "Height:", 13, 83);
    resizeHeightSpin = spin(resizePage, 1, kMax, 720, 54, 79);

    rotatePage = sheet(pages, "rotatePage", "Rotate");
    rotateCheck = check(rotatePage, "Enable", 13, 9);
    auto radio = [this](const char *text, int y) {
        auto *r = new QRadioButton(QLatin1String(text), rotatePage);
        r->move(13, y);
        r->adjustSize();
        return r;
    };
    clockwiseRadio = radio("90 degrees clockwise", 31);
    counterClockwiseRadio = radio("90 degrees counterclockwise", 54);
    upsideDownRadio = radio("180 degrees", 77);
    flipHorizontalRadio = radio("Flip horizontally", 100);
    flipVerticalRadio = radio("Flip vertically", 123);
    clockwiseRadio->setChecked(true);

    cropPage = sheet(pages, "cropPage", "Crop");
    cropCheck = check(cropPage, "Enable", 13, 9);
    cropSizeLabel = label(cropPage, "Output Size:", 13, 32);
    cropWidthLabel = label(cropPage, "Width:", 13, 56);
    cropWidthSpin = spin(cropPage, 1, kMax, 1280, 54, 51);
    cropHeightLabel = label(cropPage, "Height:", 13, 83);
    cropHeightSpin = spin(cropPage, 1, kMax, 720, 54, 79);
    cropPositionLabel = label(cropPage, "Start Position:", 189, 32);
    cropLeftLabel = label(cropPage, "Left:", 189, 56);
    cropLeftSpin = spin(cropPage, 0, kMax, 320, 230, 51);
    cropTopLabel = label(cropPage, "Top:", 189, 83);
    cropTopSpin = spin(cropPage, 0, kMax, 180, 230, 79);

    padPage = sheet(pages, "padPage", "Add Padding");
    padCheck = check(padPage, "Enable", 13, 9);
    padSizeLabel = label(padPage, "Output Size:", 13, 32);
    padWidthLabel = label(padPage, "Width:", 13, 56);
    padWidthSpin = spin(padPage, 1, kMax, 1280, 54, 51);
    padHeightLabel = label(padPage, "Height:", 13, 83);
    padHeightSpin = spin(padPage, 1, kMax, 720, 54, 79);
    padAddLabel = label(padPage, "Add:", 189, 32);
    padAddWidthLabel = label(padPage, "Width:", 189, 56);
    padAddWidthSpin = spin(padPage, 0, kMax, 100, 230, 51);
    padAddHeightLabel = label(padPage, "Height:", 189, 83);
    padAddHeightSpin = spin(padPage, 0, kMax, 100, 230, 79);

    overlayPage = sheet(pages, "overlayPage", "Overlay Image");
    overlayCheck = check(overlayPage, "Enable", 13, 9);
    overlayPositionLabel = label(overlayPage, "Image Position:", 13, 32);
    overlayLeftLabel = label(overlayPage, "Left:", 13, 56);
    overlayLeftSpin = spin(overlayPage, 0, kMax, 0, 54, 51);
    overlayTopLabel = label(overlayPage, "Top:", 13, 83);
    overlayTopSpin = spin(overlayPage, 0, kMax, 0, 54, 79);
    overlayImageLabel = label(overlayPage, "Image File:", 189, 32);
    overlayImageEdit = edit(overlayPage, "", 189, 51, 166);
    browseImageButton = new QPushButton(QStringLiteral("Browse..."), overlayPage);
    browseImageButton->setObjectName(QStringLiteral("browseImageButton"));
    browseImageButton->setGeometry(361, 48, 75, 26);

    textPage = sheet(pages, "textPage", "Add Text");
    textCheck = check(textPage, "Enable", 13, 9);
    textPositionLabel = label(textPage, "Text Position:", 13, 32);
    textLeftLabel = label(textPage, "Left:", 13, 56);
    textLeftSpin = spin(textPage, 0, kMax, 0, 54, 51);
    textTopLabel = label(textPage, "Top:", 13, 83);
    textTopSpin = spin(textPage, 0, kMax, 0, 54, 79);
    textLabel = label(textPage, "Text:", 189, 33);
    textEdit = edit(textPage, "Norvelt", 189, 52, 166);
    fontSizeLabel = label(textPage, "Font Size:", 189, 83);
    fontSizeSpin = spin(textPage, 1, 99999999, 24, 243, 79, 112);
    textColorLabel = label(textPage, "Color:", 189, 111);
    textColorEdit = edit(textPage, "white", 243, 107, 112);

    fadePage = sheet(pages, "fadePage", "Fade Effect");
    fadeInCheck = check(fadePage, "Fade-in", 13, 9);
    fadeInFirstLabel = label(fadePage, "First Frame:", 13, 40);
    fadeInFirstSpin = spin(fadePage, 1, kMax, 1, 77, 36);
    fadeInLastLabel = label(fadePage, "Last Frame:", 13, 68);
    fadeInLastSpin = spin(fadePage, 1, kMax, 100, 77, 64);
    fadeInColorLabel = label(fadePage, "Color:", 13, 95);
    fadeInColorEdit = edit(fadePage, "yellow", 77, 92, 100);
    fadeOutCheck = check(fadePage, "Fade-out", 242, 9);
    fadeOutFirstLabel = label(fadePage, "First Frame:", 242, 40);
    fadeOutFirstSpin = spin(fadePage, 1, kMax, 1, 306, 36);
    fadeOutLastLabel = label(fadePage, "Last Frame:", 242, 68);
    fadeOutLastSpin = spin(fadePage, 1, kMax, 100, 306, 64);
    fadeOutColorLabel = label(fadePage, "Color:", 242, 95);
    fadeOutColorEdit = edit(fadePage, "red", 306, 92, 100);

    colorBalancePage = sheet(pages, "colorBalancePage", "Color Balance");
    colorBalanceCheck = check(colorBalancePage, "Enable", 13, 9);
    redLabel = label(colorBalancePage, "Red:", 13, 40);
    redEdit = edit(colorBalancePage, "0", 56, 35, 121);
    greenLabel = label(colorBalancePage, "Green:", 13, 67);
    greenEdit = edit(colorBalancePage, "0.5", 56, 62, 121);
    blueLabel = label(colorBalancePage, "Blue:", 13, 94);
    blueEdit = edit(colorBalancePage, "1", 56, 89, 121);

    const std::pair<QCheckBox *, void (OptionsPanel::*)()> handlers[] = {
        {fadeInCheck, &OptionsPanel::updateFadeInControls},
        {fadeOutCheck, &OptionsPanel::updateFadeOutControls},
        {resizeCheck, &OptionsPanel::updateResizeControls},
        {cropCheck, &OptionsPanel::updateCropControls},
        {padCheck, &OptionsPanel::updatePadControls},
        {overlayCheck, &OptionsPanel::updateOverlayControls},
        {textCheck, &OptionsPanel::updateTextControls},
        {colorBalanceCheck, &OptionsPanel::updateColorBalanceControls},
        {rotateCheck, &OptionsPanel::updateRotateControls}};
    for (const auto &[box, handler] : handlers) {
        connect(box, &QCheckBox::toggled, this, handler);
        (this->*handler)(); // every box starts unchecked: its controls start disabled
        connect(box, &QCheckBox::toggled, this, &OptionsPanel::markTabs);
    }
    // The sheets place their controls by hand; their minimum size keeps every
    // control inside when the window is made small.
    for (int i = 0; i < pages->count(); ++i) {
        QWidget *page = pages->widget(i);
        const QRect used = page->childrenRect();
        page->setMinimumSize(used.right() + 8, used.bottom() + 6);
    }
    pages->setCurrentIndex(0);
}

QString OptionsPanel::tabCaption(const QString &name, bool filterOn)
{
    return filterOn ? QStringLiteral("\u2713 ") + name : name;
}

void OptionsPanel::markTabs()
{
    const std::pair<QWidget *, bool> tabs[] = {
        {resizePage, resizeCheck->isChecked()},
        {rotatePage, rotateCheck->isChecked()},
        {cropPage, cropCheck->isChecked()},
        {padPage, padCheck->isChecked()},
        {overlayPage, overlayCheck->isChecked()},
        {textPage, textCheck->isChecked()},
        {fadePage, fadeInCheck->isChecked() || fadeOutCheck->isChecked()},
        {colorBalancePage, colorBalanceCheck->isChecked()}};
    for (const auto &[sheet, on] : tabs) {
        const int at = m_pages->indexOf(sheet);
        m_pages->setTabText(at, tabCaption(sheet->property("caption").toString(), on));
    }
}

void OptionsPanel::setFilterOptions(const FilterOptions &o)
{
    resizeCheck->setChecked(o.resizeEnabled);
    resizeWidthSpin->setValue(o.resizeWidth);
    resizeHeightSpin->setValue(o.resizeHeight);
    cropCheck->setChecked(o.cropEnabled);
    cropWidthSpin->setValue(o.cropWidth);
    cropHeightSpin->setValue(o.cropHeight);
    cropLeftSpin->setValue(o.cropLeft);
    cropTopSpin->setValue(o.cropTop);
    padCheck->setChecked(o.padEnabled);
    padWidthSpin->setValue(o.padWidth);
    padHeightSpin->setValue(o.padHeight);
    padAddWidthSpin->setValue(o.padAddWidth);
    padAddHeightSpin->setValue(o.padAddHeight);
    overlayCheck->setChecked(o.overlayEnabled);
    overlayLeftSpin->setValue(o.overlayLeft);
    overlayTopSpin->setValue(o.overlayTop);
    overlayImageEdit->setText(o.overlayImageFile);
    textCheck->setChecked(o.textEnabled);
    textLeftSpin->setValue(o.textLeft);
    textTopSpin->setValue(o.textTop);
    textEdit->setText(o.textContent);
    fontSizeSpin->setValue(o.textFontSize);
    textColorEdit->setText(o.textColor);
    fadeInCheck->setChecked(o.fadeInEnabled);
    fadeInFirstSpin->setValue(o.fadeInFirstFrame);
    fadeInLastSpin->setValue(o.fadeInLastFrame);
    fadeInColorEdit->setText(o.fadeInColor);
    fadeOutCheck->setChecked(o.fadeOutEnabled);
    fadeOutFirstSpin->setValue(o.fadeOutFirstFrame);
    fadeOutLastSpin->setValue(o.fadeOutLastFrame);
    fadeOutColorEdit->setText(o.fadeOutColor);
    colorBalanceCheck->setChecked(o.colorBalanceEnabled);
    redEdit->setText(o.colorBalanceRed);
    greenEdit->setText(o.colorBalanceGreen);
    blueEdit->setText(o.colorBalanceBlue);
    rotateCheck->setChecked(o.rotateEnabled);
    QRadioButton *const modes[] = {clockwiseRadio, counterClockwiseRadio, upsideDownRadio,
                                   flipHorizontalRadio, flipVerticalRadio};
    if (o.rotateMode != RotateMode::NoRotation)
        modes[int(o.rotateMode)]->setChecked(true);
}

void OptionsPanel::updateResizeControls()
{
    setEnabled(resizeCheck->isChecked(), {resizeSizeLabel, resizeWidthLabel, resizeHeightLabel,
                                          resizeWidthSpin, resizeHeightSpin});
}

void OptionsPanel::updateRotateControls()
{
    setEnabled(rotateCheck->isChecked(), {clockwiseRadio, counterClockwiseRadio, upsideDownRadio,
                                          flipHorizontalRadio, flipVerticalRadio});
}

void OptionsPanel::updateCropControls()
{
    setEnabled(cropCheck->isChecked(),
               {cropPositionLabel, cropTopLabel, cropTopSpin, cropLeftSpin, cropLeftLabel,
                cropHeightSpin, cropWidthSpin, cropHeightLabel, cropWidthLabel, cropSizeLabel});
}

void OptionsPanel::updatePadControls()
{
    setEnabled(padCheck->isChecked(),
               {padAddWidthSpin, padAddHeightSpin, padAddHeightLabel, padAddWidthLabel, padAddLabel,
                padHeightSpin, padHeightLabel, padWidthSpin, padWidthLabel, padSizeLabel});
}

void OptionsPanel::updateOverlayControls()
{
    setEnabled(overlayCheck->isChecked(),
               {overlayImageEdit, browseImageButton, overlayImageLabel, overlayTopLabel,
                overlayTopSpin, overlayLeftSpin, overlayPositionLabel, overlayLeftLabel});
}

void OptionsPanel::updateTextControls()
{
    setEnabled(textCheck->isChecked(),
               {textColorEdit, textColorLabel, fontSizeSpin, fontSizeLabel, textLabel, textEdit,
                textTopLabel, textTopSpin, textLeftSpin, textLeftLabel, textPositionLabel});
}

void OptionsPanel::updateFadeInControls()
{
    setEnabled(fadeInCheck->isChecked(), {fadeInColorEdit, fadeInColorLabel, fadeInLastSpin,
                                          fadeInLastLabel, fadeInFirstSpin, fadeInFirstLabel});
}

void OptionsPanel::updateFadeOutControls()
{
    setEnabled(fadeOutCheck->isChecked(), {fadeOutColorEdit, fadeOutLastSpin, fadeOutFirstSpin,
                                           fadeOutColorLabel, fadeOutLastLabel, fadeOutFirstLabel});
}

void OptionsPanel::updateColorBalanceControls()
{
    setEnabled(colorBalanceCheck->isChecked(),
               {redLabel, greenLabel, blueLabel, redEdit, greenEdit, blueEdit});
}

FilterOptions OptionsPanel::filterOptions() const
{
    FilterOptions o;
    o.resizeEnabled = resizeCheck->isChecked();
    o.resizeWidth = spinValue(resizeWidthSpin);
    o.resizeHeight = spinValue(resizeHeightSpin);
    o.cropEnabled = cropCheck->isChecked();
    o.cropWidth = spinValue(cropWidthSpin);
    o.cropHeight = spinValue(cropHeightSpin);
    o.cropLeft = spinValue(cropLeftSpin);
    o.cropTop = spinValue(cropTopSpin);
    o.padEnabled = padCheck->isChecked();
    o.padWidth = spinValue(padWidthSpin);
    o.padHeight = spinValue(padHeightSpin);
    o.padAddWidth = spinValue(padAddWidthSpin);
    o.padAddHeight = spinValue(padAddHeightSpin);
    o.overlayEnabled = overlayCheck->isChecked();
    o.overlayLeft = spinValue(overlayLeftSpin);
    o.overlayTop = spinValue(overlayTopSpin);
    o.overlayImageFile = overlayImageEdit->text();
    o.textEnabled = textCheck->isChecked();
    o.textLeft = spinValue(textLeftSpin);
    o.textTop = spinValue(textTopSpin);
    o.textContent = textEdit->text();
    o.textFontSize = spinValue(fontSizeSpin);
    o.textColor = textColorEdit->text();
    o.fadeInEnabled = fadeInCheck->isChecked();
    o.fadeInFirstFrame = spinValue(fadeInFirstSpin);
    o.fadeInLastFrame = spinValue(fadeInLastSpin);
    o.fadeInColor = fadeInColorEdit->text();
    o.fadeOutEnabled = fadeOutCheck->isChecked();
    o.fadeOutFirstFrame = spinValue(fadeOutFirstSpin);
    o.fadeOutLastFrame = spinValue(fadeOutLastSpin);
    o.fadeOutColor = fadeOutColorEdit->text();
    o.colorBalanceEnabled = colorBalanceCheck->isChecked();
    o.colorBalanceRed = redEdit->text();
    o.colorBalanceGreen = greenEdit->text();
    o.colorBalanceBlue = blueEdit->text();
    o.rotateEnabled = rotateCheck->isChecked();
    const QRadioButton *modes[] = {clockwiseRadio, counterClockwiseRadio, upsideDownRadio,
                                   flipHorizontalRadio, flipVerticalRadio};
    o.rotateMode = RotateMode::NoRotation;
    for (int i = 0; i < 5; ++i)
        if (modes[i]->isChecked()) {
            o.rotateMode = RotateMode(i);
            break;
        }
    return o;
}
