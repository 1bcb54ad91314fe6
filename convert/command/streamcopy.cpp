/*
 * Decides, stream by stream, whether an entry's video and audio are copied as they are or encoded,
 * and words that decision for the log. chooseStreamCopy first looks for a reason shared by both
 * streams: an unreadable input, unknown container codecs or a chosen quality. Only when there is
 * none does it ask videoObstacle or audioObstacle, each of which returns the first reason it finds
 * as translated text. An empty reason means the stream is copied. note turns each outcome into a
 * phrase that streamCopyLine joins into one line, and copiedVideoArguments gives the switches a
 * copied video stream needs.
 */
#include "convert/command/streamcopy.h"

#include "convert/command/encodercommand.h"
#include "convert/command/h264choice.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The codec the command makes of the video: the "OpenH264" item's H.264
// where the container takes it, otherwise the container's own.
QString targetVideoCodec(const EncodeRequest &r)
{
    // Any choice other than None means the command writes H.264, whatever the profile's own codec;
    // with no own codec the encoder's reported codec for the container is the target.
    if (chooseH264Encoder(r.profile, r.openH264, r.haveLibopenh264) != H264Encoder::None)
        return QStringLiteral("h264");
    if (const QString own = r.profile.ownVideoCodec(); !own.isEmpty())
        return own;
    return r.containerCodecs.video;
}

// Why the video cannot be copied; empty when it can.
QString videoObstacle(const EncodeRequest &r)
{
    // The checks run in this order and the first failure is the reason given, so a filtered input
    // is reported as filtered even when its codec also differs.
    if (!r.filters.filterGraph.isEmpty() || !r.filters.extraInput.isEmpty())
        return QCoreApplication::translate("StreamCopy", "a filter applies");
    // A Burn rule with no subtitle stream in the input and no file beside it burns nothing, so it
    // does not stop the copy.
    if (r.subtitleRule.mode == SubtitleRule::Mode::Burn &&
        (!r.externalSubtitles.isEmpty() ||
         std::any_of(r.input.streams.begin(), r.input.streams.end(),
                     [](const StreamFacts &s) { return s.kind == StreamFacts::Kind::Subtitle; })))
        return QCoreApplication::translate("StreamCopy", "a subtitle is burned in");
    const QString target = targetVideoCodec(r);
    // Neither the profile nor the encoder's report names a codec, so there is nothing to compare
    // the input's with.
    if (target.isEmpty())
        return QCoreApplication::translate("StreamCopy",
                                           "the encoder did not name the container's codec");
    const InputFacts &in = r.input;
    // Names are compared exactly, e.g. input "hevc" against target "h264" gives the reason "hevc,
    // not h264".
    if (in.videoCodec != target)
        return QCoreApplication::translate("StreamCopy", "%1, not %2").arg(in.videoCodec, target);
    // H.264 is copied only in the pixel formats and profiles accepted below. Other codecs are
    // checked for 4:2:0 only when the profile encodes in 4:2:0.
    if (target == QLatin1String("h264")) {
        if (!isCopiedH264PixelFormat(in.pixelFormat))
            return QCoreApplication::translate("StreamCopy", "%1 is not 8-bit 4:2:0")
                .arg(in.pixelFormat);
        if (!isCopiedH264Profile(in.videoProfile))
            return QCoreApplication::translate("StreamCopy", "H.264 profile %1")
                .arg(in.videoProfile);
    } else if (r.profile.encodesIn420() && !isCopiedModernPixelFormat(in.pixelFormat)) {
        return QCoreApplication::translate("StreamCopy", "%1 is not 4:2:0").arg(in.pixelFormat);
    }
    // Passes when the input's container keeps a time for every frame, or when one of its names is
    // the output muxer itself.
    if (!keepsFrameTimes(in.container, r.profile.muxer()))
        return QCoreApplication::translate("StreamCopy",
                                           "the %1 container keeps no time for every frame")
            .arg(in.container);
    // A copy can only begin on a key frame: anything else would start on
    // pictures that cannot be decoded, or before the range.
    if (r.range.from() > 0 && r.input.startsOnKeyFrame != true)
        return QCoreApplication::translate("StreamCopy", "the range does not start on a key frame");
    // An encode turns the picture upright; a copy keeps the turn as a flag,
    // which only MP4 and MOV can hold.
    const QString muxer = r.profile.muxer();
    // A turn of 360 or -360 counts as none. For example, 90 into Matroska is refused, while 90
    // into MP4 or MOV is kept as a flag.
    if (in.rotation % 360 != 0 && muxer != QLatin1String("mp4") && muxer != QLatin1String("mov"))
        return QCoreApplication::translate("StreamCopy", "%1 cannot keep the picture's rotation")
            .arg(r.profile.name());
    return {};
}

QString audioObstacle(const EncodeRequest &r)
{
    // Sound is only compared by codec name with the one the encoder reported for the container.
    // Layout and rate are not checked.
    if (r.input.audioCodec != r.containerCodecs.audio)
        return QCoreApplication::translate("StreamCopy", "%1, not %2")
            .arg(r.input.audioCodec, r.containerCodecs.audio);
    return {};
}

