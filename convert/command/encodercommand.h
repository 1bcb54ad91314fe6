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
// none for containers that cannot hold H.264 or with "Mpeg4".
QStringList videoEncoderArguments(Profile profile, bool openH264, bool haveLibopenh264);

// The last step of the filter graph for containers that take H.264: in 4:2:0
// it needs even sizes, so an odd last row or column is dropped.
QString evenSizeStep();

// A time as the encoder's -ss reads it: seconds, at most three decimals.
QString seekArgument(double seconds);

// A range's time as -ss and -t read it: seconds, to the microsecond.
QString rangeTimeArgument(double seconds);

EncoderCommand buildEncoderCommand(const QString &encoderProgram, const EncodeRequest &request);
