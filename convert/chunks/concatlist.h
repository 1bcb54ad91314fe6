#pragma once

#include "convert/chunks/chunkplan.h"

#include <QString>

#include <functional>

// The concat demuxer's list of the chunks' encoded pictures, in order, each
// lasting until the next chunk's first frame, so that the joined times are
// the whole file's. `pathOf` gives a chunk's file by its index.
QString concatList(const QList<ChunkRange> &chunks, const std::function<QString(int)> &pathOf);
