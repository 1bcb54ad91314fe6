#pragma once

#include "convert/filters/filterfields.h"

// Sets the fields of a filter option from its value, and switches the
// filter on where the option is the filter's own; false when the value is
// not one of the option's.
bool applyFilterFlag(const FilterFlag *flag, QString value, FilterOptions &options);

// The value the help and the parser name for the option: "W:H:L:T", or the
// rotation choices joined by '|'.
QString filterValueName(const FilterFlag *flag);
