#include "ui/optionspanel.h"

#include "ui/optionssheets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <utility>

struct OptionsPanel::Columns
{
    // By the x its spots give: where the column starts.
    QHash<int, int> start;
    QList<std::pair<QWidget *, int>> boxes;
    QHash<QWidget *, QWidget *> swatches; // by their colour box
};

int spinValue(const QSpinBox *spin)
{
    bool ok = false;
    const qlonglong value = spin->cleanText().toLongLong(&ok);
    if (!ok)
        return spin->minimum();
    return int(std::clamp<qlonglong>(value, spin->minimum(), spin->maximum()));
}

OptionsPanel::OptionsPanel(QTabWidget *pages, Sheets sheets)
    : QObject(pages), m_pages(pages), m_values(defaultFilterOptions())
{
    for (const SheetLayout &layout : sheetLayouts())
        addSheet(layout);
    for (Sheet &sheet : m_sheets) {
        makeSheet(sheet);
        if (sheets == Sheets::FirstNow)
            break;
    }
    pages->setCurrentIndex(0);
    markTabs();
    // Another tab chosen before the rest were made: they are made now.
    connect(pages, &QTabWidget::currentChanged, this, &OptionsPanel::completeSheets);
}

void OptionsPanel::completeSheets()
{
    bool made = false;
    for (Sheet &sheet : m_sheets) {
        if (sheet.made)
            continue;
        makeSheet(sheet);
        made = true;
    }
    if (made)
        markTabs();
}

// A sheet's switches, its linked checks, its size and its signals; once its
// controls show the values.
void OptionsPanel::wireSheet(const Sheet &sheet, qsizetype firstField)
{
    for (qsizetype i = firstField; i < m_fields.size(); ++i) {
        const FilterField &field = *m_fields.at(i).field;
        if (field.kind != FieldKind::Switch)
            continue;
        auto *box = static_cast<QCheckBox *>(m_fields.at(i).made.control);
        const FilterGroup group = field.group;
        connect(box, &QCheckBox::toggled, this, [this, group] { updateGroup(group); });
        updateGroup(group);
        connect(box, &QCheckBox::toggled, this, &OptionsPanel::markTabs);
    }
    linkNeededChecks(sheet.page);
    // The sheets place their controls by hand; their minimum size keeps every
    // control inside when the window is made small.
    const QRect used = sheet.page->childrenRect();
    sheet.page->setMinimumSize(used.right() + 8, used.bottom() + 6);
    watchControls(sheet.page);
}

// A check box that only means something with another one on: checking it
// checks that one, and unchecking that one unchecks it. Linked when the
// second of the two is made.
void OptionsPanel::linkNeededChecks(const QWidget *page)
{
    for (const FilterField &field : filterFields()) {
        if (field.kind != FieldKind::Check || !field.needs)
            continue;
        auto *box = qobject_cast<QCheckBox *>(controlOf(field.check));
        auto *other = qobject_cast<QCheckBox *>(controlOf(field.needs));
        if (!box || !other || (!page->isAncestorOf(box) && !page->isAncestorOf(other)))
            continue;
        connect(box, &QCheckBox::toggled, other, [other](bool on) {
            if (on)
                other->setChecked(true);
        });
        connect(other, &QCheckBox::toggled, box, [box](bool on) {
            if (!on)
                box->setChecked(false);
        });
    }
}

