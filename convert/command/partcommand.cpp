#include "convert/command/partcommand.h"

#include "convert/command/qualityswitches.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

void FilterGraph::append(const QString &step)
{
    graph += (graph.isEmpty() ? QString() : QStringLiteral(",")) + step;
    if (filterSwitch.isEmpty())
        filterSwitch = QStringLiteral("-vf");
}

bool isSoundPart(const EncodeRequest &request)
{
    return request.part && request.part->stream == EncodePart::Stream::Sound;
}

namespace {
// Microseconds: a part's bounds lie half a frame from a frame's time.
QString partTime(double seconds)
{
    return QString::number(std::max(0.0, seconds), 'f', 6);
}
} // namespace

QStringList partSeekArguments(const EncodePart &part)
{
    QStringList args;
    if (part.seekFrom > 0)
        args << QStringLiteral("-ss") << partTime(part.seekFrom);
    if (part.length >= 0)
        args << QStringLiteral("-t") << partTime(part.length);
    return args;
}

void shiftToWholeFileTime(FilterGraph &graph, const EncodePart &part)
{
    const QString before = QStringLiteral("setpts=PTS+%1/TB").arg(partTime(part.seekFrom));
    const QString after = QStringLiteral("setpts=PTS-%1/TB").arg(partTime(part.start));
    if (graph.filterSwitch.isEmpty())
        graph.filterSwitch = QStringLiteral("-vf");
    graph.graph = before + u',' + (graph.graph.isEmpty() ? QString() : graph.graph + u',') + after;
}

namespace {
// NUT keeps what a part's codec needs, except for wmav2: its block size is
// lost, and a join cannot read the track back. Its part goes in ASF, its own
// container; the join reads a part by its contents, whatever its name.
QString partFormat(const EncodeRequest &request)
{
    return isSoundPart(request) && audioEncoderFor(request.profile) == QLatin1String("wmav2")
               ? QStringLiteral("asf")
               : QStringLiteral("nut");
}
} // namespace

void appendPartOutput(QStringList &args, const EncodeRequest &request, const StreamPlan &plan,
                      const PartSwitches &switches)
{
    // The encoders are named, since NUT's own defaults are not the profile's;
    // a track the plan copies says so after them.
    if (isSoundPart(request)) {
        args << QStringLiteral("-c:a")
             << (switches.copiedAudio && !plan.planned.known ? QStringLiteral("copy")
                                                             : audioEncoderFor(request.profile))
             << plan.audioMap << switches.quality << QStringLiteral("-vn");
    } else {
        args << switches.video;
        if (switches.video.isEmpty())
            args << QStringLiteral("-c:v")
                 << videoEncoderFor(request.profile, request.openH264, request.haveLibopenh264);
        args << plan.videoMap << switches.quality << QStringLiteral("-an");
    }
    args << QStringLiteral("-sn") << QStringLiteral("-dn") << QStringLiteral("-f")
         << partFormat(request) << encoderPathArgument(request.outputPath);
}

bool partsHaveSound(const EncodeRequest &request)
{
    const StreamPlan plan = planStreams(request, QString());
    return plan.planned.known ? plan.planned.audio > 0 : request.input.hasAudio;
}

namespace {
// The picture's disposition as a whole encode gives it: the input picture's,
// or none for a complex graph's output.
QString pictureDisposition(const EncodeRequest &request, const StreamPlan &plan)
{
    if (plan.videoMap.isEmpty())
        return QStringLiteral("0");
    for (const StreamFacts &stream : request.input.streams) {
        if (stream.kind != StreamFacts::Kind::Video || stream.attachedPicture)
            continue;
        QStringList flags;
        if (stream.isDefault)
            flags << QStringLiteral("default");
        if (stream.forced)
            flags << QStringLiteral("forced");
        return flags.isEmpty() ? QStringLiteral("0") : flags.join(u'+');
    }
    return QStringLiteral("0");
}
} // namespace

EncoderCommand buildJoinCommand(const QString &encoderProgram, const EncodeRequest &request,
                                const QString &listPath, const QString &soundPath)
{
    const bool sound = !soundPath.isEmpty();
    const int input = sound ? 2 : 1;
    const StreamPlan plan = planStreams(request, QString(), StreamInputs{input, input + 1});
    EncoderCommand command{encoderProgram, {}};
    QStringList &args = command.arguments;
    args << QStringLiteral("-y") << QStringLiteral("-f") << QStringLiteral("concat")
         << QStringLiteral("-safe") << QStringLiteral("0") << QStringLiteral("-i")
         << encoderPathArgument(listPath);
    if (sound)
        args << QStringLiteral("-i") << encoderPathArgument(soundPath);
    args << QStringLiteral("-i") << encoderPathArgument(request.inputPath) << plan.inputArguments;
    args << QStringLiteral("-map") << QStringLiteral("0:v");
    if (sound)
        args << QStringLiteral("-map") << QStringLiteral("1:a");
    // Before the subtitles' own codecs, which it would otherwise override.
    args << QStringLiteral("-c") << QStringLiteral("copy");
    const QString whole = QString::number(input);
    if (plan.planned.known) {
        args << plan.otherMap;
        // The concat demuxer drops the picture's disposition.
        args << QStringLiteral("-disposition:v:0") << pictureDisposition(request, plan)
             << plan.inferredDefaults;
    } else {
        // The input's own tags and chapters, as a whole encode keeps them.
        args << QStringLiteral("-map_metadata") << whole << QStringLiteral("-map_chapters")
             << whole;
    }
    // AVI counts a picture's time in frames: at the parts' finer clock every
    // other frame would be an empty one.
    if (request.profile.muxer() == QLatin1String("avi") && request.input.frameRate > 0)
        args << QStringLiteral("-r") << QString::number(request.input.frameRate, 'g', 12);
    args << containerTimingArguments(request.profile, false) << QStringLiteral("-f")
         << request.profile.muxer() << encoderPathArgument(request.outputPath);
    return command;
}

QString partKey(const EncodeRequest &part)
{
    // The input as it is now and the whole command but its output: a part
    // made of another input, or with other settings, is never taken.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QFileInfo input(part.inputPath);
    hash.addData(input.absoluteFilePath().toUtf8());
    hash.addData(QByteArray::number(input.size()));
    hash.addData(QByteArray::number(input.lastModified().toMSecsSinceEpoch()));
    EncodeRequest keyed = part;
    keyed.outputPath.clear();
    for (const QString &argument : buildEncoderCommand(QString(), keyed).arguments)
        hash.addData(QByteArray(argument.toUtf8() + '\0'));
    const QString kind = isSoundPart(part) ? QStringLiteral("sound") : QStringLiteral("picture");
    return kind + u'-' + QString::fromLatin1(hash.result().toHex().left(20));
}
