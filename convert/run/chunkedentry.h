#pragma once

#include "convert/command/encoderequest.h"
#include "convert/filters/filterfields.h"
#include "convert/format/cliprange.h"
#include "convert/format/inputfacts.h"
#include "convert/run/runsettings.h"

// Whether an entry's input is encoded in chunks: asked for, a picture to
// cut, one output file, and nothing that needs the whole file at once (a
// copied picture, fades counted in frames, a burned picture subtitle, a
// range, a target size). `facts` is null until the input was read.
bool chunkableEntry(const RunSettings &settings, const InputFacts *facts, bool partialOutput,
                    const ClipRange &range, const EncodeRequest &request,
                    const FilterOptions &filterOptions);
