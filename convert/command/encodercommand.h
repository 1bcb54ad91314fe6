#pragma once

#include "convert/command/encoderequest.h"

#include <QSize>
#include <QStringList>

#include <optional>

struct EncoderCommand
{
    QString program;
    QStringList arguments;

    // The command as one line that a POSIX shell reads back unchanged.
    QString text() const;
};

// Quotes one argument for a POSIX shell; plain words stay as they are.
QString shellQuote(const QString &argument);

// "file:" before a path so that the encoder never reads a name as a protocol
// ("pipe:", "http:") or an option.
QString encoderPathArgument(const QString &path);

// The video encoder switches for the "OpenH264" item: libopenh264 when
// installed, otherwise libx264 in 8-bit 4:2:0 (what libopenh264 writes);
// for a profile that names its own encoder (H.265, AV1) that encoder in
// 8-bit 4:2:0; none for the other containers or with "Mpeg4".
QStringList videoEncoderArguments(Profile profile, bool openH264, bool haveLibopenh264);

// "-tag:v hvc1" for H.265 into MP4 or MOV, encoded or copied; else nothing.
QStringList hevcTagArguments(const QString &codec, const QString &muxer);

// The last step of the filter graph for containers that take H.264: in 4:2:0
// it needs even sizes, so an odd last row or column is dropped.
QString evenSizeStep();
// The steps the profile's encoder needs last (Profile::encodesIn420()):
// even sizes, and for libx265 and SVT-AV1 at least 64 pixels each way.
QString encoderSizeSteps(Profile profile);

// A time as the encoder's -ss reads it: seconds, at most three decimals.
QString seekArgument(double seconds);

// A range's time as -ss and -t read it: seconds, to the microsecond.
QString rangeTimeArgument(double seconds);

// What the container needs of the encoder's times: AVI's picture starts at
// 0 whatever the sound's lead-in.
QStringList containerTimingArguments(Profile profile, bool copiedVideo);

EncoderCommand buildEncoderCommand(const QString &encoderProgram, const EncodeRequest &request);
