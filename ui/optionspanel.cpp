#include "ui/optionspanel.h"

#include "ui/colorfield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

using G = FilterGroup;

// Where a thing sits on its sheet. The sheets place their controls by hand,
// in the order they are made, which is also the order of the focus chain.
struct Spot
{
    enum Kind { Field, Heading, Browse } kind;
    const char *name; // a field's key, or a heading's objectName
    G group;
    int labelX = 0, labelY = 0; // a field's caption; a heading's place
    int x = 0, y = 0, width = 100;
    const char *heading = nullptr; // a heading's text
};

Spot field(const char *key, G group, int labelX, int labelY, int x, int y, int width = 100)
{
    return {Spot::Field, key, group, labelX, labelY, x, y, width};
}

Spot onOff(const char *key, G group, int x = 13)
{
    return {Spot::Field, key, group, 0, 0, x, 9};
}

Spot heading(const char *name, G group, const char *text, int x, int y)
{
    return {Spot::Heading, name, group, x, y, 0, 0, 0, text};
}

// The spots of each sheet, by sheet name.
const QList<Spot> &spots(const QString &sheet)
{
    static const QHash<QString, QList<Spot>> table = {
        {QStringLiteral("resizePage"),
         {onOff("resizeEnabled", G::Resize),
          heading("resizeSizeLabel", G::Resize, QT_TRANSLATE_NOOP("OptionsPanel", "Output Size:"),
                  13, 32),
          field("resizeWidth", G::Resize, 13, 56, 54, 51),
          field("resizeHeight", G::Resize, 13, 83, 54, 79),
          field("resizeKeepAspect", G::Resize, 0, 0, 189, 53),
          field("resizeNoPad", G::Resize, 0, 0, 207, 79)}},
        {QStringLiteral("rotatePage"),
         {onOff("rotateEnabled", G::Rotate), field("rotateMode", G::Rotate, 0, 0, 13, 31)}},
        {QStringLiteral("cropPage"),
         {onOff("cropEnabled", G::Crop),
          heading("cropSizeLabel", G::Crop, QT_TRANSLATE_NOOP("OptionsPanel", "Output Size:"), 13,
                  32),
          field("cropWidth", G::Crop, 13, 56, 54, 51), field("cropHeight", G::Crop, 13, 83, 54, 79),
          heading("cropPositionLabel", G::Crop,
                  QT_TRANSLATE_NOOP("OptionsPanel", "Start Position:"), 189, 32),
          field("cropLeft", G::Crop, 189, 56, 230, 51),
          field("cropTop", G::Crop, 189, 83, 230, 79)}},
        {QStringLiteral("padPage"),
         {onOff("padEnabled", G::Pad),
          heading("padSizeLabel", G::Pad, QT_TRANSLATE_NOOP("OptionsPanel", "Output Size:"), 13,
                  32),
          field("padWidth", G::Pad, 13, 56, 54, 51), field("padHeight", G::Pad, 13, 83, 54, 79),
          heading("padAddLabel", G::Pad, QT_TRANSLATE_NOOP("OptionsPanel", "Add:"), 189, 32),
          field("padAddWidth", G::Pad, 189, 56, 230, 51),
          field("padAddHeight", G::Pad, 189, 83, 230, 79)}},
        {QStringLiteral("overlayPage"),
         {onOff("overlayEnabled", G::Overlay),
          heading("overlayPositionLabel", G::Overlay,
                  QT_TRANSLATE_NOOP("OptionsPanel", "Image Position:"), 13, 32),
          field("overlayLeft", G::Overlay, 13, 56, 54, 51),
          field("overlayTop", G::Overlay, 13, 83, 54, 79),
          field("overlayImageFile", G::Overlay, 189, 32, 189, 51, 166),
          {Spot::Browse, "browseImageButton", G::Overlay, 0, 0, 361, 48, 75}}},
        {QStringLiteral("textPage"),
         {onOff("textEnabled", G::Text),
          heading("textPositionLabel", G::Text, QT_TRANSLATE_NOOP("OptionsPanel", "Text Position:"),
                  13, 32),
          field("textLeft", G::Text, 13, 56, 54, 51), field("textTop", G::Text, 13, 83, 54, 79),
          field("textContent", G::Text, 189, 33, 189, 52, 166),
          field("textFontSize", G::Text, 189, 83, 243, 79, 112),
          field("textColor", G::Text, 189, 111, 243, 107, 112)}},
        {QStringLiteral("fadePage"),
         {onOff("fadeInEnabled", G::FadeIn), field("fadeInUnit", G::FadeIn, 0, 0, 104, 6, 90),
          field("fadeInFirstFrame", G::FadeIn, 13, 40, 77, 36),
          field("fadeInLastFrame", G::FadeIn, 13, 68, 77, 64),
          field("fadeInStartSeconds", G::FadeIn, 13, 40, 77, 36),
          field("fadeInEndSeconds", G::FadeIn, 13, 68, 77, 64),
          field("fadeInColor", G::FadeIn, 13, 95, 77, 92), onOff("fadeOutEnabled", G::FadeOut, 242),
          field("fadeOutUnit", G::FadeOut, 0, 0, 333, 6, 90),
          field("fadeOutFirstFrame", G::FadeOut, 242, 40, 306, 36),
          field("fadeOutLastFrame", G::FadeOut, 242, 68, 306, 64),
          field("fadeOutStartSeconds", G::FadeOut, 242, 40, 306, 36),
          field("fadeOutEndSeconds", G::FadeOut, 242, 68, 306, 64),
          field("fadeOutColor", G::FadeOut, 242, 95, 306, 92)}},
        {QStringLiteral("colorBalancePage"),
         {onOff("colorBalanceEnabled", G::ColorBalance),
          field("colorBalanceRed", G::ColorBalance, 13, 40, 56, 35, 121),
          field("colorBalanceGreen", G::ColorBalance, 13, 67, 56, 62, 121),
          field("colorBalanceBlue", G::ColorBalance, 13, 94, 56, 89, 121)}},
    };
    return table.find(sheet).value();
}