void OptionsPanel::watchControls(const QWidget *page)
{
    // Every control of the sheet, whatever its kind, so that one added later
    // is heard as well; a spin edit through its text, which the run reads.
    for (QWidget *w : page->findChildren<QWidget *>()) {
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

void OptionsPanel::addSheet(const SheetLayout &layout)
{
    auto *page = new QWidget(m_pages);
    page->setObjectName(QLatin1String(layout.name));
    const QString shown = tr(layout.caption);
    m_pages->addTab(page, shown);
    m_sheets << Sheet{page, shown, layout.groups(), &layout};
}

void OptionsPanel::makeSheet(Sheet &sheet)
{
    QWidget *page = sheet.page;
    const QString &shown = sheet.caption;
    const qsizetype firstField = m_fields.size();
    // The heading the fields of its column stand under, for their accessible names.
    QString under;
    int underX = -1;
    Columns columns;
    for (const Spot &spot : sheet.layout->spots) {
        if (spot.kind == Spot::Heading)
            addHeading(page, spot, under, underX);
        else if (spot.kind == Spot::Browse)
            addBrowse(page, spot, shown);
        else
            addField(page, spot, shown, under, underX, columns);
    }
    // A font wider than the one the places were set for needs more room
    // for the captions beside the boxes.
    for (const auto &[box, x] : std::as_const(columns.boxes)) {
        box->move(columns.start.value(x, x), box->y());
        if (QWidget *button = columns.swatches.value(box))
            button->move(box->geometry().right() + 4, box->y());
    }
    sheet.made = true;
    for (qsizetype i = firstField; i < m_fields.size(); ++i)
        m_fields.at(i).made.show(m_values);
    for (const FilterGroup group : std::as_const(sheet.groups))
        showUnit(group);
    wireSheet(sheet, firstField);
}

void OptionsPanel::addHeading(QWidget *page, const Spot &spot, QString &under, int &underX)
{
    auto *l = new QLabel(tr(spot.heading), page);
    l->setObjectName(QLatin1String(spot.name));
    l->move(spot.labelX, spot.labelY);
    l->adjustSize();
    m_groupWidgets[spot.group] << l;
    under = l->text().chopped(1) + u' ';
    underX = spot.labelX;
}

void OptionsPanel::addBrowse(QWidget *page, const Spot &spot, const QString &sheet)
{
    auto *b = new QPushButton(tr("Browse..."), page);
    b->setObjectName(QLatin1String(spot.name));
    b->setAccessibleName(sheet + tr(": Browse"));
    b->setGeometry(spot.x, spot.y, spot.width, 26);
    connect(b, &QPushButton::clicked, this, &OptionsPanel::chooseOverlayImage);
    m_groupWidgets[spot.group] << b;
}

void OptionsPanel::addField(QWidget *page, const Spot &spot, const QString &sheet,
                            const QString &under, int underX, Columns &columns)
{
    const FilterField *field = fieldOf(spot.member);
    Q_ASSERT(field); // a sheet names only members that fields hold
    if (!field)
        return;
    const QString label = QCoreApplication::translate("FilterFields", field->label);
    const QString accessible = sheet + QStringLiteral(": ") +
                               (spot.labelX == underX ? under : QString()) +
                               (label.endsWith(u':') ? label.chopped(1) : label);
    FieldControl made =
        buildFieldControl({page, *field, QLatin1String(field->key), label, accessible, sheet,
                           spot.labelX, spot.labelY, spot.x, spot.y, spot.width});
    m_groupWidgets[field->group] << made.parts;
    if (auto *units = qobject_cast<QComboBox *>(made.control)) {
        const FilterGroup group = field->group;
        connect(units, &QComboBox::currentIndexChanged, this, [this, group] { showUnit(group); });
    }
    if (field->toolTip && made.control)
        made.control->setToolTip(QCoreApplication::translate("FilterFields", field->toolTip));
    if (field->unitOf && made.control) {
        // A spin box lays out its edit only when first shown, which one
        // hidden from the start never is: sized now, its parts stay inside it.
        QResizeEvent sized(made.control->size(), QSize());
        QCoreApplication::sendEvent(made.control, &sized);
        m_unitWidgets[field->group] << UnitWidget{made.control, field->shownIn}
                                    << UnitWidget{made.caption, field->shownIn};
    }
    if (made.caption) {
        // Only a caption beside its box, not one above it.
        const int needed = spot.labelX < spot.x ? made.caption->geometry().right() + 4 : spot.x;
        columns.start[spot.x] = std::max(columns.start.value(spot.x, spot.x), needed);
        columns.boxes.append({made.control, spot.x});
        if (made.swatch)
            columns.swatches.insert(made.control, made.swatch);
    }
    m_fields << PanelField{field, std::move(made)};
}

void OptionsPanel::showUnit(FilterGroup group)
{
    for (const PanelField &each : std::as_const(m_fields)) {
        if (each.field->group != group || each.field->kind != FieldKind::Unit)
            continue;
        const auto unit =
            FadeUnit(static_cast<QComboBox *>(each.made.control)->currentData().toInt());
        for (const UnitWidget &w : m_unitWidgets.value(group))
            w.widget->setVisible(w.shownIn == unit);
    }
}

QWidget *OptionsPanel::controlOf(FieldMember member) const
{
    const FilterField *field = fieldOf(member);
    for (const PanelField &each : m_fields)
        if (each.field == field)
            return each.made.control;
    return nullptr;
}

QCheckBox *OptionsPanel::groupSwitchBox(FilterGroup group) const
{
    return static_cast<QCheckBox *>(controlOf(groupSwitch(group).on));
}

QString OptionsPanel::tabCaption(const QString &name, bool filterOn)
{
    return filterOn ? QStringLiteral("\u2713 ") + name : name;
}

void OptionsPanel::updateGroup(FilterGroup group)
{
    const bool on = groupOn(group);
    for (QWidget *w : m_groupWidgets.value(group))
        w->setEnabled(on);
}

bool OptionsPanel::groupOn(FilterGroup group) const
{
    if (const QCheckBox *box = groupSwitchBox(group))
        return box->isChecked();
    return m_values.*(groupSwitch(group).on);
}

void OptionsPanel::markTabs()
{
    for (const Sheet &sheet : std::as_const(m_sheets)) {
        const bool on =
            std::any_of(sheet.groups.begin(), sheet.groups.end(),
                        [this](FilterGroup group) { return groupOn(group); });
        m_pages->setTabText(m_pages->indexOf(sheet.page), tabCaption(sheet.caption, on));
    }
}

void OptionsPanel::setFilterOptions(const FilterOptions &o)
{
    m_values = o;
    for (const PanelField &each : std::as_const(m_fields))
        each.made.show(o);
    for (const Sheet &sheet : std::as_const(m_sheets))
        for (const FilterGroup group : sheet.groups)
            showUnit(group);
    // Switches not made yet send no signal.
    markTabs();
}

FilterOptions OptionsPanel::filterOptions() const
{
    // The controls made say what they hold; the values set stand for the rest.
    FilterOptions o = m_values;
    for (const PanelField &each : m_fields)
        each.made.read(o);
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
    if (auto *box = qobject_cast<QLineEdit *>(controlOf(&FilterOptions::overlayImageFile)))
        box->setText(dialog.selectedFiles().constFirst());
}
