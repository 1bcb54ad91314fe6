/*
 * Answers every Profile query from one table row per kind. Each accessor finds the row for m_kind
 * by a linear search and returns one of its columns, either as a QString built from Latin-1 text
 * or as a bool. parse() walks the same rows and matches a row's name or word without regard to
 * case. all(), names() and words() list the rows in table order, so the table's order is the
 * profile list's order.
 */
#include "convert/format/profile.h"

namespace {

// All a profile is, one row each, in the order of Profile::Kind.
struct ProfileRow
{
    // rowOf() finds a row by this field, not by its index, while all() follows the table's order.
    Profile::Kind kind;
    const char *name;      // see Profile::name()
    const char *word;      // see Profile::word()
    const char *extension; // see Profile::extension()
    const char *muxer;     // the encoder's name of the container
    // False for WEBM, GIF, WAV and MP3 and for the three named-codec rows, even where the
    // container is the same as an H.264 row's.
    bool takesH264;
    bool audioOnly;
    // True only in the M3U8 row.
    bool playlist;
    // False for GIF, WAV and MP3.
    bool takesQuality;
    const char *videoEncoder; // see Profile::ownVideoEncoder()
    // Empty except in the three named-codec rows, which is what makes encodesIn420() true for them
    // although their takesH264 is false.
    const char *videoCodec;   // see Profile::ownVideoCodec()
    // Empty only in the GIF row.
    const char *audioEncoder;
};

using P = Profile;

// MP4, MKV, MOV, M3U8: H.264 by default, and ffmpeg prefers libx264 to
// libopenh264 when it has both. WMV's msmpeg4 is msmpeg4v3.
constexpr ProfileRow kRows[] = {
    {P::Mp4, "MP4", "MP4", "mp4", "mp4", true, false, false, true, "libx264", "", "aac"},
    {P::Webm, "WEBM", "WEBM", "webm", "webm", false, false, false, true, "libvpx-vp9", "",
     "libopus"},
    {P::Mkv, "MKV", "MKV", "mkv", "matroska", true, false, false, true, "libx264", "", "libvorbis"},
    {P::Flv, "FLV", "FLV", "flv", "flv", true, false, false, true, "flv", "", "libmp3lame"},
    {P::Mov, "MOV", "MOV", "mov", "mov", true, false, false, true, "libx264", "", "aac"},
    {P::Avi, "AVI", "AVI", "avi", "avi", true, false, false, true, "mpeg4", "", "libmp3lame"},
    {P::Mpeg, "MPEG", "MPEG", "mpeg", "mpeg", true, false, false, true, "mpeg1video", "", "mp2"},
    {P::Wmv, "WMV", "WMV", "wmv", "asf", true, false, false, true, "msmpeg4", "", "wmav2"},
    {P::Gif, "GIF", "GIF", "gif", "gif", false, false, false, false, "gif", "", ""},
    {P::Ts, "TS", "TS", "ts", "mpegts", true, false, false, true, "mpeg2video", "", "mp2"},
    {P::M3u8, "M3U8", "M3U8", "m3u8", "hls", true, false, true, true, "libx264", "", "aac"},
    {P::Wav, "WAV", "WAV", "wav", "wav", false, true, false, false, "", "", "pcm_s16le"},
    {P::Mp3, "MP3", "MP3", "mp3", "mp3", false, true, false, false, "", "", "libmp3lame"},
    // Named, not the container's default, so the output is what the name says.
    {P::Mp4Hevc, "MP4 (H.265)", "mp4-hevc", "mp4", "mp4", false, false, false, true, "libx265",
     "hevc", "aac"},
    {P::MkvAv1, "MKV (AV1)", "mkv-av1", "mkv", "matroska", false, false, false, true, "libsvtav1",
     "av1", "libvorbis"},
    {P::WebmAv1, "WEBM (AV1)", "webm-av1", "webm", "webm", false, false, false, true, "libsvtav1",
     "av1", "libopus"},
};

// Searches all sixteen rows in turn. A kind with no row falls back to the MP4 row rather than
// failing.
const ProfileRow &rowOf(Profile::Kind kind)
{
    for (const ProfileRow &row : kRows)
        if (row.kind == kind)
            return row;
    return kRows[0];
}

} // namespace

QString Profile::name() const
{
    return QLatin1String(rowOf(m_kind).name);
}

QString Profile::word() const
{
    return QLatin1String(rowOf(m_kind).word);
}

QString Profile::extension() const
{
    return QLatin1String(rowOf(m_kind).extension);
}

QString Profile::muxer() const
{
    return QLatin1String(rowOf(m_kind).muxer);
}

bool Profile::takesH264() const
{
    return rowOf(m_kind).takesH264;
}

bool Profile::isAudioOnly() const
{
    return rowOf(m_kind).audioOnly;
}

bool Profile::isPlaylist() const
{
    return rowOf(m_kind).playlist;
}

QString Profile::ownVideoEncoder() const
{
    return QLatin1String(rowOf(m_kind).videoEncoder);
}

QString Profile::ownVideoCodec() const
{
    return QLatin1String(rowOf(m_kind).videoCodec);
}

// Traced through the table: WEBM has takesH264 false and an empty codec, so it gives false. MP4
// (H.265) has takesH264 false but codec "hevc", so it gives true.
bool Profile::encodesIn420() const
{
    return takesH264() || !ownVideoCodec().isEmpty();
}

QString Profile::audioEncoder() const
{
    return QLatin1String(rowOf(m_kind).audioEncoder);
}

bool Profile::takesQuality() const
{
    return rowOf(m_kind).takesQuality;
}

// Each row's name and word are tried in table order, and the first hit wins. "mp4-HEVC" matches
// Mp4Hevc's word, while "h265" matches nothing and gives nullopt.
std::optional<Profile> Profile::parse(QStringView text)
{
    for (const ProfileRow &row : kRows)
        if (text.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0 ||
            text.compare(QLatin1String(row.word), Qt::CaseInsensitive) == 0)
            return Profile(row.kind);
    return std::nullopt;
}

const QList<Profile> &Profile::all()
{
    // Built once, on the first call, as a function-local static in table order; C++ makes that
    // first initialisation thread-safe.
    static const QList<Profile> list = [] {
        QList<Profile> profiles;
        for (const ProfileRow &row : kRows)
            profiles << Profile(row.kind);
        return profiles;
    }();
    return list;
}

QStringList Profile::names()
{
    QStringList list;
    // Follows all()'s order, so a name's index is its profile's place in the list.
    for (const Profile &profile : all())
        list << profile.name();
    return list;
}

QStringList Profile::words()
{
    QStringList list;
    for (const Profile &profile : all())
        list << profile.word();
    return list;
}
