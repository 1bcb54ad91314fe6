#pragma once

#include "convert/filters/filterflag.h"

// The command line's forms of a filter value beyond one part per field
// (FilterFlag::special).

// The longest fade in seconds: 99:59:59.
constexpr double kMaxFadeSeconds = 359999;

// "W:H:fit" keeps the shape and pads, "W:H:fit-nopad" keeps it alone.
FilterFlag::Reading readResizeFit(QString &value, FilterOptions &o);
// A fade in seconds, "Es", "Ss:Es", then the colour if given; anything else
// is left for the frame fields.
FilterFlag::Reading readFadeIn(QString &value, FilterOptions &o);
// "As" over the last A seconds, "As:Bs" from A to B seconds before the end.
FilterFlag::Reading readFadeOut(QString &value, FilterOptions &o);
