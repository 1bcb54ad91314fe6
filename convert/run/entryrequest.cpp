#include "convert/run/entryrequest.h"

#include "convert/command/qualityswitches.h"
#include "convert/command/streamcopy.h"
#include "convert/command/streamplan.h"
#include "platform/programpaths.h"

EncodeRequest entryRequest(const EntryRequestSource &source, const RunSettings &settings)
{
    EncodeRequest request;
    request.inputPath = source.input;
    if (source.facts)
        request.input = *source.facts;
    request.range = source.range;
    // Fades count from the range's ends, as they would in a file holding the range only.
    if (source.range.isSet() && request.input.known)
        request.input.duration = source.range.length(request.input.duration);
    request.profile = settings.profile;
    request.openH264 = settings.openH264;
    request.haveLibopenh264 = source.haveLibopenh264;
    request.copyStreams = settings.copyStreams;
    if (settings.copyStreams)
        request.containerCodecs = source.containerCodecs;
    request.quality = settings.quality;
    request.audioRule = settings.audioRule;
    request.subtitleRule = settings.subtitleRule;
    if (request.input.known)
        request.externalSubtitles = externalSubtitlesBeside(source.input);
    const FilterOptions filterOptions = source.filterOptions.value_or(FilterOptions{});
    if (source.filterOptions)
        request.filters = buildFilterChain(filterOptions, &Platform::fileExists, request.input);
    else if (source.filterSource)
        request.filters = source.filterSource();
    request.resizedPicture = qualityPictureSize(filterOptions, InputFacts{});
    return request;
}

namespace {
// The join takes one picture and one sound track; an output planned to hold
// more (several tracks, subtitles, fonts, a burned subtitle) stays whole
// rather than lose them.
bool joinKeepsPlan(const EncodeRequest &request)
{
    const StreamPlan plan = planStreams(request, QString());
    return plan.burnStep.isEmpty() &&
           (!plan.planned.known || (plan.planned.audio <= 1 && plan.planned.subtitles == 0 &&
                                    plan.planned.attachments == 0));
}
} // namespace

bool chunkableRequest(const EncodeRequest &request, const RunSettings &settings,
                      const FilterOptions &filterOptions)
{
    const Profile profile = settings.profile;
    // Fades counted in frames count each chunk's own.
    const bool frameFades =
        (filterOptions.fadeInEnabled && filterOptions.fadeInUnit == FadeUnit::Frames) ||
        (filterOptions.fadeOutEnabled && filterOptions.fadeOutUnit == FadeUnit::Frames);
    return settings.chunks != kChunksOff && request.input.hasVideo && !profile.isAudioOnly() &&
           !profile.isPlaylist() && profile != Profile::Gif && !chooseStreamCopy(request).video &&
           !frameFades && joinKeepsPlan(request);
}
