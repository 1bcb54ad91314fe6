#pragma once

#include <QList>

// How a long input is cut into chunks whose pictures are encoded apart and
// joined again. A pure function of what the input holds and what was asked.

// What --chunks and "Split Long Files" hold: off, auto (as many chunks as
// encoder slots), or a count.
constexpr int kChunksOff = 0;
constexpr int kChunksAuto = -1;
// A bound for a mistyped count.
constexpr int kMostChunks = 256;

// A chunk shorter than this costs more in start-up and key frames than it
// saves.
constexpr double kShortestChunkSeconds = 30;
// That, or what AMBRELL_SHORTEST_CHUNK_SECONDS says: the tests split short
// clips with it; not an option anyone else needs.
double shortestChunkSeconds();

// One frame of the input's picture, in presentation order: its time from the
// whole file's start as the encoder counts it (the container's start time
// taken off), and whether a chunk may begin at it.
struct ChunkFrame
{
    double time = 0;
    bool key = false;
};

struct ChunkRequest
{
    QList<ChunkFrame> frames; // in presentation order
    double duration = -1;     // the input's length; the frames tell it when unknown
    int setting = kChunksOff; // kChunksOff, kChunksAuto or a count
    int encoderSlots = 1;     // encoders the run keeps going at once
    double shortestSeconds = kShortestChunkSeconds;
};

// One chunk: frames [firstFrame, firstFrame + frameCount). The encoder seeks
// its input half a frame before the chunk's first frame and reads until half
// a frame before the next chunk's, so exactly these frames come out whatever
// the rounding of times; a filter sees them at their whole-file times once
// `seekFrom` is added back.
struct ChunkRange
{
    int index = 0;
    int firstFrame = 0;
    int frameCount = 0;
    double start = 0;       // the first frame's time
    double end = -1;        // the next chunk's first frame's time; -1 for the last
    double seekFrom = 0;    // 0 for the first chunk: no seek
    double seekLength = -1; // seconds read from seekFrom; -1 for the last: to the end
};

// The chunks, in order, covering every frame once; empty when the input stays
// one encode (chunks off, too short, too few key frames, one slot on auto).
QList<ChunkRange> planChunks(const ChunkRequest &request);
