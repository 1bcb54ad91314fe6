/*
 * Builds the widgets for one filter field on an options sheet and pairs them with two closures
 * that copy the field's value between a FilterOptions and those widgets. buildFieldControl looks
 * up the field's kind in a table and calls that kind's builder. Each builder creates its widgets
 * as children of the place's page at the given coordinates, names them for lookup and
 * accessibility, and reaches the field's storage through a pointer to a FilterOptions member taken
 * from the field description. The returned FieldControl also lists the widgets the group's switch
 * turns on and off, and callers use show and read to move values both ways.
 */
#include "ui/fieldcontrols.h"

#include "ui/colorfield.h"
#include "ui/optionspanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace {

// Leaving a spin edit with text that is not a number leaves its minimum,
// the value the run would read from that text anyway.
class SpinEdit : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;
    // Rewrites the edit's text as a number in range: text that parses after trimming is clamped,
    // and anything else gives the minimum. With a range of 1..10, " 15 " becomes "10" and "x"
    // becomes "1".
    void fixup(QString &input) const override
    {
        bool ok = false;
        const qlonglong value = input.trimmed().toLongLong(&ok);
        input =
            QString::number(ok ? std::clamp<qlonglong>(value, minimum(), maximum()) : minimum());
    }
};

// Sets both names and returns the widget as its own type, so each builder can create, name and
// keep a typed pointer in one statement.
template <typename W> W *named(W *w, const QString &name, const QString &accessibleName)
{
    w->setObjectName(name);
    w->setAccessibleName(accessibleName);
    return w;
}

// A number's or a text's caption, beside or above it.
QLabel *captionOf(const FieldPlace &p)
{
    // The caption's object name is the field key plus "Label", and its accessible name is left
    // empty. adjustSize fits it to its text, since only a position is given.
    auto *l = named(new QLabel(p.label, p.page), p.name + QStringLiteral("Label"), QString());
    l->move(p.labelX, p.labelY);
    l->adjustSize();
    return l;
}

QCheckBox *checkBox(const FieldPlace &p)
{
    // Only a position is set; the box takes its size from its text.
    auto *c = named(new QCheckBox(p.label, p.page), p.name, p.accessible);
    c->move(p.x, p.y);
    c->adjustSize();
    return c;
}

// The group's own check box, which stays on while the rest follow it.
FieldControl switchControl(const FieldPlace &p)
{
    // Unlike checkControl, parts stays empty, so the switch is not among the widgets its own state
    // turns off.
    QCheckBox *c = checkBox(p);
    bool FilterOptions::*member = p.field.on;
    return {c,
            nullptr,
            nullptr,
            {},
            [c, member](const FilterOptions &o) { c->setChecked(o.*member); },
            [c, member](FilterOptions &o) { o.*member = c->isChecked(); }};
}

// Listed in parts, so the group's switch enables and disables this box along with the rest.
FieldControl checkControl(const FieldPlace &p)
{
    QCheckBox *c = checkBox(p);
    bool FilterOptions::*member = p.field.check;
    return {c,
            nullptr,
            nullptr,
            {c},
            [c, member](const FilterOptions &o) { c->setChecked(o.*member); },
            [c, member](FilterOptions &o) { o.*member = c->isChecked(); }};
}

FieldControl unitControl(const FieldPlace &p)
{
    auto *u = named(new QComboBox(p.page), p.name, p.accessible);
    // Each item carries the unit's integer value as data, and show looks the item up by that data,
    // not by position, so the menu's order is free.
    for (const FadeUnit unit : FadeUnitWords::all())
        u->addItem(FadeUnitWords::menu(unit), int(unit));
    u->setGeometry(p.x, p.y, p.width, 22);
    FadeUnit FilterOptions::*member = p.field.unit;
    return {
        u,
        nullptr,
        nullptr,
        {u},
        [u, member](const FilterOptions &o) { u->setCurrentIndex(u->findData(int(o.*member))); },
        [u, member](FilterOptions &o) { o.*member = FadeUnit(u->currentData().toInt()); }};
}

