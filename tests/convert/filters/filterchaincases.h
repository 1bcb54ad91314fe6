#pragma once

#include "convert/filters/filterchain.h"

#include <QMetaType>

Q_DECLARE_METATYPE(FilterOptions)

// Only the overlay image of the table exists.
bool caseImageExists(const QString &path);
// Columns: options (FilterOptions), filterArg, extraInputArg.
void addBuilderRows();
