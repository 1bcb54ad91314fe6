#pragma once

#include "convert/chunks/chunkplan.h"
#include "convert/command/encoderequest.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The encode of one part of a chunked entry whose whole-file encode is
// `whole`: the picture of `chunk`, or the whole sound when there is none,
// written as NUT to `outputPath`.
EncodeRequest chunkPartRequest(const EncodeRequest &whole, const ChunkRange *chunk,
                               const QString &outputPath);

// ffprobe's arguments that read a finished part through, and whether its
// answer (with a clean exit) says every packet was read.
QStringList partCheckArguments(const QString &path);
bool partCheckPassed(bool cleanExit, const QByteArray &answer);