// Builds one radio button per rotation choice, stacked downward 23 pixels apart from y. Because
// there is no single control, control is null and every button goes into parts. Each button is
// named with the field key, '_' and the choice's name.
FieldControl rotationControl(const FieldPlace &p)
{
    QList<QRadioButton *> buttons;
    QList<QWidget *> parts;
    int y = p.y;
    for (const RotationChoice &choice : rotationChoices()) {
        const QString text = QCoreApplication::translate("FilterFields", choice.label);
        auto *r = named(new QRadioButton(text, p.page), p.name + u'_' + QLatin1String(choice.name),
                        p.sheet + QStringLiteral(": ") + text);
        r->move(p.x, y);
        r->adjustSize();
        y += 23;
        buttons << r;
        parts << r;
    }
    RotateMode FilterOptions::*member = p.field.rotation;
    // No rotation is no choice of the panel's: the choice made stays.
    const auto show = [buttons, member](const FilterOptions &o) {
        // The button is picked by the mode's integer value, while read maps a button back through
        // rotationChoices().at(i).mode. The two agree only while choice i has mode value i.
        if (o.*member != RotateMode::NoRotation)
            buttons.at(int(o.*member))->setChecked(true);
    };
    const auto read = [buttons, member](FilterOptions &o) {
        // With no button checked, the field reads as NoRotation.
        o.*member = RotateMode::NoRotation;
        for (qsizetype i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked())
                o.*member = rotationChoices().at(i).mode;
    };
    return {nullptr, nullptr, nullptr, parts, show, read};
}

FieldControl numberControl(const FieldPlace &p)
{
    QLabel *l = captionOf(p);
    auto *s = named(new SpinEdit(p.page), p.name, p.accessible);
    // The spin edit gets the field's integer range. Its caption is made its buddy, so the
    // caption's shortcut moves focus to it.
    s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    s->setRange(p.field.min, p.field.max);
    s->setGeometry(p.x, p.y, p.width, 22);
    l->setBuddy(s);
    int FilterOptions::*member = p.field.number;
    return {s,
            l,
            nullptr,
            {l, s},
            [s, member](const FilterOptions &o) { s->setValue(o.*member); },
            [s, member](FilterOptions &o) { o.*member = spinValue(s); }};
}

FieldControl secondsControl(const FieldPlace &p)
{
    QLabel *l = captionOf(p);
    // Two decimals and a half-second step over the field's range in seconds. For example, the
    // arrows move 1.5 to 2.0.
    auto *d = named(new QDoubleSpinBox(p.page), p.name, p.accessible);
    d->setDecimals(2);
    d->setRange(p.field.minSeconds, p.field.maxSeconds);
    d->setSingleStep(0.5);
    d->setGeometry(p.x, p.y, p.width, 22);
    l->setBuddy(d);
    double FilterOptions::*member = p.field.seconds;
    return {d,
            l,
            nullptr,
            {l, d},
            [d, member](const FilterOptions &o) { d->setValue(o.*member); },
            [d, member](FilterOptions &o) { o.*member = d->value(); }};
}

FieldControl textControl(const FieldPlace &p)
{
    QLabel *l = captionOf(p);
    auto *e = named(new QLineEdit(p.page), p.name, p.accessible);
    e->setGeometry(p.x, p.y, p.width, 21);
    l->setBuddy(e);
    QString FilterOptions::*member = p.field.text;
    return {e,
            l,
            nullptr,
            {l, e},
            [e, member](const FilterOptions &o) { e->setText(o.*member); },
            [e, member](FilterOptions &o) { o.*member = e->text(); }};
}

// A text box that takes a colour, with a button that shows and picks it.
FieldControl colorControl(const FieldPlace &p)
{
    // Built on textControl, so the named control, caption, show and read are the text box's, and
    // the colour is kept as text. The button gets only a size here. It is handed back as swatch
    // for placing and added to parts, so the switch covers it too.
    FieldControl made = textControl(p);
    auto *button = named(new QToolButton(p.page), p.name + QStringLiteral("Button"),
                         p.accessible + QCoreApplication::translate("OptionsPanel", ": Choose"));
    button->resize(24, 22);
    new ColorField(static_cast<QLineEdit *>(made.control), button);
    made.swatch = button;
    made.parts << button;
    return made;
}

// Pairs a field kind with the function that builds its control.
struct Builder
{
    FieldKind kind;
    FieldControl (*build)(const FieldPlace &place);
};

// One entry per field kind. buildFieldControl scans it in order.
constexpr Builder kBuilders[] = {
    {FieldKind::Switch, &switchControl},   {FieldKind::Number, &numberControl},
    {FieldKind::Text, &textControl},       {FieldKind::Rotation, &rotationControl},
    {FieldKind::Color, &colorControl},     {FieldKind::Check, &checkControl},
    {FieldKind::Seconds, &secondsControl}, {FieldKind::Unit, &unitControl},
};

} // namespace

// Every kind passed in must have an entry in kBuilders. A kind without one reaches Q_UNREACHABLE.
FieldControl buildFieldControl(const FieldPlace &place)
{
    for (const Builder &builder : kBuilders)
        if (builder.kind == place.field.kind)
            return builder.build(place);
    Q_UNREACHABLE();
}
