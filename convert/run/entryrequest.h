#pragma once

#include "convert/command/encoderequest.h"
#include "convert/filters/filterfields.h"
#include "convert/run/runsettings.h"

#include <functional>
#include <optional>

// What an entry's command is built from besides its settings: the input's
// facts, its range, the filters, and what the encoder was asked.
struct EntryRequestSource
{
    QString input;
    std::optional<InputFacts> facts; // once read
    ClipRange range;
    std::optional<FilterOptions> filterOptions; // the filters as options, when known
    std::function<FilterChain()> filterSource;  // otherwise the chain itself, if any
    bool haveLibopenh264 = false;
    ContainerCodecs containerCodecs;
};

// The entry's whole-file encode, its output still to be named. The same for a
// local run and for a plan's tasks, so a chunk encoded on another host is
// encoded as a local run would.
EncodeRequest entryRequest(const EntryRequestSource &source, const RunSettings &settings);

// Whether the picture of an input of `facts` may be encoded in chunks and
// joined again: not for a sound-only or segmented output, a copied picture,
// fades counted in frames, a burned picture subtitle, a range or a target
// size, which need the whole file at once.
bool chunkableRequest(const EncodeRequest &request, const RunSettings &settings,
                      const FilterOptions &filterOptions);
