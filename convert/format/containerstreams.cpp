/*
 * Maps each profile to a fixed description of what its container holds. Each description is built
 * once as a function-local static, so the returned reference stays valid for the program's
 * lifetime.
 */
#include "convert/format/containerstreams.h"

namespace {

using T = ContainerStreams::Tracks;

// Leaves keptTextForms, textFallback and bibliographicLanguages at their defaults; only matroska
// and mov set any of them afterwards.
ContainerStreams make(T audio, const char *text, QStringList pictures, bool attachments, bool tags,
                      bool chapters)
{
    ContainerStreams c;
    c.audioTracks = audio;
    c.textSubtitles = QLatin1String(text);
    c.pictureSubtitles = std::move(pictures);
    c.attachments = attachments;
    c.metadataTags = tags;
    c.chapters = chapters;
    return c;
}

ContainerStreams matroska()
{
    // The only description with attachments on; metadata tags stay off, unlike MP4 and MOV.
    ContainerStreams c = make(T::Many, "copy",
                              {QStringLiteral("dvd_subtitle"), QStringLiteral("dvb_subtitle"),
                               QStringLiteral("hdmv_pgs_subtitle")},
                              true, false, true);
    // mov_text and the rarer forms become SubRip, which every player reads.
    c.keptTextForms = {QStringLiteral("subrip"), QStringLiteral("ass"), QStringLiteral("ssa"),
                       QStringLiteral("webvtt")};
    // Used for any text form not in keptTextForms, as its comment says: mov_text is not listed, so
    // it becomes SubRip.
    c.textFallback = QStringLiteral("srt");
    return c;
}

} // namespace

const ContainerStreams &containerStreams(Profile profile)
{
    // Tried with the encoder: FLV's muxer refuses a second sound track, HLS
    // segments and AVI, ASF, MPEG-PS hold no text subtitles, and only
    // Matroska takes attachments.
    static const ContainerStreams mp4 =
        make(T::Many, "mov_text", {QStringLiteral("dvd_subtitle")}, false, true, true);
    static const ContainerStreams mov = [] {
        ContainerStreams c = make(T::Many, "mov_text", {}, false, true, true);
        c.bibliographicLanguages = true;
        return c;
    }();
    static const ContainerStreams mkv = matroska();
    static const ContainerStreams webm = make(T::Many, "webvtt", {}, false, false, true);
    // ts and mpeg differ only in the picture subtitle form they keep.
    static const ContainerStreams ts =
        make(T::Many, "", {QStringLiteral("dvb_subtitle")}, false, false, false);
    static const ContainerStreams mpeg =
        make(T::Many, "", {QStringLiteral("dvd_subtitle")}, false, false, false);
    static const ContainerStreams many = make(T::Many, "", {}, false, false, false);
    static const ContainerStreams asf = make(T::Many, "", {}, false, false, true);
    static const ContainerStreams one = make(T::One, "", {}, false, false, false);
    static const ContainerStreams mp3 = make(T::One, "", {}, false, false, true);
    static const ContainerStreams none = make(T::None, "", {}, false, false, false);
    // Avi and M3u8 share the many-tracks, no-subtitles description; Flv and Wav take one track;
    // Mp3 is like Flv and Wav but keeps chapters.
    switch (profile.kind()) {
    case Profile::Mp4:
    case Profile::Mp4Hevc:
        return mp4;
    case Profile::Mov:
        return mov;
    case Profile::Mkv:
    case Profile::MkvAv1:
        return mkv;
    case Profile::Webm:
    case Profile::WebmAv1:
        return webm;
    case Profile::Ts:
        return ts;
    case Profile::Mpeg:
        return mpeg;
    case Profile::Wmv:
        return asf;
    case Profile::Avi:
    case Profile::M3u8:
        return many;
    case Profile::Mp3:
        return mp3;
    case Profile::Flv:
    case Profile::Wav:
        return one;
    case Profile::Gif:
        return none;
    }
    // Reached only for a kind the switch does not list, which then gets the plain many-tracks
    // description.
    return many;
}
