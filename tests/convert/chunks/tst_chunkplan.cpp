/*
 * Checks how planChunks splits a list of timed frames into chunks, and how parseFrameProbe turns
 * probe text into such a list. A local helper builds synthetic frame lists. counts checks, row by
 * row, how many chunks come back and that they cover the frames in order, each starting on a key
 * frame. boundsLieBetweenFrames checks the seek times of one small plan, and readsTheProbe parses
 * a fixed probe answer.
 */
#include "convert/chunks/chunkplan.h"
#include "convert/chunks/frameprobe.h"

#include <QTest>

namespace {
// `seconds` of frames at `rate`, a key frame every `keyEvery` frames.
QList<ChunkFrame> frames(double seconds, double rate, int keyEvery)
{
    QList<ChunkFrame> list;
    // Frame i sits at i / rate and is a key frame when i is a multiple of keyEvery, so 600 s at 25
    // gives 15000 frames with keys at 0, 50, 100 and so on.
    for (int i = 0; i < int(seconds * rate); ++i)
        list << ChunkFrame{i / rate, i % keyEvery == 0};
    return list;
}
} // namespace

class ChunkPlanTest : public QObject
{
    Q_OBJECT
private slots:
    void counts_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("keyEvery");
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("encoderSlots");
        QTest::addColumn<int>("chunks");
        // A plan of 0 chunks means the input is not split at all.
        QTest::newRow("off") << 600.0 << 50 << kChunksOff << 4 << 0;
        QTest::newRow("auto fills the slots") << 600.0 << 50 << kChunksAuto << 4 << 4;
        QTest::newRow("auto on one slot stays whole") << 600.0 << 50 << kChunksAuto << 1 << 0;
        QTest::newRow("a count") << 600.0 << 50 << 5 << 2 << 5;
        // 100 s asks for 8 chunks, but only 3 fit when each must last at least the shortest chunk
        // length the loop below checks.
        QTest::newRow("never under 30 s") << 100.0 << 50 << 8 << 2 << 3;
        QTest::newRow("too short to split") << 50.0 << 50 << kChunksAuto << 4 << 0;
        // 1000000 lies past the 15000 frames, so only frame 0 is a key frame and no second chunk
        // can start.
        QTest::newRow("one key frame only") << 600.0 << 1000000 << kChunksAuto << 4 << 0;
        // A key every 2500 frames at 25 per second falls at 0, 100 and 200 s, so asking for 8
        // chunks yields 3.
        QTest::newRow("few key frames") << 300.0 << 25 * 100 << 8 << 8 << 3;
    }

    void counts()
    {
        QFETCH(double, seconds);
        QFETCH(int, keyEvery);
        QFETCH(int, setting);
        QFETCH(int, encoderSlots);
        QFETCH(int, chunks);
        ChunkRequest request;
        request.frames = frames(seconds, 25, keyEvery);
        request.duration = seconds;
        request.setting = setting;
        request.encoderSlots = encoderSlots;
        const QList<ChunkRange> plan = planChunks(request);
        QCOMPARE(plan.size(), chunks);
        // Every frame once, each chunk from a key frame, at least 30 s long.
        int next = 0;
        for (const ChunkRange &chunk : plan) {
            QCOMPARE(chunk.firstFrame, next);
            QVERIFY(request.frames.at(chunk.firstFrame).key);
            next += chunk.frameCount;
            // A negative end marks the last chunk, which runs to the input's end, so its length is
            // measured up to the clip's duration; 1e-9 absorbs rounding in the frame times.
            const double end = chunk.end < 0 ? seconds : chunk.end;
            QVERIFY2(end - chunk.start >= kShortestChunkSeconds - 1e-9,
                     qPrintable(QString::number(end - chunk.start)));
        }
        // With an empty plan the loop checks nothing and next stays 0.
        if (chunks > 0)
            QCOMPARE(next, int(request.frames.size()));
    }

    // The seek lands half a frame before the chunk's first frame, the read
    // ends half a frame before the next chunk's: exactly its frames, whatever
    // the rounding of times.
    void boundsLieBetweenFrames()
    {
        ChunkRequest request;
        // 120 frames at 10 per second with a key every 20 frames (2 s); three chunks with a 2 s
        // floor give 40 frames, 4 s each. Half a frame is 0.05 s, so chunk 0 reads from 0 for 3.95
        // s and chunk 1 reads from 3.95 to 7.95.
        request.frames = frames(12, 10, 20);
        request.setting = 3;
        request.shortestSeconds = 2;
        const QList<ChunkRange> plan = planChunks(request);
        QCOMPARE(plan.size(), 3);
        QCOMPARE(plan.at(0).frameCount, 40);
        QCOMPARE(plan.at(0).end, 4.0);
        QCOMPARE(plan.at(0).seekFrom, 0.0);
        QVERIFY(qAbs(plan.at(0).seekLength - 3.95) < 1e-9);
        QCOMPARE(plan.at(1).firstFrame, 40);
        QVERIFY(qAbs(plan.at(1).seekFrom - 3.95) < 1e-9);
        QVERIFY(qAbs(plan.at(1).seekFrom + plan.at(1).seekLength - 7.95) < 1e-9);
        // The last chunk carries -1 for its end and its read length, meaning it reads to the
        // input's end.
        QCOMPARE(plan.at(2).end, -1.0);
        QCOMPARE(plan.at(2).seekLength, -1.0);
        QCOMPARE(plan.at(2).frameCount, 40);
    }

    void readsTheProbe()
    {
        const QByteArray answer = "packet|pts_time=1.000000|flags=K_\n"
                                  "packet|pts_time=1.160000|flags=__\n"
                                  "packet|pts_time=1.080000|flags=__\n"
                                  "format|start_time=1.000000\n";
        // Frames come back sorted by time and measured from start_time 1.0: the 1.08 s packet
        // becomes the second frame at 0.08, the 1.16 s one the third, and the format line adds no
        // frame.
        const QList<ChunkFrame> read = parseFrameProbe(answer);
        QCOMPARE(read.size(), 3);
        QCOMPARE(read.at(0).time, 0.0);
        QVERIFY(read.at(0).key);
        QVERIFY(qAbs(read.at(1).time - 0.08) < 1e-9);
        QVERIFY(!read.at(2).key);
        // A packet without a time: no chunk could be found again.
        QVERIFY(parseFrameProbe("packet|pts_time=N/A|flags=K_\n").isEmpty());
    }
};

QTEST_GUILESS_MAIN(ChunkPlanTest)
#include "tst_chunkplan.moc"
