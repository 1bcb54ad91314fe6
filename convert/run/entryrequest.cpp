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

bool chunkableRequest(const EncodeRequest &request, const RunSettings &settings,
                      const FilterOptions &filterOptions)
{
    const Profile profile = settings.profile;
    // Fades counted in frames count each chunk's own.
    const bool frameFades =
        (filterOptions.fadeInEnabled && filterOptions.fadeInUnit == FadeUnit::Frames) ||
        (filterOptions.fadeOutEnabled && filterOptions.fadeOutUnit == FadeUnit::Frames);
    // A picture subtitle is a stream of its own, which a chunk's seek would
    // cut: one shown across a cut would be lost. A range and a target size
    // are the whole file's.
    const bool pictureBurn = planStreams(request, QString()).burnNeedsComplexGraph;
    return settings.chunks != kChunksOff && request.input.hasVideo && !profile.isAudioOnly() &&
           !profile.isPlaylist() && profile != Profile::Gif && !chooseStreamCopy(request).video &&
           !frameFades && !pictureBurn && !request.range.isSet() &&
           settings.quality != Quality::TargetSize;
}
