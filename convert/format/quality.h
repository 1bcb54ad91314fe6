#pragma once

#include "convert/format/enumwords.h"

// How hard the video encoder squeezes: its own rate control, chosen per
// encoder. ProfileDefault adds no switch, so the command stays as it was.
enum class Quality { ProfileDefault, High, Balanced, Small };

// "default", "high", "balanced", "small": the command line's and the
// settings file's word for a level; in the order the window lists them.
template <> const QList<EnumWord<Quality>> &EnumWords<Quality>::rows();
template <> const char *EnumWords<Quality>::context();
using QualityWords = EnumWords<Quality>;
