#pragma once

#include "convert/chunks/chunkplan.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// ffprobe's arguments that list every packet of the input's picture (its time
// and whether it is a key frame) and the container's start time, without
// decoding anything.
QStringList frameProbeArguments(const QString &inputPath);

// The picture's frames in presentation order, their times from the
// container's start; empty when the answer lacks a time anywhere (a chunk
// could then not be found again).
QList<ChunkFrame> parseFrameProbe(const QByteArray &answer);

// ffprobe's arguments that read every packet of a finished part and print
// their count: a part cut short or damaged by a crash fails or counts none.
QStringList packetCountArguments(const QString &path);
