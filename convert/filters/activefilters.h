#pragma once

#include "convert/filters/filterchain.h"
#include "convert/filters/filterfields.h"

#include <QList>
#include <QString>

// An options tab as the line of active filters names it: its caption and
// the filters it holds.
struct FilterSheet
{
    QString caption;
    QList<FilterGroup> groups;
};

// The line that says which filters a conversion applies, so that a filter
// left on from an earlier batch is no surprise: "Filters: Resize 640×360,
// Add Text "Norvelt"", the tabs' captions in the tabs' order, or
// "Filters: none".
QString activeFiltersText(const FilterOptions &options, const QList<FilterSheet> &sheets);
