/*
 * Pulls the default video and audio codec names out of the encoder's help text for a muxer.
 */
#include "convert/format/containercodecs.h"

#include <QRegularExpression>

namespace {

QString defaultCodec(QStringView help, QLatin1String kind)
{
    // With the multiline option, ^ and $ match at each line; the name may contain hyphens and a
    // trailing period is allowed. When the line is missing the result is empty, for example a
    // container with no audio.
    const QRegularExpression line(
        QStringLiteral("^\\s*Default %1 codec: ([\\w-]+)\\.?\\s*$").arg(kind),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(help);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

ContainerCodecs parseMuxerHelp(QStringView help)
{
    ContainerCodecs codecs;
    // It begins "Muxer mp4 [...]:"; an unknown name gets "Unknown format".
    if (!help.trimmed().startsWith(QLatin1String("Muxer ")))
        return codecs;
    codecs.known = true;
    codecs.video = defaultCodec(help, QLatin1String("video"));
    codecs.audio = defaultCodec(help, QLatin1String("audio"));
    return codecs;
}
