#pragma once

#include "convert/filters/activefilters.h"
#include "convert/filters/filterchain.h"
#include "convert/filters/filterfields.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>

class QCheckBox;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

// A spin edit's value as the run reads it: its text as a whole number within
// the range; text that is not a number counts as the minimum.
int spinValue(const QSpinBox *spin);

// The eight filter tabs of the main window's page control, made from the
// filter field table: each control is named for its field's key.
class OptionsPanel : public QObject
{
    Q_OBJECT
public:
    explicit OptionsPanel(QTabWidget *pages);
    Q_DISABLE_COPY_MOVE(OptionsPanel)

    FilterOptions filterOptions() const;
    // Sets every control of the tabs from `options`; the check boxes' handlers
    // follow as when clicked.
    void setFilterOptions(const FilterOptions &options);
    // The caption of a filter tab: a mark in front while its filter is on,
    // so a filter switched on is seen from any tab.
    static QString tabCaption(const QString &name, bool filterOn);

    // The overlay's Browse... button: picks the image file.
    void chooseOverlayImage();

    // The tabs' captions and filters, in the tabs' order.
    QList<FilterSheet> sheets() const;

signals:
    // A control of the tabs changed, by the user or by setFilterOptions().
    void optionsChanged();

private:
    struct Sheet
    {
        QWidget *page;
        QString caption;
        QList<FilterGroup> groups;
    };

    void addSheet(const char *name, const char *caption, QList<FilterGroup> groups);
    void updateGroup(FilterGroup group);
    // Shows a fade's fields for the unit chosen, and hides the others.
    void showUnit(FilterGroup group);
    void markTabs();
    void watchControls();

    QTabWidget *m_pages;
    QList<Sheet> m_sheets;
    // By field key: the field's control (check box, spin edit or line edit).
    QHash<QString, QWidget *> m_controls;
    QList<QRadioButton *> m_rotations; // in the order of rotationChoices()
    // Everything a group's switch turns on and off.
    QMap<FilterGroup, QList<QWidget *>> m_groupWidgets;
    struct UnitWidget
    {
        QWidget *widget;
        FadeUnit shownIn;
    };
    // The fields, and their captions, of one unit of a fade.
    QMap<FilterGroup, QList<UnitWidget>> m_unitWidgets;
};
