#pragma once

#include "convert/command/targetsize.h"
#include "convert/command/externalsubtitles.h"
#include "convert/filters/filterchain.h"
#include "convert/format/cliprange.h"
#include "convert/format/containercodecs.h"
#include "convert/format/inputfacts.h"
#include "convert/format/profile.h"
#include "convert/format/quality.h"
#include "convert/format/trackrules.h"

#include <QSize>
#include <QString>

#include <optional>

// One part of an input encoded apart and joined later: the picture between
// two times, or the whole sound.
struct EncodePart
{
    enum class Stream { Picture, Sound };
    Stream stream = Stream::Picture;
    double seekFrom = 0; // seconds; 0: read from the start
    double length = -1;  // seconds read from seekFrom; negative: to the end
    // The whole-file time of the part's first frame: the filters see whole-file
    // times, and the part's own start at 0.
    double start = 0;
};

// Everything that makes one entry's encoder command.
struct EncodeRequest
{
    QString inputPath;
    QString outputPath;
    QString segmentPattern; // M3U8: where the segments go (see segmentPatternFor)
    Profile profile;
    bool openH264 = true;         // the "OpenH264" encoder item
    bool haveLibopenh264 = false; // the installed encoder lists libopenh264
    FilterChain filters;
    InputFacts input; // read only when needsInputFacts() asked for it
    bool copyStreams = false;
    ContainerCodecs containerCodecs; // asked of the encoder when copyStreams is on
    Quality quality = Quality::ProfileDefault;
    // The part of the input converted; the preview ignores it.
    ClipRange range;
    // With Quality::TargetSize: the rates and the pass this command makes.
    TargetPass target;
    // Which sound tracks and subtitles go into the output; they apply when
    // the input's facts are known, otherwise the encoder picks one of each.
    AudioRule audioRule;
    SubtitleRule subtitleRule;
    QList<ExternalSubtitle> externalSubtitles; // files beside the input
    // Set: instead of converting, the command writes the one frame shown at
    // this many seconds, through the same input and filters, as a PNG to
    // outputPath (the preview).
    std::optional<double> previewAt = {};
    // The filters count frames or time from the input's start (fades): the
    // preview then decodes from the start rather than seeking, slower but the
    // frame the conversion makes.
    bool previewFromStart = false;
    // Resize's size when on, for a bit rate from the picture's size; when
    // empty the input's facts tell it, if they were read.
    QSize resizedPicture;
    // Set: the command encodes only this part, to a NUT file at outputPath.
    std::optional<EncodePart> part = {};
};