const FilterField &fieldByKey(const char *key)
{
    const auto &fields = filterFields();
    return *std::find_if(fields.begin(), fields.end(),
                         [key](const FilterField &f) { return qstrcmp(f.key, key) == 0; });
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

template <typename W> W *placed(W *w, const QString &name, const QString &accessibleName)
{
    w->setObjectName(name);
    w->setAccessibleName(accessibleName);
    return w;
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
    addSheet("resizePage", QT_TR_NOOP("Resize"), {G::Resize});
    addSheet("rotatePage", QT_TR_NOOP("Rotate"), {G::Rotate});
    addSheet("cropPage", QT_TR_NOOP("Crop"), {G::Crop});
    addSheet("padPage", QT_TR_NOOP("Add Padding"), {G::Pad});
    addSheet("overlayPage", QT_TR_NOOP("Overlay Image"), {G::Overlay});
    addSheet("textPage", QT_TR_NOOP("Add Text"), {G::Text});
    addSheet("fadePage", QT_TR_NOOP("Fade Effect"), {G::FadeIn, G::FadeOut});
    addSheet("colorBalancePage", QT_TR_NOOP("Color Balance"), {G::ColorBalance});
    setFilterOptions(defaultFilterOptions());

    for (const FilterField &field : filterFields()) {
        if (field.kind != FieldKind::Switch)
            continue;
        auto *box = static_cast<QCheckBox *>(m_controls.value(QLatin1String(field.key)));
        const FilterGroup group = field.group;
        connect(box, &QCheckBox::toggled, this, [this, group] { updateGroup(group); });
        updateGroup(group); // every box starts unchecked: its controls start disabled
        connect(box, &QCheckBox::toggled, this, &OptionsPanel::markTabs);
    }
    // A check box that only means something with another one on: checking
    // it checks that one, and unchecking that one unchecks it.
    for (const FilterField &field : filterFields()) {
        if (field.kind != FieldKind::Check || !field.needs)
            continue;
        const auto &fields = filterFields();
        const auto needed = std::find_if(fields.begin(), fields.end(), [&](const FilterField &f) {
            return f.kind == FieldKind::Check && f.check == field.needs;
        });
        auto *box = static_cast<QCheckBox *>(m_controls.value(QLatin1String(field.key)));
        auto *other = static_cast<QCheckBox *>(m_controls.value(QLatin1String(needed->key)));
        connect(box, &QCheckBox::toggled, other, [other](bool on) {
            if (on)
                other->setChecked(true);
        });
        connect(other, &QCheckBox::toggled, box, [box](bool on) {
            if (!on)
                box->setChecked(false);
        });
    }
    // The sheets place their controls by hand; their minimum size keeps every
    // control inside when the window is made small.
    for (int i = 0; i < pages->count(); ++i) {
        QWidget *page = pages->widget(i);
        const QRect used = page->childrenRect();
        page->setMinimumSize(used.right() + 8, used.bottom() + 6);
    }
    pages->setCurrentIndex(0);
    watchControls();
}

void OptionsPanel::watchControls()
{
    // Every control on the tabs, whatever its kind, so that one added later
    // is heard as well; a spin edit through its text, which the run reads.
    for (QWidget *w : m_pages->findChildren<QWidget *>()) {
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable())
            connect(b, &QAbstractButton::toggled, this, &OptionsPanel::optionsChanged);
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            connect(e, &QLineEdit::textChanged, this, &OptionsPanel::optionsChanged);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            connect(c, &QComboBox::currentIndexChanged, this, &OptionsPanel::optionsChanged);
        // A value set by the program leaves the text's signal silent.
        else if (auto *s = qobject_cast<QSpinBox *>(w))
            connect(s, &QSpinBox::valueChanged, this, &OptionsPanel::optionsChanged);
        else if (auto *d = qobject_cast<QDoubleSpinBox *>(w))
            connect(d, &QDoubleSpinBox::valueChanged, this, &OptionsPanel::optionsChanged);
    }
}

