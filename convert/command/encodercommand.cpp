#include "convert/command/encodercommand.h"

#include "convert/command/h264choice.h"
#include "convert/command/qualityswitches.h"
#include "convert/command/streamcopy.h"
#include "convert/command/targetsize.h"

#include <QProcess>
#include "convert/command/streamplan.h"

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
// Microseconds: a part's bounds lie half a frame from a frame's time.
QString partTime(double seconds)
{
    return QString::number(std::max(0.0, seconds), 'f', 6);
}

// The filters see the part's frames at their whole-file times (a fade counted
// from the end, a time in a text), and the part starts at 0 for the join.
void shiftToWholeFileTime(QString &filterSwitch, QString &filterGraph, const EncodePart &part)
{
    const QString before = QStringLiteral("setpts=PTS+%1/TB").arg(partTime(part.seekFrom));
    const QString after = QStringLiteral("setpts=PTS-%1/TB").arg(partTime(part.start));
    if (filterSwitch.isEmpty())
        filterSwitch = QStringLiteral("-vf");
    filterGraph = before + u',' + (filterGraph.isEmpty() ? QString() : filterGraph + u',') + after;
}
} // namespace

namespace {
// The burning step after the other filters: a text subtitle through the
// subtitles filter, a picture subtitle laid over the picture.
void appendBurnStep(const StreamPlan &plan, QString &filterSwitch, QString &filterGraph)
{
    if (plan.burnStep.isEmpty())
        return;
    if (plan.burnNeedsComplexGraph) {
        filterGraph = (filterGraph.isEmpty() ? QStringLiteral("[0:v]")
                                             : filterGraph + QStringLiteral("[burnin];[burnin]")) +
                      plan.burnStep;
        filterSwitch = QStringLiteral("-filter_complex");
        return;
    }
    filterGraph += (filterGraph.isEmpty() ? QString() : QStringLiteral(",")) + plan.burnStep;
    if (filterSwitch.isEmpty())
        filterSwitch = QStringLiteral("-vf");
}
} // namespace

EncoderCommand buildEncoderCommand(const QString &encoderProgram, const EncodeRequest &request)
{
    EncoderCommand command;
    command.program = encoderProgram;
    QStringList &args = command.arguments;
    const bool audioOnly = request.profile.isAudioOnly();
    const StreamCopy copy = chooseStreamCopy(request);
    const StreamPlan plan =
        planStreams(request, copy.audio ? request.containerCodecs.audio : QString());
    // A subtitle's times count from the input's start: seeking the input
    // would show the one at its start.
    const bool seekInput =
        request.previewAt && !request.previewFromStart && plan.burnStep.isEmpty();
    args << QStringLiteral("-y");
    // Seeking the input is fast: the frames before are not decoded.
    if (seekInput)
        args << QStringLiteral("-ss") << seekArgument(*request.previewAt);
    // Before the input the seek is fast, and exact all the same: the encoder
    // decodes from the key frame before and drops what lies ahead of the start.
    if (!request.previewAt && !request.part && request.range.from() > 0)
        args << QStringLiteral("-ss") << rangeTimeArgument(request.range.from());
    const std::optional<EncodePart> &part = request.part;
    if (part) {
        if (part->seekFrom > 0)
            args << QStringLiteral("-ss") << partTime(part->seekFrom);
        if (part->length >= 0)
            args << QStringLiteral("-t") << partTime(part->length);
    }
    args << QStringLiteral("-i") << encoderPathArgument(request.inputPath);
    const bool soundPart = part && part->stream == EncodePart::Stream::Sound;
    QString filterSwitch, filterGraph;
    if (!audioOnly && !soundPart) {
        if (!request.filters.extraInput.isEmpty())
            args << QStringLiteral("-i") << encoderPathArgument(request.filters.extraInput);
        filterSwitch = request.filters.filterSwitch;
        filterGraph = request.filters.filterGraph;
    }
    if (!request.previewAt)
        args << plan.inputArguments;
    appendBurnStep(plan, filterSwitch, filterGraph);
    const QStringList video =
        copy.video
            ? copiedVideoArguments(request.input.videoCodec, request.profile.muxer())
            : videoEncoderArguments(request.profile, request.openH264, request.haveLibopenh264);
    // Also with the "Mpeg4" item: these containers then default to libx264,
    // which rejects odd sizes in 4:2:0 just the same. A copy keeps its size.
    if (request.profile.encodesIn420() && !copy.video && !soundPart) {
        filterGraph += (filterGraph.isEmpty() ? QString() : QStringLiteral(",")) +
                       encoderSizeSteps(request.profile);
        if (filterSwitch.isEmpty())
            filterSwitch = QStringLiteral("-vf");
    }
    if (part && !soundPart && part->seekFrom > 0)
        shiftToWholeFileTime(filterSwitch, filterGraph, *part);
    if (!filterSwitch.isEmpty())
        args << filterSwitch << filterGraph;
    if (request.previewAt) {
        EncodeRequest preview = request;
        preview.previewFromStart = !seekInput;
        appendPreviewOutput(args, preview);
        return command;
    }
    args << video;
    if (plan.planned.known)
        args << plan.mapArguments;
    else if (copy.audio)
        args << QStringLiteral("-c:a") << QStringLiteral("copy");
    if (profileTakesQuality(request.profile))
        args << requestQualityArguments(request);
    if (request.quality == Quality::TargetSize)
        args << targetArguments(request.target, !audioOnly, true);
    if (audioOnly)
        args << QStringLiteral("-vn");
    if (request.quality == Quality::TargetSize && request.target.pass == 1) {
        // The first pass writes nothing but its log.
        appendRangeLength(args, request);
        // Through the output's own muxer, so that both passes see the same
        // frames (a muxer may duplicate or drop some to keep its rate).
        args << QStringLiteral("-f") << request.profile.muxer()
             << encoderPathArgument(QProcess::nullDevice());
        return command;
    }
    if (part) {
        // Only the part's own stream, its encoder named since NUT's own
        // default is not the profile's; NUT keeps any codec and exact times.
        if (soundPart)
            args << QStringLiteral("-c:a") << audioEncoderFor(request.profile)
                 << QStringLiteral("-vn");
        else if (video.isEmpty())
            args << QStringLiteral("-c:v")
                 << videoEncoderFor(request.profile, request.openH264, request.haveLibopenh264)
                 << QStringLiteral("-an");
        else
            args << QStringLiteral("-an");
        args << QStringLiteral("-sn") << QStringLiteral("-dn") << QStringLiteral("-f")
             << QStringLiteral("nut") << encoderPathArgument(request.outputPath);
        return command;
    }
    appendSegmentArguments(args, request, copy);
    appendRangeLength(args, request);
    // Named, since the encoder writes to a hidden name without the extension.
    args << QStringLiteral("-f") << request.profile.muxer()
         << encoderPathArgument(request.outputPath);
    return command;
}
