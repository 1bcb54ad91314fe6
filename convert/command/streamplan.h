#pragma once

#include "convert/command/encoderequest.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the output should hold once the encoder is done, for the check.
struct PlannedStreams
{
    bool known = false; // planned from the input's facts; otherwise nothing is promised
    int video = 0;
    int audio = 0;
    int subtitles = 0;
    int attachments = 0;
    // Each planned sound track's length in the input, in the output's
    // order; negative when the input does not state it.
    QList<double> audioDurations;
    // The kept picture's length in the input; negative when it does not
    // state one (the input's whole length then counts).
    double videoDuration = -1;

    friend bool operator==(const PlannedStreams &a, const PlannedStreams &b)
    {
        return a.known == b.known && a.video == b.video && a.audio == b.audio &&
               a.subtitles == b.subtitles && a.attachments == b.attachments &&
               a.audioDurations == b.audioDurations && a.videoDuration == b.videoDuration;
    }
};

// Every stream of the input taken into the output, or left out, on purpose:
// the encoder's -map/-c switches made from the input's facts, the profile
// and the track rules.
struct StreamPlan
{
    // The inputs after the main one and the overlay picture: subtitle files.
    QStringList inputArguments;
    // -map, -c:s, -metadata:s, -map_metadata, -map_chapters, -movflags.
    QStringList mapArguments;
    // The same in three parts, for an input encoded in parts and joined: the
    // picture's -map (none with a complex graph), the sound tracks' -map,
    // -c:a and -metadata:s:a, and what the join takes from the input itself
    // (subtitles, attachments, its tags and chapters).
    QStringList videoMap;
    QStringList audioMap;
    QStringList otherMap;
    // "-disposition:s:0 +default" for each kind of which the encoder would
    // mark the first stream default itself; it does not once any disposition
    // is named, as the join names the picture's.
    QStringList inferredDefaults;
    // Set when a subtitle is burned into the picture: the filter step that
    // does it, after the other filters. A picture subtitle needs a complex
    // graph: `burnStep` then starts with ";" and labels what comes before.
    QString burnStep;
    bool burnNeedsComplexGraph = false;
    PlannedStreams planned;
    // What was left out and why, one sentence each.
    QStringList notes;
};

// Empty (no switches, nothing planned) when the input's facts are not
// known: the encoder then picks as it always did. `copiedAudioCodec` is the
// codec of sound tracks copied as they are; empty when none is.
StreamPlan planStreams(const EncodeRequest &request, const QString &copiedAudioCodec);

// Where the input and the subtitle files beside it stand among a command's
// inputs: the encode's (0, then after the overlay picture), or the join's,
// whose first inputs are the encoded parts.
struct StreamInputs
{
    int input = 0;
    int firstFile = 1;
};
StreamPlan planStreams(const EncodeRequest &request, const QString &copiedAudioCodec,
                       const StreamInputs &inputs);

// The note as one line for the row's tooltip and the notification: "1 of 2
// sound tracks kept: MP3 holds one; …".
QString streamNotesLine(const QStringList &notes);