QList<FilterSheet> OptionsPanel::sheets() const
{
    QList<FilterSheet> list;
    for (const Sheet &sheet : m_sheets)
        list << FilterSheet{sheet.caption, sheet.groups};
    return list;
}

void OptionsPanel::addSheet(const char *name, const char *caption, QList<FilterGroup> groups)
{
    auto *page = new QWidget(m_pages);
    page->setObjectName(QLatin1String(name));
    const QString shown = tr(caption);
    m_pages->addTab(page, shown);
    m_sheets << Sheet{page, shown, groups};

    // The heading the fields of its column stand under, for their accessible names.
    QString under;
    int underX = -1;
    // Where each column of boxes must start so that no caption beside one is
    // covered: a font wider than the one the places were set for needs more.
    QHash<int, int> columnStart;
    QList<std::pair<QWidget *, int>> boxes;
    QHash<QWidget *, QWidget *> swatches; // by their colour box
    for (const Spot &spot : spots(page->objectName())) {
        QList<QWidget *> &groupWidgets = m_groupWidgets[spot.group];
        const QString name = QLatin1String(spot.name);
        if (spot.kind == Spot::Heading) {
            auto *l = placed(new QLabel(tr(spot.heading), page), name, QString());
            l->move(spot.labelX, spot.labelY);
            l->adjustSize();
            groupWidgets << l;
            under = l->text().chopped(1) + u' ';
            underX = spot.labelX;
            continue;
        }
        if (spot.kind == Spot::Browse) {
            auto *b = placed(new QPushButton(tr("Browse..."), page), name, shown + tr(": Browse"));
            b->setGeometry(spot.x, spot.y, spot.width, 26);
            connect(b, &QPushButton::clicked, this, &OptionsPanel::chooseOverlayImage);
            groupWidgets << b;
            continue;
        }
        const FilterField &field = fieldByKey(spot.name);
        const QString label = QCoreApplication::translate("FilterFields", field.label);
        const QString accessible = shown + QStringLiteral(": ") +
                                   (spot.labelX == underX ? under : QString()) +
                                   (label.endsWith(u':') ? label.chopped(1) : label);
        // A number's or a text's caption, beside it, switched with its group.
        const auto fieldLabel = [&] {
            auto *l = placed(new QLabel(label, page), name + QStringLiteral("Label"), QString());
            l->move(spot.labelX, spot.labelY);
            l->adjustSize();
            groupWidgets << l;
            return l;
        };
        QWidget *control = nullptr;
        QLabel *caption = nullptr;
        switch (field.kind) {
        case FieldKind::Switch: {
            auto *c = placed(new QCheckBox(label, page), name, accessible);
            c->move(spot.x, spot.y);
            c->adjustSize();
            m_controls.insert(name, c);
            continue; // the switch itself stays on
        }
        case FieldKind::Check: {
            auto *c = placed(new QCheckBox(label, page), name, accessible);
            c->move(spot.x, spot.y);
            c->adjustSize();
            m_controls.insert(name, c);
            groupWidgets << c;
            continue;
        }
        case FieldKind::Unit: {
            auto *u = placed(new QComboBox(page), name, accessible);
            for (const FadeUnit unit : FadeUnitWords::all())
                u->addItem(FadeUnitWords::menu(unit), int(unit));
            u->setGeometry(spot.x, spot.y, spot.width, 22);
            const FilterGroup group = field.group;
            connect(u, &QComboBox::currentIndexChanged, this, [this, group] { showUnit(group); });
            m_controls.insert(name, u);
            groupWidgets << u;
            continue;
        }
        case FieldKind::Rotation: {
            int y = spot.y;
            for (const RotationChoice &choice : rotationChoices()) {
                const QString text = QCoreApplication::translate("FilterFields", choice.label);
                auto *r =
                    placed(new QRadioButton(text, page), name + u'_' + QLatin1String(choice.name),
                           shown + QStringLiteral(": ") + text);
                r->move(spot.x, y);
                r->adjustSize();
                y += 23;
                m_rotations << r;
                groupWidgets << r;
            }
            continue;
        }
        case FieldKind::Number: {
            QLabel *l = caption = fieldLabel();
            auto *s = new SpinEdit(page);
            s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
            s->setRange(field.min, field.max);
            s->setGeometry(spot.x, spot.y, spot.width, 22);
            l->setBuddy(s);
            control = s;
            break;
        }
        case FieldKind::Seconds: {
            QLabel *l = caption = fieldLabel();
            auto *d = new QDoubleSpinBox(page);
            d->setDecimals(2);
            d->setRange(field.minSeconds, field.maxSeconds);
            d->setSingleStep(0.5);
            d->setGeometry(spot.x, spot.y, spot.width, 22);
            l->setBuddy(d);
            control = d;
            break;
        }
        case FieldKind::Text:
        case FieldKind::Color: {
            QLabel *l = caption = fieldLabel();
            auto *e = new QLineEdit(page);
            e->setGeometry(spot.x, spot.y, spot.width, 21);
            l->setBuddy(e);
            control = e;
            break;
        }
        }
        if (field.toolTip)
            control->setToolTip(QCoreApplication::translate("FilterFields", field.toolTip));
        if (field.unitOf) {
            // A spin box lays out its edit only when first shown, which one
            // hidden from the start never is: sized now, its parts stay inside it.
            QResizeEvent sized(control->size(), QSize());
            QCoreApplication::sendEvent(control, &sized);
        }
        if (field.unitOf)
            m_unitWidgets[field.group] << UnitWidget{control, field.shownIn}
                                       << UnitWidget{caption, field.shownIn};
        placed(control, name, accessible);
        m_controls.insert(name, control);
        groupWidgets << control;
        // Only a caption beside its box, not one above it.
        const int needed =
            caption && spot.labelX < spot.x ? caption->geometry().right() + 4 : spot.x;
        columnStart[spot.x] = std::max(columnStart.value(spot.x, spot.x), needed);
        boxes.append({control, spot.x});
        if (field.kind == FieldKind::Color) {
            auto *button = placed(new QToolButton(page), name + QStringLiteral("Button"),
                                  accessible + tr(": Choose"));
            button->resize(24, 22);
            new ColorField(static_cast<QLineEdit *>(control), button);
            swatches.insert(control, button);
            groupWidgets << button;
        }
    }
    for (const auto &[box, x] : std::as_const(boxes)) {
        box->move(columnStart.value(x, x), box->y());
        if (QWidget *button = swatches.value(box))
            button->move(box->geometry().right() + 4, box->y());
    }
}

