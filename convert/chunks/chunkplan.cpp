/*
 * Plans where a long input's picture is cut into chunks. wantedChunks picks a target count, and
 * planChunks caps it so that each chunk lasts at least the shortest length. Each cut goes to the
 * key frame nearest an even share of the length, and the cuts then become ranges with seek points
 * half a frame before each chunk's start and end. shortestChunkSeconds supplies the shortest
 * length, with an environment override.
 */
#include "convert/chunks/chunkplan.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

int wantedChunks(const ChunkRequest &request)
{
    // On auto there is one chunk per encoder slot, at least one. A given count is held between 1
    // and kMostChunks.
    if (request.setting == kChunksAuto)
        return std::max(1, request.encoderSlots);
    return std::clamp(request.setting, 1, kMostChunks);
}

// Half the gap to the frame before: a seek there lands between the two
// frames, safe from the rounding of either time.
double halfGapBefore(const QList<ChunkFrame> &frames, int frame)
{
    return frame > 0 ? (frames.at(frame).time - frames.at(frame - 1).time) / 2 : 0;
}

// The key frame nearest `target` that leaves at least `shortest` seconds on
// both sides, or -1.
int cutNear(const QList<ChunkFrame> &frames, double target, double after, double before)
{
    int best = -1;
    // The search starts at 1 because frame 0 always opens the first chunk. On equal distance the
    // earlier frame is kept.
    for (int i = 1; i < frames.size(); ++i) {
        const ChunkFrame &frame = frames.at(i);
        if (!frame.key || frame.time < after || frame.time > before)
            continue;
        if (best < 0 || std::abs(frame.time - target) < std::abs(frames.at(best).time - target))
            best = i;
    }
    return best;
}

} // namespace

QList<ChunkRange> planChunks(const ChunkRequest &request)
{
    const QList<ChunkFrame> &frames = request.frames;
    if (request.setting == kChunksOff || frames.size() < 2)
        return {};
    const double first = frames.constFirst().time;
    const double length = request.duration > 0 ? request.duration : frames.constLast().time;
    const double shortest = std::max(request.shortestSeconds, 0.0);
    int count = wantedChunks(request);
    if (shortest > 0)
        count = std::min(count, int(std::floor((length - first) / shortest)));
    if (count < 2)
        return {};

    QList<int> cuts = {0};
    for (int k = 1; k < count; ++k) {
        // With 3 chunks over 0 to 100 s, the targets are 33.3 s and 66.7 s. A cut must lie at
        // least `shortest` after the previous cut and at least `shortest` before the end.
        const double target = first + (length - first) * k / count;
        const double after = frames.at(cuts.constLast()).time + shortest;
        const int cut = cutNear(frames, target, after, length - shortest);
        // A target with no key frame in range adds no cut, so fewer chunks than counted may
        // result.
        if (cut > cuts.constLast())
            cuts << cut;
    }
    if (cuts.size() < 2)
        return {};

    QList<ChunkRange> chunks;
    for (int k = 0; k < cuts.size(); ++k) {
        ChunkRange chunk;
        chunk.index = k;
        chunk.firstFrame = cuts.at(k);
        const bool last = k + 1 == cuts.size();
        const int next = last ? int(frames.size()) : cuts.at(k + 1);
        chunk.frameCount = next - chunk.firstFrame;
        chunk.start = frames.at(chunk.firstFrame).time;
        chunk.end = last ? -1 : frames.at(next).time;
        // For a chunk whose first frame is at 40.00 s after one at 39.96 s, seekFrom is 39.98.
        // seekLength runs to the midpoint before the next chunk's first frame.
        chunk.seekFrom = k == 0 ? 0 : chunk.start - halfGapBefore(frames, chunk.firstFrame);
        chunk.seekLength = last ? -1 : chunk.end - halfGapBefore(frames, next) - chunk.seekFrom;
        chunks << chunk;
    }
    return chunks;
}

double shortestChunkSeconds()
{
    bool ok = false;
    // A value that does not parse, or is not positive, falls back to kShortestChunkSeconds.
    const double shortest = qEnvironmentVariable("AMBRELL_SHORTEST_CHUNK_SECONDS").toDouble(&ok);
    return ok && shortest > 0 ? shortest : kShortestChunkSeconds;
}
