#include "convert/format/profile.h"

namespace {

const char *const kNames[] = {"MP4", "WEBM", "MKV", "FLV",  "MOV", "AVI", "MPEG",
                              "WMV", "GIF",  "TS",  "M3U8", "WAV", "MP3"};

const char *const kMuxers[] = {"mp4", "webm", "matroska", "flv", "mov", "avi", "mpeg",
                               "asf", "gif",  "mpegts",   "hls", "wav", "mp3"};

} // namespace

QString Profile::name() const
{
    return QLatin1String(kNames[m_kind]);
}

QString Profile::extension() const
{
    return name().toLower();
}

QString Profile::muxer() const
{
    return QLatin1String(kMuxers[m_kind]);
}

bool Profile::takesH264() const
{
    switch (m_kind) {
    case Webm:
    case Gif:
    case Wav:
    case Mp3:
        return false;
    default:
        return true;
    }
}

bool Profile::isAudioOnly() const
{
    return m_kind == Wav || m_kind == Mp3;
}

bool Profile::isPlaylist() const
{
    return m_kind == M3u8;
}

std::optional<Profile> Profile::parse(QStringView text)
{
    for (const Profile &profile : all())
        if (text.compare(QLatin1String(kNames[profile.kind()]), Qt::CaseInsensitive) == 0)
            return profile;
    return std::nullopt;
}

const QList<Profile> &Profile::all()
{
    static const QList<Profile> list = {Mp4, Webm, Mkv, Flv,  Mov, Avi, Mpeg,
                                        Wmv, Gif,  Ts,  M3u8, Wav, Mp3};
    return list;
}

QStringList Profile::names()
{
    QStringList list;
    for (const Profile &profile : all())
        list << profile.name();
    return list;
}
