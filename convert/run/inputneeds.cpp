/*
 * An entry needs input facts for any of these: copied streams, a target size, chunks, a quality
 * that depends on the picture size, or a fade-out counted in seconds.
 */
#include "convert/run/inputneeds.h"

#include "convert/command/qualityswitches.h"

bool needsInputFacts(const RunSettings &settings, const FilterOptions &filters,
                     std::optional<bool> haveLibopenh264)
{
    return settings.copyStreams || settings.quality == Quality::TargetSize ||
           settings.chunks != kChunksOff ||
           qualityNeedsInputSize(settings.quality, settings.profile, settings.openH264,
                                 haveLibopenh264, filters) ||
           (filters.fadeOutEnabled && filters.fadeOutUnit == FadeUnit::Seconds);
}
