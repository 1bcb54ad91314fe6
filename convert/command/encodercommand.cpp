#include "convert/command/encodercommand.h"

#include "convert/command/h264choice.h"
#include "convert/command/qualityswitches.h"
#include "convert/command/streamcopy.h"
#include "convert/command/targetsize.h"

#include "convert/command/partcommand.h"
#include "convert/command/streamplan.h"

#include <QProcess>

#include <algorithm>

QString shellQuote(const QString &argument)
{
    if (argument.isEmpty())
        return QStringLiteral("''");
    bool plain = true;
    for (const QChar c : argument) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
              QStringView(u"_-./:=,+@%").contains(c))) {
            plain = false;
            break;
        }
    }
    if (plain)
        return argument;
    QString quoted(QLatin1Char('\''));
    for (const QChar c : argument) {
        if (c == u'\'')
            quoted += QStringLiteral("'\\''");
        else
            quoted += c;
    }
    return quoted + u'\'';
}

QString EncoderCommand::text() const
{
    QString line = shellQuote(program);
    for (const QString &argument : arguments)
        line += u' ' + shellQuote(argument);
    return line;
}

QString encoderPathArgument(const QString &path)
{
    return QStringLiteral("file:") + path;
}

QStringList videoEncoderArguments(Profile profile, bool openH264, bool haveLibopenh264)
{
    switch (chooseH264Encoder(profile, openH264, haveLibopenh264)) {
    case H264Encoder::LibOpenH264:
        return {QStringLiteral("-vcodec"), QStringLiteral("libopenh264")};
    case H264Encoder::LibX264:
        // AVI keeps no presentation times, so no frame may come out of order:
        // B-frames would show every picture two frames late.
        if (profile.muxer() == QLatin1String("avi"))
            return {QStringLiteral("-vcodec"),  QStringLiteral("libx264"),
                    QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                    QStringLiteral("-bf"),      QStringLiteral("0")};
        return {QStringLiteral("-vcodec"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"),
                QStringLiteral("yuv420p")};
    case H264Encoder::None:
        break;
    }
    const QString codec = profile.ownVideoCodec();
    if (codec.isEmpty())
        return {};
    QStringList args = {QStringLiteral("-vcodec"), profile.ownVideoEncoder(),
                        QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")};
    return args << hevcTagArguments(codec, profile.muxer());
}

QStringList hevcTagArguments(const QString &codec, const QString &muxer)
{
    // The muxers' own tag, hev1, is one that Apple's players refuse.
    if (codec == QLatin1String("hevc") &&
        (muxer == QLatin1String("mp4") || muxer == QLatin1String("mov")))
        return {QStringLiteral("-tag:v"), QStringLiteral("hvc1")};
    return {};
}

QString evenSizeStep()
{
    return QStringLiteral("crop=trunc(iw/2)*2:trunc(ih/2)*2:0:0");
}

QString encoderSizeSteps(Profile profile)
{
    // SVT-AV1 refuses a side under 64 pixels and libx265 3.5 crashes on
    // such a picture: it is kept whole, with black beyond it.
    if (!profile.ownVideoCodec().isEmpty())
        return evenSizeStep() + QStringLiteral(",pad=w='max(iw,64)':h='max(ih,64)'");
    return evenSizeStep();
}

QString seekArgument(double seconds)
{
    QString text = QString::number(std::max(0.0, seconds), 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString rangeTimeArgument(double seconds)
{
    // Microseconds, the encoder's own precision: a range's end set on a
    // frame stays on it.
    QString text = QString::number(std::max(0.0, seconds), 'f', 6);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

namespace {

// The preview's output: one frame, no sound, as PNG. "update" takes the name
// literally, so a "%d" in a folder's name is never read as a pattern.
void appendPreviewOutput(QStringList &args, const EncodeRequest &request)
{
    if (request.previewFromStart)
        args << QStringLiteral("-ss") << seekArgument(*request.previewAt);
    args << QStringLiteral("-an") << QStringLiteral("-frames:v") << QStringLiteral("1")
         << QStringLiteral("-update") << QStringLiteral("1") << QStringLiteral("-f")
         << QStringLiteral("image2") << QStringLiteral("-vcodec") << QStringLiteral("png")
         << encoderPathArgument(request.outputPath);
}

} // namespace

namespace {
// The output stops at the range's end: its length from its start, which the
// seek before the input made the output's zero.
void appendRangeLength(QStringList &args, const EncodeRequest &request)
{
    if (request.range.end)
        args << QStringLiteral("-t")
             << rangeTimeArgument(std::max(0.0, *request.range.end - request.range.from()));
}

QStringList requestQualityArguments(const EncodeRequest &request)
{
    const QSize picture = request.resizedPicture.isEmpty()
                              ? qualityPictureSize(FilterOptions{}, request.input)
                              : request.resizedPicture;
    return qualityArguments(
        request.quality,
        videoEncoderFor(request.profile, request.openH264, request.haveLibopenh264),
        audioEncoderFor(request.profile), picture);
}

void appendSegmentArguments(QStringList &args, const EncodeRequest &request, const StreamCopy &copy)
{
    if (request.segmentPattern.isEmpty())
        return;
    if (!copy.video)
        // A key frame every 2 s, so segments are cut at their 2 s length. A
        // copied video keeps its own: a segment ends at the first key frame
        // after the muxer's 2 s.
        args << QStringLiteral("-force_key_frames") << QStringLiteral("expr:gte(t,n_forced*2)");
    // Every segment listed and the list ended, so the whole clip plays.
    args << QStringLiteral("-hls_playlist_type") << QStringLiteral("vod")
         << QStringLiteral("-hls_segment_filename") << encoderPathArgument(request.segmentPattern);
}

// The burning step after the other filters: a text subtitle through the
// subtitles filter, a picture subtitle laid over the picture.
void appendBurnStep(const StreamPlan &plan, FilterGraph &graph)
{
    if (plan.burnStep.isEmpty())
        return;
    if (plan.burnNeedsComplexGraph) {
        graph.graph = (graph.graph.isEmpty() ? QStringLiteral("[0:v]")
                                             : graph.graph + QStringLiteral("[burnin];[burnin]")) +
                      plan.burnStep;
        graph.filterSwitch = QStringLiteral("-filter_complex");
        return;
    }
    graph.append(plan.burnStep);
}

// The inputs, each with the seek before it: the range's, the preview's or
// the part's; the overlay picture and the subtitle files.
void appendInputs(QStringList &args, const EncodeRequest &request, const StreamPlan &plan,
                  bool seekInput)
{
    args << QStringLiteral("-y");
    // Seeking the input is fast: the frames before are not decoded.
    if (seekInput)
        args << QStringLiteral("-ss") << seekArgument(*request.previewAt);
    // Before the input the seek is fast, and exact all the same: the encoder
    // decodes from the key frame before and drops what lies ahead of the start.
    if (!request.previewAt && !request.part && request.range.from() > 0)
        args << QStringLiteral("-ss") << rangeTimeArgument(request.range.from());
    if (request.part)
        args << partSeekArguments(*request.part);
    args << QStringLiteral("-i") << encoderPathArgument(request.inputPath);
    if (!request.profile.isAudioOnly() && !isSoundPart(request) &&
        !request.filters.extraInput.isEmpty())
        args << QStringLiteral("-i") << encoderPathArgument(request.filters.extraInput);
    if (!request.previewAt)
        args << plan.inputArguments;
}

// The user's filters, the burned subtitle and the encoder's size steps, at
// the whole file's times in a part.
FilterGraph pictureFilters(const EncodeRequest &request, const StreamPlan &plan,
                           const StreamCopy &copy)
{
    FilterGraph graph;
    const bool soundPart = isSoundPart(request);
    if (!request.profile.isAudioOnly() && !soundPart) {
        graph.filterSwitch = request.filters.filterSwitch;
        graph.graph = request.filters.filterGraph;
    }
    appendBurnStep(plan, graph);
    // Also with the "Mpeg4" item: these containers then default to libx264,
    // which rejects odd sizes in 4:2:0 just the same. A copy keeps its size.
    if (request.profile.encodesIn420() && !copy.video && !soundPart)
        graph.append(encoderSizeSteps(request.profile));
    if (request.part && !soundPart && request.part->seekFrom > 0)
        shiftToWholeFileTime(graph, *request.part);
    return graph;
}

// The streams' switches and the rates: each stream the plan keeps, the
// level's quality, a target size's rates.
void appendStreamsAndRates(QStringList &args, const EncodeRequest &request, const StreamPlan &plan,
                           const StreamCopy &copy)
{
    if (plan.planned.known)
        args << plan.mapArguments;
    else if (copy.audio)
        args << QStringLiteral("-c:a") << QStringLiteral("copy");
    if (profileTakesQuality(request.profile))
        args << requestQualityArguments(request);
    if (request.quality == Quality::TargetSize)
        args << targetArguments(request.target, !request.profile.isAudioOnly(), true);
    if (request.profile.isAudioOnly())
        args << QStringLiteral("-vn");
}

// The first pass of a target size writes nothing but its log, through the
// output's own muxer so that both passes see the same frames (a muxer may
// duplicate or drop some to keep its rate).
void appendFirstPassOutput(QStringList &args, const EncodeRequest &request)
{
    appendRangeLength(args, request);
    args << QStringLiteral("-f") << request.profile.muxer()
         << encoderPathArgument(QProcess::nullDevice());
}

void appendOutput(QStringList &args, const EncodeRequest &request, const StreamCopy &copy)
{
    appendSegmentArguments(args, request, copy);
    appendRangeLength(args, request);
    args << containerTimingArguments(request.profile, copy.video);
    // Named, since the encoder writes to a hidden name without the extension.
    args << QStringLiteral("-f") << request.profile.muxer()
         << encoderPathArgument(request.outputPath);
}

} // namespace

QStringList containerTimingArguments(Profile profile, bool copiedVideo)
{
    // AVI keeps no presentation times: a frame's time is its place in the
    // file. The sound's lead-in (MP3's first packet starts before 0) would
    // shift every picture after the first one frame late, through an empty
    // frame; a copied video keeps the times it has.
    if (profile.muxer() == QLatin1String("avi") && !copiedVideo)
        return {QStringLiteral("-avoid_negative_ts"), QStringLiteral("disabled")};
    return {};
}

EncoderCommand buildEncoderCommand(const QString &encoderProgram, const EncodeRequest &request)
{
    EncoderCommand command;
    command.program = encoderProgram;
    QStringList &args = command.arguments;
    const StreamCopy copy = chooseStreamCopy(request);
    const StreamPlan plan =
        planStreams(request, copy.audio ? request.containerCodecs.audio : QString());
    // A subtitle's times count from the input's start: seeking the input
    // would show the one at its start.
    const bool seekInput =
        request.previewAt && !request.previewFromStart && plan.burnStep.isEmpty();
    appendInputs(args, request, plan, seekInput);
    const FilterGraph graph = pictureFilters(request, plan, copy);
    if (!graph.filterSwitch.isEmpty())
        args << graph.filterSwitch << graph.graph;
    if (request.previewAt) {
        EncodeRequest preview = request;
        preview.previewFromStart = !seekInput;
        appendPreviewOutput(args, preview);
        return command;
    }
    const QStringList video =
        copy.video
            ? copiedVideoArguments(request.input.videoCodec, request.profile.muxer())
            : videoEncoderArguments(request.profile, request.openH264, request.haveLibopenh264);
    if (request.part) {
        const QStringList quality =
            profileTakesQuality(request.profile) ? requestQualityArguments(request) : QStringList();
        appendPartOutput(args, request, plan, {video, quality, copy.audio});
        return command;
    }
    args << video;
    appendStreamsAndRates(args, request, plan, copy);
    if (request.quality == Quality::TargetSize && request.target.pass == 1)
        appendFirstPassOutput(args, request);
    else
        appendOutput(args, request, copy);
    return command;
}
