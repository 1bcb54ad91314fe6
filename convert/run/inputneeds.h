#pragma once

#include "convert/filters/filterchain.h"
#include "convert/run/runsettings.h"

#include <optional>

// Whether an entry's command depends on what its input holds, so that the
// input is read with ffprobe first. `haveLibopenh264`: whether the encoder
// lists libopenh264, when that is known.
bool needsInputFacts(const RunSettings &settings, const FilterOptions &filters,
                     std::optional<bool> haveLibopenh264 = std::nullopt);
