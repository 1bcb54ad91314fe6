#pragma once

#include "convert/format/enumwords.h"

// How far an output is checked against its input before it counts as "OK".
// Quick reads only what the encoder already printed; Full also opens the
// output with ffprobe and decodes it whole.
enum class OutputCheck { Quick, Full, Off };

// "Quick", "Full", "Off": the menu's items and the settings' values;
// "quick", "full", "none" for ambrell-cli --check; in the menu's order.
template <> const QList<EnumWord<OutputCheck>> &EnumWords<OutputCheck>::rows();
template <> const char *EnumWords<OutputCheck>::context();
using OutputCheckWords = EnumWords<OutputCheck>;
