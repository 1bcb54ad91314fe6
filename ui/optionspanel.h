#pragma once

#include "convert/filters/activefilters.h"
#include "convert/filters/filterchain.h"
#include "convert/filters/filterfields.h"
#include "ui/fieldcontrols.h"

#include <QList>
#include <QMap>
#include <QObject>

class QCheckBox;
class QSpinBox;
class QTabWidget;
class QWidget;
struct SheetLayout;
struct Spot;

// A spin edit's value as the run reads it: its text as a whole number within
// the range; text that is not a number counts as the minimum.
int spinValue(const QSpinBox *spin);

// The eight filter tabs of the main window's page control, made from the
// filter field table: each control is named for its field's key.
class OptionsPanel : public QObject
{
    Q_OBJECT
public:
    // When the controls of the tabs are made: all at once, or those of the
    // first tab now and the others by completeSheets() (the window calls it
    // once it is on screen, which then comes sooner). Until then the values
    // of the tabs not made are kept as values, and read and set as usual.
    enum class Sheets { AllNow, FirstNow };

    explicit OptionsPanel(QTabWidget *pages, Sheets sheets = Sheets::AllNow);
    Q_DISABLE_COPY_MOVE(OptionsPanel)

    // Makes the controls of the tabs not made yet; nothing once all are.
    void completeSheets();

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
        const SheetLayout *layout;
        bool made = false;
    };

    // Where each column of boxes must start so that no caption beside one
    // is covered, and the boxes of each column.
    struct Columns;

    void addSheet(const SheetLayout &layout);
    void makeSheet(Sheet &sheet);
    void wireSheet(const Sheet &sheet, qsizetype firstField);
    bool groupOn(FilterGroup group) const;
    void addHeading(QWidget *page, const Spot &spot, QString &under, int &underX);
    void addBrowse(QWidget *page, const Spot &spot, const QString &sheet);
    void addField(QWidget *page, const Spot &spot, const QString &sheet, const QString &under,
                  int underX, Columns &columns);
    void linkNeededChecks(const QWidget *page);
    void updateGroup(FilterGroup group);
    // Shows a fade's fields for the unit chosen, and hides the others.
    void showUnit(FilterGroup group);
    QCheckBox *groupSwitchBox(FilterGroup group) const;
    QWidget *controlOf(FieldMember member) const;
    void markTabs();
    void watchControls(const QWidget *page);

    struct PanelField
    {
        const FilterField *field;
        FieldControl made;
    };

    QTabWidget *m_pages;
    QList<Sheet> m_sheets;
    // The values last set, which the controls not made yet stand for.
    FilterOptions m_values;
    // In the order they were made.
    QList<PanelField> m_fields;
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
