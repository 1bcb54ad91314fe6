/*
 * Answers questions about the fixed set of output profiles from static lists built once on first
 * use; takesH264 and isAudioOnly match a name without regard to letter case.
 */
#include "convert/profiles.h"

namespace Profiles {

const QStringList &names()
{
    static const QStringList list = {
        QStringLiteral("MP4"),  QStringLiteral("WEBM"), QStringLiteral("MKV"),
        QStringLiteral("FLV"),  QStringLiteral("MOV"),  QStringLiteral("AVI"),
        QStringLiteral("MPEG"), QStringLiteral("WMV"),  QStringLiteral("GIF"),
        QStringLiteral("TS"),   QStringLiteral("M3U8"), QStringLiteral("WAV"),
        QStringLiteral("MP3")};
    return list;
}

bool takesH264(const QString &profile)
{
    static const QStringList h264 = {
        QStringLiteral("MP4"), QStringLiteral("MKV"), QStringLiteral("FLV"),
        QStringLiteral("MOV"), QStringLiteral("AVI"), QStringLiteral("MPEG"),
        QStringLiteral("WMV"), QStringLiteral("TS"),  QStringLiteral("M3U8")};
    // A name outside this list, such as GIF, WEBM, WAV or MP3, gives false.
    return h264.contains(profile, Qt::CaseInsensitive);
}

bool isAudioOnly(const QString &profile)
{
    return profile.compare(QLatin1String("WAV"), Qt::CaseInsensitive) == 0 ||
           profile.compare(QLatin1String("MP3"), Qt::CaseInsensitive) == 0;
}

} // namespace Profiles
