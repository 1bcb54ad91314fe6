#pragma once

#include "convert/filters/filterfields.h"

#include <QList>

// Where a thing sits on its sheet of the options panel. The sheets place
// their controls by hand, in the order they are made, which is also the
// order of the focus chain.
struct Spot
{
    enum Kind { Field, Heading, Browse } kind;
    FieldMember member; // a field's
    const char *name;   // a heading's or a button's objectName
    FilterGroup group;
    int labelX = 0, labelY = 0; // a field's caption; a heading's place
    int x = 0, y = 0, width = 100;
    const char *heading = nullptr; // a heading's text
};

// One tab of the options panel: its page's objectName, its caption and what
// stands on it.
struct SheetLayout
{
    const char *name;
    const char *caption; // translated in "OptionsPanel"
    QList<Spot> spots;

    // The filters of the sheet, in the order of their spots.
    QList<FilterGroup> groups() const;
};

// In the order of the tabs.
const QList<SheetLayout> &sheetLayouts();
