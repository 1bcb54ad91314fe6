#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// An output profile: the container the encoder writes. Parsed from its name
// once where text comes in (the command line, the settings, the profile
// list) and passed on as a value.
class Profile
{
public:
    // In the order of the profile list. New ones go at the end, so that
    // a choice kept by its place keeps its meaning.
    enum Kind {
        Mp4,
        Webm,
        Mkv,
        Flv,
        Mov,
        Avi,
        Mpeg,
        Wmv,
        Gif,
        Ts,
        M3u8,
        Wav,
        Mp3,
        Mp4Hevc,
        MkvAv1,
        WebmAv1
    };

    constexpr Profile(Kind kind = Mp4) : m_kind(kind) {}

    constexpr Kind kind() const { return m_kind; }
    // "MP4", "MP4 (H.265)": the name in the profile list and the settings.
    QString name() const;
    // "MP4", "mp4-hevc": the command line's word, one without blanks.
    QString word() const;
    // "mp4": the output file's extension.
    QString extension() const;
    // "mp4": the encoder's muxer, named so the output's name need not say it.
    QString muxer() const;
    // Containers that can hold H.264 video; the others keep their own codec.
    bool takesH264() const;
    // Sound only (WAV, MP3): no picture, so no video filters either.
    bool isAudioOnly() const;
    // A playlist beside numbered segment files (M3U8).
    bool isPlaylist() const;
    // The video encoder this program names for the container when it does
    // not make H.264 ("libvpx-vp9"); "libx264" where H.264 is the
    // container's own; empty for sound only.
    QString ownVideoEncoder() const;
    // The codec of ownVideoEncoder() ("hevc") when the command names that
    // encoder rather than leaving the container's default; empty otherwise.
    QString ownVideoCodec() const;
    // The encoder takes only even sizes in 8-bit 4:2:0 and is given them.
    bool encodesIn420() const;
    // The audio encoder the container gets ("aac"); empty where it takes no sound.
    QString audioEncoder() const;
    // Whether a quality level changes anything: GIF's encoder has no rate
    // control to set, and sound only has no video encoder.
    bool takesQuality() const;

    // A profile by its name or its word, in any letter case.
    static std::optional<Profile> parse(QStringView text);
    static const QList<Profile> &all();
    // The names of all(), in order.
    static QStringList names();
    // The words of all(), in order.
    static QStringList words();

    friend constexpr bool operator==(Profile a, Profile b) { return a.m_kind == b.m_kind; }
    friend constexpr bool operator!=(Profile a, Profile b) { return a.m_kind != b.m_kind; }

private:
    Kind m_kind;
};
