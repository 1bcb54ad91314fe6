#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <QList>

// One stream of an input, as ffprobe lists it.
struct StreamFacts
{
    enum class Kind { Video, Audio, Subtitle, Attachment, Data };
    Kind kind = Kind::Data;
    int index = 0;    // its number in the input: "-map 0:<index>"
    QString codec;    // ffprobe's codec_name: "aac", "subrip", "dvd_subtitle"
    QString language; // its language tag as written: "fra", "eng"; empty when none
    QString title;
    bool isDefault = false;
    bool forced = false;
    bool attachedPicture = false; // cover art rather than the picture
    double duration = -1;         // seconds, its own; negative when unknown
    int channels = 0;             // a sound track's; 0 when unknown
    QString channelLayout;        // a sound track's: "stereo", "5.1(side)"

    // A subtitle of pictures (DVD, DVB, Blu-ray), which only some containers
    // take and which cannot become text.
    bool isPictureSubtitle() const;

    friend bool operator==(const StreamFacts &a, const StreamFacts &b)
    {
        return a.index == b.index && a.kind == b.kind;
    }
};

// What an input holds, read with ffprobe before its command is built, for the
// choices that depend on it (copying streams, fades counted from the end, a
// bit rate from the picture size). Read only when a setting needs it, so that
// the plain run starts no extra process.
struct InputFacts
{
    bool known = false;   // ffprobe answered
    double duration = -1; // seconds; negative when unknown
    QString container;    // ffprobe's format_name: "mov,mp4,m4a,3gp,3g2,mj2", "avi"
    QDateTime created;    // the container's creation_time tag; invalid when it has none

    // The first video stream that is not an attached picture.
    bool hasVideo = false;
    QString videoCodec;   // ffprobe's codec_name: "h264"
    QString videoProfile; // "High", "Main", "Constrained Baseline"
    QString pixelFormat;  // "yuv420p"
    int width = 0;        // as coded, before any rotation
    int height = 0;
    int rotation = 0;     // 0, 90, 180 or 270: how far a player turns the picture
    double frameRate = 0; // frames per second; 0 when unknown

    // The first audio stream.
    bool hasAudio = false;
    QString audioCodec; // "aac"
    int audioChannels = 0;
    int sampleRate = 0;

    // Whether a range's start falls on a video key frame, where a copied
    // video can begin; none when not asked.
    std::optional<bool> startsOnKeyFrame;
    // Every stream, in the input's order, and the number of chapters.
    QList<StreamFacts> streams;
    int chapters = 0;

    // The picture's size as it is shown, the rotation applied.
    int shownWidth() const { return rotation % 180 ? height : width; }
    int shownHeight() const { return rotation % 180 ? width : height; }
};
