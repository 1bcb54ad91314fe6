#pragma once

#include "convert/chunks/chunkplan.h"

#include <QList>
#include <QString>
#include <QStringList>

// The parts of a chunked entry that a plan's tasks encoded on other hosts,
// finished and checked there, waiting to be joined: the entry then only
// joins them, with no probe of its frames and no encode.
struct ReadyParts
{
    QList<ChunkRange> chunks;
    QStringList pictures; // each chunk's part, in order
    QString sound;        // empty when the input has no sound
    QString folder;       // theirs; the join's list goes there too
    double duration = -1;
};
