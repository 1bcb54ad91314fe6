#pragma once

#include "convert/filters/filterchain.h"

#include <QString>

// A command-line option that sets one or more fields, in table order, from
// one value split at ':'.
struct FilterFlag
{
    const char *name;      // "--resize"
    const char *valueName; // "W:H"; empty: made from the rotation choices
    // The help line; %1, %2 … stand for the defaults of the option's fields.
    const char *help;
    // A form of the value beyond one part per field: sets what it reads and
    // leaves in `value` the rest for the fields, in order (Rest), or reads it
    // all (Done), or finds it wrong (Bad).
    enum Reading { Bad, Rest, Done };
    Reading (*special)(QString &value, FilterOptions &options) = nullptr;
};
