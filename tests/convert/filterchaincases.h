#pragma once

#include "convert/filterchain.h"

#include <QMetaType>

Q_DECLARE_METATYPE(TFilterOptions)

// Only the overlay image of the table exists.
bool caseImageExists(const QString &path);
// Columns: options (TFilterOptions), filterArg, extraInputArg.
void addBuilderRows();
