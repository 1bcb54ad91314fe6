#pragma once

#include "convert/command/encoderequest.h"

#include <QString>

// Which of an entry's streams are copied as they are rather than encoded,
// with "Copy Streams When Possible" on. A stream is copied when the command
// would make the same codec from it anyway and changes nothing else in it.
struct StreamCopy
{
    bool asked = false; // the setting was on
    bool video = false;
    bool audio = false;
    // What the log says of each stream; empty when the output has no such stream.
    QString videoNote;
    QString audioNote;
};

// The H.264 profiles copied as they are: those that libx264 writes in 8-bit
// 4:2:0 (and libopenh264 too), which every player of our H.264 output plays.
bool isCopiedH264Profile(const QString &profile);
// 8-bit 4:2:0; the full-range "j" form only marks the range, players honour it.
bool isCopiedH264PixelFormat(const QString &pixelFormat);
// H.265 and AV1 in 4:2:0, 8 or 10 bits: what every player of those codecs
// plays (phones record 10-bit H.265), unlike 10-bit H.264.
bool isCopiedModernPixelFormat(const QString &pixelFormat);
// Whether the input's container (ffprobe's format_name) keeps a time for
// every frame, so that its video can be copied into `muxer`. AVI and MPEG
// program streams leave reordered frames without one, which only their own
// muxers take as they are.
bool keepsFrameTimes(const QString &container, const QString &muxer);

StreamCopy chooseStreamCopy(const EncodeRequest &request);

// The log's line for the choice: "Streams: video copied (h264); audio
// encoded: ac3, not aac". Empty when the setting was off.
QString streamCopyLine(const StreamCopy &copy);

// The switches for a copied video stream: "-c:v copy", and for containers
// that keep H.264 as start codes and do not convert it themselves, the
// filter that does; H.265 into MP4 or MOV tagged as Apple's players want.
QStringList copiedVideoArguments(const QString &codec, const QString &muxer);
