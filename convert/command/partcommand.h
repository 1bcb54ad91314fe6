#pragma once

#include "convert/command/encodercommand.h"
#include "convert/command/streamplan.h"

#include <QString>
#include <QStringList>

// The commands of an input encoded in parts and joined: each part's picture
// or the whole sound to a NUT file, and the join into the output.

// The filter switch and its graph as a command grows them.
struct FilterGraph
{
    QString filterSwitch;
    QString graph;

    // A step after the others: a simple graph (-vf) unless it is complex already.
    void append(const QString &step);
};

// The request encodes the sound of a part-encoded input.
bool isSoundPart(const EncodeRequest &request);

// The part's seek and length before its input.
QStringList partSeekArguments(const EncodePart &part);

// The filters see the part's frames at their whole-file times (a fade counted
// from the end, a time in a text, a burned subtitle), and the part starts at
// 0 for the join.
void shiftToWholeFileTime(FilterGraph &graph, const EncodePart &part);

// A part's streams and output: its picture or every sound track the plan
// keeps, into NUT, which keeps any codec and exact times.
struct PartSwitches
{
    QStringList video;   // the encoder's, as the whole encode's
    QStringList quality; // the level's rates, as the whole encode's
    bool copiedAudio = false;
};
void appendPartOutput(QStringList &args, const EncodeRequest &request, const StreamPlan &plan,
                      const PartSwitches &switches);

// Whether the parts include a sound: the plan keeps a track, or without a
// plan the input has one.
bool partsHaveSound(const EncodeRequest &request);

// The join into `request.outputPath`: the pictures listed in `listPath` for
// the concat demuxer, the sound tracks of `soundPath` (empty: none), and from
// the input itself what a whole encode takes as it is (subtitles,
// attachments, its tags and chapters), so that the output holds the streams
// a whole encode's holds.
EncoderCommand buildJoinCommand(const QString &encoderProgram, const EncodeRequest &request,
                                const QString &listPath, const QString &soundPath);

// A part's name among the kept ones: its kind and a hash of the input as it
// is now and of its command but the output.
QString partKey(const EncodeRequest &part);