void OptionsPanel::showUnit(FilterGroup group)
{
    for (const FilterField &field : filterFields()) {
        if (field.group != group || field.kind != FieldKind::Unit)
            continue;
        const auto unit =
            FadeUnit(static_cast<QComboBox *>(m_controls.value(QLatin1String(field.key)))
                         ->currentData()
                         .toInt());
        for (const UnitWidget &w : m_unitWidgets.value(group))
            w.widget->setVisible(w.shownIn == unit);
    }
}

QString OptionsPanel::tabCaption(const QString &name, bool filterOn)
{
    return filterOn ? QStringLiteral("\u2713 ") + name : name;
}

void OptionsPanel::updateGroup(FilterGroup group)
{
    const bool on =
        static_cast<QCheckBox *>(m_controls.value(QLatin1String(groupSwitch(group).key)))
            ->isChecked();
    for (QWidget *w : m_groupWidgets.value(group))
        w->setEnabled(on);
}

void OptionsPanel::markTabs()
{
    for (const Sheet &sheet : std::as_const(m_sheets)) {
        const bool on = std::any_of(sheet.groups.begin(), sheet.groups.end(), [this](G group) {
            return static_cast<QCheckBox *>(m_controls.value(QLatin1String(groupSwitch(group).key)))
                ->isChecked();
        });
        m_pages->setTabText(m_pages->indexOf(sheet.page), tabCaption(sheet.caption, on));
    }
}

