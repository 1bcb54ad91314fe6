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

TOptionsPanel::TOptionsPanel(QTabWidget *pages) : QObject(pages), m_pages(pages)
{
    TabSheet1 = sheet(pages, "TabSheet1", "Resize");
    CheckBox3 = check(TabSheet1, "Enable", 13, 9);
    Label11 = label(TabSheet1, "Output Size:", 13, 32);
    Label3 = label(TabSheet1, "Width:", 13, 56);
    SpinEdit1 = spin(TabSheet1, 1, kMax, 1280, 54, 51);
    Label4 = label(TabSheet1, "Height:", 13, 83);
    SpinEdit2 = spin(TabSheet1, 1, kMax, 720, 54, 79);

    TabSheet8 = sheet(pages, "TabSheet8", "Rotate");
    CheckBox9 = check(TabSheet8, "Enable", 13, 9);
    auto radio = [this](const char *text, int y) {
        auto *r = new QRadioButton(QLatin1String(text), TabSheet8);
        r->move(13, y);
        r->adjustSize();
        return r;
    };
    RadioButton1 = radio("90 degrees clockwise", 31);
    RadioButton2 = radio("90 degrees counterclockwise", 54);
    RadioButton3 = radio("180 degrees", 77);
    RadioButton4 = radio("Flip horizontally", 100);
    RadioButton5 = radio("Flip vertically", 123);
    RadioButton1->setChecked(true);

    TabSheet2 = sheet(pages, "TabSheet2", "Crop");
    CheckBox4 = check(TabSheet2, "Enable", 13, 9);
    Label9 = label(TabSheet2, "Output Size:", 13, 32);
    Label5 = label(TabSheet2, "Width:", 13, 56);
    SpinEdit3 = spin(TabSheet2, 1, kMax, 1280, 54, 51);
    Label6 = label(TabSheet2, "Height:", 13, 83);
    SpinEdit4 = spin(TabSheet2, 1, kMax, 720, 54, 79);
    Label10 = label(TabSheet2, "Start Position:", 189, 32);
    Label7 = label(TabSheet2, "Left:", 189, 56);
    SpinEdit5 = spin(TabSheet2, 0, kMax, 320, 230, 51);
    Label8 = label(TabSheet2, "Top:", 189, 83);
    SpinEdit6 = spin(TabSheet2, 0, kMax, 180, 230, 79);

    TabSheet3 = sheet(pages, "TabSheet3", "Add Padding");
    CheckBox5 = check(TabSheet3, "Enable", 13, 9);
    Label12 = label(TabSheet3, "Output Size:", 13, 32);
    Label13 = label(TabSheet3, "Width:", 13, 56);
    SpinEdit7 = spin(TabSheet3, 1, kMax, 1280, 54, 51);
    Label14 = label(TabSheet3, "Height:", 13, 83);
    SpinEdit8 = spin(TabSheet3, 1, kMax, 720, 54, 79);
    Label15 = label(TabSheet3, "Add:", 189, 32);
    Label16 = label(TabSheet3, "Width:", 189, 56);
    SpinEdit9 = spin(TabSheet3, 0, kMax, 100, 230, 51);
    Label17 = label(TabSheet3, "Height:", 189, 83);
    SpinEdit10 = spin(TabSheet3, 0, kMax, 100, 230, 79);

    TabSheet4 = sheet(pages, "TabSheet4", "Overlay Image");
    CheckBox6 = check(TabSheet4, "Enable", 13, 9);
    Label18 = label(TabSheet4, "Image Position:", 13, 32);
    Label20 = label(TabSheet4, "Left:", 13, 56);
    SpinEdit11 = spin(TabSheet4, 0, kMax, 0, 54, 51);
    Label21 = label(TabSheet4, "Top:", 13, 83);
    SpinEdit12 = spin(TabSheet4, 0, kMax, 0, 54, 79);
    Label19 = label(TabSheet4, "Image File:", 189, 32);
    Edit3 = edit(TabSheet4, "", 189, 51, 166);
    Button3 = new QPushButton(QStringLiteral("Browse..."), TabSheet4);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(361, 48, 75, 26);

    TabSheet5 = sheet(pages, "TabSheet5", "Add Text");
    CheckBox7 = check(TabSheet5, "Enable", 13, 9);
    Label22 = label(TabSheet5, "Text Position:", 13, 32);
    Label23 = label(TabSheet5, "Left:", 13, 56);
    SpinEdit13 = spin(TabSheet5, 0, kMax, 0, 54, 51);
    Label24 = label(TabSheet5, "Top:", 13, 83);
    SpinEdit14 = spin(TabSheet5, 0, kMax, 0, 54, 79);
    Label25 = label(TabSheet5, "Text:", 189, 33);
    Edit4 = edit(TabSheet5, "Norvelt", 189, 52, 166);
    Label26 = label(TabSheet5, "Font Size:", 189, 83);
    SpinEdit15 = spin(TabSheet5, 1, 99999999, 24, 243, 79, 112);
    Label27 = label(TabSheet5, "Color:", 189, 111);
    Edit5 = edit(TabSheet5, "white", 243, 107, 112);

    TabSheet6 = sheet(pages, "TabSheet6", "Fade Effect");
    CheckBox1 = check(TabSheet6, "Fade-in", 13, 9);
    Label29 = label(TabSheet6, "First Frame:", 13, 40);
    SpinEdit16 = spin(TabSheet6, 1, kMax, 1, 77, 36);
    Label30 = label(TabSheet6, "Last Frame:", 13, 68);
    SpinEdit17 = spin(TabSheet6, 1, kMax, 100, 77, 64);
    Label34 = label(TabSheet6, "Color:", 13, 95);
    Edit6 = edit(TabSheet6, "yellow", 77, 92, 100);
    CheckBox2 = check(TabSheet6, "Fade-out", 242, 9);
    Label28 = label(TabSheet6, "First Frame:", 242, 40);
    SpinEdit18 = spin(TabSheet6, 1, kMax, 1, 306, 36);
    Label31 = label(TabSheet6, "Last Frame:", 242, 68);
    SpinEdit19 = spin(TabSheet6, 1, kMax, 100, 306, 64);
    Label32 = label(TabSheet6, "Color:", 242, 95);
    Edit7 = edit(TabSheet6, "red", 306, 92, 100);

    TabSheet7 = sheet(pages, "TabSheet7", "Color Balance");
    CheckBox8 = check(TabSheet7, "Enable", 13, 9);
    Label33 = label(TabSheet7, "Red:", 13, 40);
    Edit8 = edit(TabSheet7, "0", 56, 35, 121);
    Label35 = label(TabSheet7, "Green:", 13, 67);
    Edit9 = edit(TabSheet7, "0.5", 56, 62, 121);
    Label36 = label(TabSheet7, "Blue:", 13, 94);
    Edit10 = edit(TabSheet7, "1", 56, 89, 121);

    const std::pair<QCheckBox *, void (TOptionsPanel::*)()> handlers[] = {
        {CheckBox1, &TOptionsPanel::CheckBox1Click}, {CheckBox2, &TOptionsPanel::CheckBox2Click},
        {CheckBox3, &TOptionsPanel::CheckBox3Click}, {CheckBox4, &TOptionsPanel::CheckBox4Click},
        {CheckBox5, &TOptionsPanel::CheckBox5Click}, {CheckBox6, &TOptionsPanel::CheckBox6Click},
        {CheckBox7, &TOptionsPanel::CheckBox7Click}, {CheckBox8, &TOptionsPanel::CheckBox8Click},
        {CheckBox9, &TOptionsPanel::CheckBox9Click}};
    for (const auto &[box, handler] : handlers) {
        connect(box, &QCheckBox::toggled, this, handler);
        (this->*handler)(); // every box starts unchecked: its controls start disabled
        connect(box, &QCheckBox::toggled, this, &TOptionsPanel::markTabs);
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

QString TOptionsPanel::tabCaption(const QString &name, bool filterOn)
{
    return filterOn ? QStringLiteral("\u2713 ") + name : name;
}

void TOptionsPanel::markTabs()
{
    const std::pair<QWidget *, bool> tabs[] = {
        {TabSheet1, CheckBox3->isChecked()},
        {TabSheet8, CheckBox9->isChecked()},
        {TabSheet2, CheckBox4->isChecked()},
        {TabSheet3, CheckBox5->isChecked()},
        {TabSheet4, CheckBox6->isChecked()},
        {TabSheet5, CheckBox7->isChecked()},
        {TabSheet6, CheckBox1->isChecked() || CheckBox2->isChecked()},
        {TabSheet7, CheckBox8->isChecked()}};
    for (const auto &[sheet, on] : tabs) {
        const int at = m_pages->indexOf(sheet);
        m_pages->setTabText(at, tabCaption(sheet->property("caption").toString(), on));
    }
}

void TOptionsPanel::WriteFilterOptions(const TFilterOptions &o)
{
    CheckBox3->setChecked(o.ResizeEnabled);
    SpinEdit1->setValue(o.ResizeWidth);
    SpinEdit2->setValue(o.ResizeHeight);
    CheckBox4->setChecked(o.CropEnabled);
    SpinEdit3->setValue(o.CropWidth);
    SpinEdit4->setValue(o.CropHeight);
    SpinEdit5->setValue(o.CropLeft);
    SpinEdit6->setValue(o.CropTop);
    CheckBox5->setChecked(o.PadEnabled);
    SpinEdit7->setValue(o.PadWidth);
    SpinEdit8->setValue(o.PadHeight);
    SpinEdit9->setValue(o.PadAddWidth);
    SpinEdit10->setValue(o.PadAddHeight);
    CheckBox6->setChecked(o.OverlayEnabled);
    SpinEdit11->setValue(o.OverlayLeft);
    SpinEdit12->setValue(o.OverlayTop);
    Edit3->setText(o.OverlayImageFile);
    CheckBox7->setChecked(o.TextEnabled);
    SpinEdit13->setValue(o.TextLeft);
    SpinEdit14->setValue(o.TextTop);
    Edit4->setText(o.TextContent);
    SpinEdit15->setValue(o.TextFontSize);
    Edit5->setText(o.TextColor);
    CheckBox1->setChecked(o.FadeInEnabled);
    SpinEdit16->setValue(o.FadeInFirstFrame);
    SpinEdit17->setValue(o.FadeInLastFrame);
    Edit6->setText(o.FadeInColor);
    CheckBox2->setChecked(o.FadeOutEnabled);
    SpinEdit18->setValue(o.FadeOutFirstFrame);
    SpinEdit19->setValue(o.FadeOutLastFrame);
    Edit7->setText(o.FadeOutColor);
    CheckBox8->setChecked(o.ColorBalanceEnabled);
    Edit8->setText(o.ColorBalanceRed);
    Edit9->setText(o.ColorBalanceGreen);
    Edit10->setText(o.ColorBalanceBlue);
    CheckBox9->setChecked(o.RotateEnabled);
    QRadioButton *const modes[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                                   RadioButton5};
    if (o.RotateMode != TRotateMode::rmNone)
        modes[int(o.RotateMode)]->setChecked(true);
}

void TOptionsPanel::CheckBox3Click()
{
    setEnabled(CheckBox3->isChecked(), {Label11, Label3, Label4, SpinEdit1, SpinEdit2});
}

void TOptionsPanel::CheckBox9Click()
{
    setEnabled(CheckBox9->isChecked(),
               {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5});
}

void TOptionsPanel::CheckBox4Click()
{
    setEnabled(CheckBox4->isChecked(), {Label10, Label8, SpinEdit6, SpinEdit5, Label7, SpinEdit4,
                                        SpinEdit3, Label6, Label5, Label9});
}

void TOptionsPanel::CheckBox5Click()
{
    setEnabled(CheckBox5->isChecked(), {SpinEdit9, SpinEdit10, Label17, Label16, Label15, SpinEdit8,
                                        Label14, SpinEdit7, Label13, Label12});
}

void TOptionsPanel::CheckBox6Click()
{
    setEnabled(CheckBox6->isChecked(),
               {Edit3, Button3, Label19, Label21, SpinEdit12, SpinEdit11, Label18, Label20});
}

void TOptionsPanel::CheckBox7Click()
{
    setEnabled(CheckBox7->isChecked(), {Edit5, Label27, SpinEdit15, Label26, Label25, Edit4,
                                        Label24, SpinEdit14, SpinEdit13, Label23, Label22});
}

void TOptionsPanel::CheckBox1Click()
{
    setEnabled(CheckBox1->isChecked(), {Edit6, Label34, SpinEdit17, Label30, SpinEdit16, Label29});
}

void TOptionsPanel::CheckBox2Click()
{
    setEnabled(CheckBox2->isChecked(), {Edit7, SpinEdit19, SpinEdit18, Label32, Label31, Label28});
}

void TOptionsPanel::CheckBox8Click()
{
    setEnabled(CheckBox8->isChecked(), {Label33, Label35, Label36, Edit8, Edit9, Edit10});
}

TFilterOptions TOptionsPanel::ReadFilterOptions() const
{
    TFilterOptions o;
    o.ResizeEnabled = CheckBox3->isChecked();
    o.ResizeWidth = spinValue(SpinEdit1);
    o.ResizeHeight = spinValue(SpinEdit2);
    o.CropEnabled = CheckBox4->isChecked();
    o.CropWidth = spinValue(SpinEdit3);
    o.CropHeight = spinValue(SpinEdit4);
    o.CropLeft = spinValue(SpinEdit5);
    o.CropTop = spinValue(SpinEdit6);
    o.PadEnabled = CheckBox5->isChecked();
    o.PadWidth = spinValue(SpinEdit7);
    o.PadHeight = spinValue(SpinEdit8);
    o.PadAddWidth = spinValue(SpinEdit9);
    o.PadAddHeight = spinValue(SpinEdit10);
    o.OverlayEnabled = CheckBox6->isChecked();
    o.OverlayLeft = spinValue(SpinEdit11);
    o.OverlayTop = spinValue(SpinEdit12);
    o.OverlayImageFile = Edit3->text();
    o.TextEnabled = CheckBox7->isChecked();
    o.TextLeft = spinValue(SpinEdit13);
    o.TextTop = spinValue(SpinEdit14);
    o.TextContent = Edit4->text();
    o.TextFontSize = spinValue(SpinEdit15);
    o.TextColor = Edit5->text();
    o.FadeInEnabled = CheckBox1->isChecked();
    o.FadeInFirstFrame = spinValue(SpinEdit16);
    o.FadeInLastFrame = spinValue(SpinEdit17);
    o.FadeInColor = Edit6->text();
    o.FadeOutEnabled = CheckBox2->isChecked();
    o.FadeOutFirstFrame = spinValue(SpinEdit18);
    o.FadeOutLastFrame = spinValue(SpinEdit19);
    o.FadeOutColor = Edit7->text();
    o.ColorBalanceEnabled = CheckBox8->isChecked();
    o.ColorBalanceRed = Edit8->text();
    o.ColorBalanceGreen = Edit9->text();
    o.ColorBalanceBlue = Edit10->text();
    o.RotateEnabled = CheckBox9->isChecked();
    const QRadioButton *modes[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                                   RadioButton5};
    o.RotateMode = TRotateMode::rmNone;
    for (int i = 0; i < 5; ++i)
        if (modes[i]->isChecked()) {
            o.RotateMode = TRotateMode(i);
            break;
        }
    return o;
}
