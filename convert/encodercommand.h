#pragma once

#include "convert/containercodecs.h"
#include "convert/filterchain.h"
#include "convert/inputfacts.h"
#include "convert/profile.h"
#include "convert/quality.h"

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

struct EncodeRequest
{
    QString inputPath;
    QString outputPath;
    QString segmentPattern; // M3U8: where the segments go (see segmentPatternFor)
    Profile profile;
    bool openH264 = true;         // the "OpenH264" encoder item
    bool haveLibopenh264 = false; // the installed encoder lists libopenh264
    FilterChain filters;
    InputFacts input; // read only when needsInputFacts() asked for it
    bool copyStreams = false;
    ContainerCodecs containerCodecs; // asked of the encoder when copyStreams is on
    Quality quality = Quality::ProfileDefault;
    // Set: instead of converting, the command writes the one frame shown at
    // this many seconds, through the same input and filters, as a PNG to
    // outputPath (the preview).
    std::optional<double> previewAt = {};
    // The filters count frames or time from the input's start (fades): the
    // preview then decodes from the start rather than seeking, slower but the
    // frame the conversion makes.
    bool previewFromStart = false;
    // Resize's size when on, for a bit rate from the picture's size; when
    // empty the input's facts tell it, if they were read.
    QSize resizedPicture;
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

EncoderCommand buildEncoderCommand(const QString &encoderProgram, const EncodeRequest &request);