void OptionsPanel::setFilterOptions(const FilterOptions &o)
{
    for (const FilterField &field : filterFields()) {
        QWidget *control = m_controls.value(QLatin1String(field.key));
        switch (field.kind) {
        case FieldKind::Switch:
            static_cast<QCheckBox *>(control)->setChecked(o.*field.on);
            break;
        case FieldKind::Number:
            static_cast<QSpinBox *>(control)->setValue(o.*field.number);
            break;
        case FieldKind::Text:
        case FieldKind::Color:
            static_cast<QLineEdit *>(control)->setText(o.*field.text);
            break;
        case FieldKind::Check:
            static_cast<QCheckBox *>(control)->setChecked(o.*field.check);
            break;
        case FieldKind::Seconds:
            static_cast<QDoubleSpinBox *>(control)->setValue(o.*field.seconds);
            break;
        case FieldKind::Unit: {
            auto *combo = static_cast<QComboBox *>(control);
            combo->setCurrentIndex(combo->findData(int(o.*field.unit)));
            showUnit(field.group);
            break;
        }
        case FieldKind::Rotation:
            // No rotation is no choice of the panel's: the choice made stays.
            if (o.*field.rotation != RotateMode::NoRotation)
                m_rotations.at(int(o.*field.rotation))->setChecked(true);
            break;
        }
    }
}

FilterOptions OptionsPanel::filterOptions() const
{
    FilterOptions o;
    for (const FilterField &field : filterFields()) {
        const QWidget *control = m_controls.value(QLatin1String(field.key));
        switch (field.kind) {
        case FieldKind::Switch:
            o.*field.on = static_cast<const QCheckBox *>(control)->isChecked();
            break;
        case FieldKind::Number:
            o.*field.number = spinValue(static_cast<const QSpinBox *>(control));
            break;
        case FieldKind::Text:
        case FieldKind::Color:
            o.*field.text = static_cast<const QLineEdit *>(control)->text();
            break;
        case FieldKind::Check:
            o.*field.check = static_cast<const QCheckBox *>(control)->isChecked();
            break;
        case FieldKind::Seconds:
            o.*field.seconds = static_cast<const QDoubleSpinBox *>(control)->value();
            break;
        case FieldKind::Unit:
            o.*field.unit =
                FadeUnit(static_cast<const QComboBox *>(control)->currentData().toInt());
            break;
        case FieldKind::Rotation: {
            o.*field.rotation = RotateMode::NoRotation;
            const auto checked = std::find_if(m_rotations.begin(), m_rotations.end(),
                                              [](const QRadioButton *r) { return r->isChecked(); });
            if (checked != m_rotations.end())
                o.*field.rotation = rotationChoices().at(checked - m_rotations.begin()).mode;
            break;
        }
        }
    }
    return o;
}

void OptionsPanel::chooseOverlayImage()
{
    QFileDialog dialog(m_pages->window());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setNameFilter(tr("Image Files (*.png *.jpg *.jpeg *.bmp *.gif);;All Files (*)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    static_cast<QLineEdit *>(m_controls.value(QStringLiteral("overlayImageFile")))
        ->setText(dialog.selectedFiles().constFirst());
}