// kind arrives untranslated, marked by the callers with QT_TRANSLATE_NOOP, and is translated here
// in the same context, so "video" and "audio" reach the log in the user's language.
QString note(const char *kind, bool copied, const QString &codec, const QString &obstacle)
{
    if (copied)
        return QCoreApplication::translate("StreamCopy", kind) + u' ' +
               QCoreApplication::translate("StreamCopy", "copied (%1)").arg(codec);
    return QCoreApplication::translate("StreamCopy", kind) + u' ' +
           QCoreApplication::translate("StreamCopy", "encoded: %1").arg(obstacle);
}

} // namespace

bool isCopiedH264Profile(const QString &profile)
{
    static const QStringList accepted = {QStringLiteral("Constrained Baseline"),
                                         QStringLiteral("Baseline"), QStringLiteral("Main"),
                                         QStringLiteral("High")};
    // Names are matched whole and case-sensitively as ffprobe writes them, so "High 10" or "High
    // 4:2:2" is not accepted.
    return accepted.contains(profile);
}

bool isCopiedH264PixelFormat(const QString &pixelFormat)
{
    return pixelFormat == QLatin1String("yuv420p") || pixelFormat == QLatin1String("yuvj420p");
}

bool isCopiedModernPixelFormat(const QString &pixelFormat)
{
    // Adds only 10-bit 4:2:0 little-endian to the H.264 set. 4:2:2 and 4:4:4 are refused at any
    // depth.
    return isCopiedH264PixelFormat(pixelFormat) || pixelFormat == QLatin1String("yuv420p10le");
}

bool keepsFrameTimes(const QString &container, const QString &muxer)
{
    // format_name may hold several names, e.g. "matroska,webm", so each is tried. An AVI input
    // passes only when the output muxer is also "avi".
    const QStringList names = container.split(u',');
    if (names.contains(muxer))
        return true;
    for (const char *kept : {"mp4", "matroska", "mpegts", "flv"})
        if (names.contains(QLatin1String(kept)))
            return true;
    return false;
}

StreamCopy chooseStreamCopy(const EncodeRequest &r)
{
    StreamCopy copy;
    // With the setting off, every flag stays false and both notes stay empty, so streamCopyLine
    // returns an empty string.
    if (!r.copyStreams)
        return copy;
    copy.asked = true;
    const bool videoOut = !r.profile.isAudioOnly();
    // Unknown container codecs still count as a sound output, so its note can tell why nothing is
    // copied. A known but empty audio codec means the output holds no sound.
    const bool audioOut = !r.containerCodecs.known || !r.containerCodecs.audio.isEmpty();
    // Each reason leaves the streams as today's command makes them.
    QString common;
    // Only the first shared reason is kept, and it stands in for the stream's own checks for both
    // video and audio.
    if (!r.input.known)
        common = QCoreApplication::translate("StreamCopy", "the input could not be read");
    else if (!r.containerCodecs.known)
        common = QCoreApplication::translate("StreamCopy",
                                             "the encoder did not name the container's codecs");
    else if (r.quality != Quality::ProfileDefault)
        // A copy keeps the input's own rate, whatever the choice asks for.
        common = QCoreApplication::translate("StreamCopy", "a quality is chosen");
    // An input that could not be read is taken to have the stream, so the note still says why it
    // is encoded.
    if (videoOut && (!r.input.known || r.input.hasVideo)) {
        const QString obstacle = common.isEmpty() ? videoObstacle(r) : common;
        copy.video = obstacle.isEmpty();
        copy.videoNote = note(QT_TRANSLATE_NOOP("StreamCopy", "video"), copy.video,
                              r.input.videoCodec, obstacle);
    }
    // Both conditions are needed: the output must hold sound, and the input must have it or be
    // unknown.
    if (audioOut && (!r.input.known || r.input.hasAudio)) {
        const QString obstacle = common.isEmpty() ? audioObstacle(r) : common;
        copy.audio = obstacle.isEmpty();
        copy.audioNote = note(QT_TRANSLATE_NOOP("StreamCopy", "audio"), copy.audio,
                              r.input.audioCodec, obstacle);
    }
    return copy;
}

QString streamCopyLine(const StreamCopy &copy)
{
    if (!copy.asked)
        return {};
    QStringList notes;
    for (const QString &n : {copy.videoNote, copy.audioNote})
        if (!n.isEmpty())
            notes << n;
    // Neither stream gets a note, e.g. a sound-only profile with a silent input, yet the line
    // still shows the setting was on.
    if (notes.isEmpty())
        notes << QCoreApplication::translate("StreamCopy", "none to copy");
    return QCoreApplication::translate("StreamCopy", "Streams: %1")
               .arg(notes.join(QStringLiteral("; "))) +
           u'\n';
}

QStringList copiedVideoArguments(const QString &codec, const QString &muxer)
{
    QStringList args = {QStringLiteral("-c:v"), QStringLiteral("copy")};
    // For AVI, MPEG and ASF a copied H.264 stream is passed through h264_mp4toannexb. Other codecs
    // and muxers get no bitstream filter here.
    static const QStringList startCodes = {QStringLiteral("avi"), QStringLiteral("mpeg"),
                                           QStringLiteral("asf")};
    // It passes a stream that has start codes already through unchanged.
    if (codec == QLatin1String("h264") && startCodes.contains(muxer))
        args << QStringLiteral("-bsf:v") << QStringLiteral("h264_mp4toannexb");
    // The H.265 tag switches follow any bitstream filter and are appended for every codec and
    // muxer.
    return args << hevcTagArguments(codec, muxer);
}
