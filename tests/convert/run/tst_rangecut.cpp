// A range per file: the cut is frame-accurate on an input whose key frames
// are far apart, the check knows the range's length, a copy refuses a start
// between key frames, and the saved list keeps the range.
#include "cli/cliarguments.h"
#include "convert/command/encodercommand.h"
#include "convert/jobs/savedjoblist.h"
#include "convert/run/batchrun.h"
#include "listjobs.h"
#include "mediafixtures.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Matches the rate=25 given to the test source, so 1 / kFps is one frame period of 0.04 s; the
// duration check allows one frame plus 1 ms.
constexpr double kFps = 25;

// Key frames 4 s apart, a picture that changes every frame, and sound.
bool makeSparseClip(const QString &path)
{
    // With -t 10 the clip lasts 10 s, and -g 100 with -keyint_min 100 and scene-cut detection off
    // puts key frames 100 frames (4 s) apart: at 0, 4 and 8 s. Because testsrc2 draws a new
    // picture each frame, a cut that lands on a neighbouring frame lowers the SSIM.
    QProcess p;
    p.start(Fixtures::ffmpeg(), {"-v",
                                 "error",
                                 "-y",
                                 "-f",
                                 "lavfi",
                                 "-i",
                                 "testsrc2=size=320x240:rate=25",
                                 "-f",
                                 "lavfi",
                                 "-i",
                                 "sine=frequency=440",
                                 "-t",
                                 "10",
                                 "-c:v",
                                 "libx264",
                                 "-g",
                                 "100",
                                 "-keyint_min",
                                 "100",
                                 "-sc_threshold",
                                 "0",
                                 "-pix_fmt",
                                 "yuv420p",
                                 "-c:a",
                                 "aac",
                                 path});
    // Success needs the process to finish within 120 s and exit with code 0; a failed start or a
    // timeout returns false, and initTestCase then stops the class.
    return p.waitForFinished(120000) && p.exitCode() == 0;
}

// The SSIM of `output`'s first frame against `input`'s frame at `seconds`.
double firstFrameSsim(const QString &input, double seconds, const QString &output)
{
    QProcess p;
    // The output is input 0 and the source, seeked to `seconds` by the -ss before its -i, is input
    // 1. Each is trimmed to its first frame with timestamps reset to zero, so the ssim filter
    // compares exactly that pair.
    p.start(Fixtures::ffmpeg(), {"-v", "info", "-nostats", "-i", output, "-ss",
                                 rangeTimeArgument(seconds), "-i", input, "-filter_complex",
                                 "[0:v]trim=end_frame=1,setpts=PTS-STARTPTS[a];"
                                 "[1:v]trim=end_frame=1,setpts=PTS-STARTPTS[b];[a][b]ssim",
                                 "-f", "null", "-"});
    p.waitForFinished(60000);
    // At info level the ssim filter prints its summary on stderr, and the "All:" figure is
    // captured; with no match (failed or timed-out run) the result is -1, which fails every >=
    // 0.99 check.
    static const QRegularExpression all(QStringLiteral(R"(SSIM .* All:([0-9.]+))"));
    const QRegularExpressionMatch m = all.match(QString::fromUtf8(p.readAllStandardError()));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// Field order matters: jobs and settings are built before run, which takes jobs. The settings hook
// reads settings through this on each call, so changes a test makes to r.settings after
// construction reach the run.
struct RangeRun
{
    PlainJobList jobs;
    RunSettings settings;
    BatchRun run{jobs, BatchRun::Hooks{[this] { return settings; }, nullptr}};
    QString log;
    QHash<quint64, QString> outputs;
    RangeRun()
    {
        // Both connections use the run as context, so they end with it; log gathers every appended
        // text, and outputs keeps the output path each finished entry reports, keyed by entry id.
        QObject::connect(&run, &BatchRun::logAppended, &run,
                         [this](quint64, const QString &text) { log += text; });
        QObject::connect(&run, &BatchRun::entryFinished, &run,
                         [this](quint64 id, JobState, const QString &, const QString &output) {
                             outputs.insert(id, output);
                         });
    }
};

} // namespace

class TestRangeCut : public QObject
{
    Q_OBJECT
    QTemporaryDir m_work;
    QString m_clip;

private slots:
    void initTestCase()
    {
        // Made once per class in the temporary folder and shared by all tests; if making it fails,
        // the QVERIFY stops the class before any test runs.
        m_clip = m_work.filePath(QStringLiteral("sparse.mp4"));
        QVERIFY(makeSparseClip(m_clip));
    }

    void cutIsFrameAccurate_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("profile");
        // 5.2 s lies 1.2 s after a key frame, 2.8 s before the next.
        QTest::newRow("between key frames") << 5.2 << 7.0 << QStringLiteral("MP4");
        // 6.48 s is frame 162, 2.48 s after the key frame at 4 s; end -1 leaves the end unset, so
        // the range runs to the clip's end at 10 s.
        QTest::newRow("to the end, other container") << 6.48 << -1.0 << QStringLiteral("MKV");
    }
    void cutIsFrameAccurate()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QString, profile);
        RangeRun r;
        // A folder per data tag keeps the rows' outputs apart.
        r.settings.destination = m_work.filePath(QStringLiteral("out-") + QTest::currentDataTag());
        r.settings.profile = *Profile::parse(profile);
        // With the full check on, an OK status shows the check accepted an output shorter than its
        // input.
        r.settings.check = OutputCheck::Full;
        const quint64 id = r.jobs.index.add(m_clip);
        r.jobs.everyRange.start = start;
        if (end > 0)
            r.jobs.everyRange.end = end;
        QVERIFY(runBatchToEnd(r.run));
        QCOMPARE(r.jobs.statuses.value(id), QStringLiteral("OK"));
        const QString output = r.outputs.value(id);
        // Row one expects 7.0 − 5.2 = 1.8 s; row two expects 10.0 − 6.48 = 3.52 s.
        const double expected = (end > 0 ? end : 10.0) - start;
        QVERIFY2(std::abs(Fixtures::duration(output) - expected) <= 1 / kFps + 0.001,
                 qPrintable(QString::number(Fixtures::duration(output))));
        // An SSIM of at least 0.99 shows the output starts on the frame at `start`, not on the
        // earlier key frame, whose picture differs.
        const double ssim = firstFrameSsim(m_clip, start, output);
        QVERIFY2(ssim >= 0.99, qPrintable(QString::number(ssim)));
    }

    void copyRefusedOffKeyFrameTakenOnOne_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<bool>("copied");
        // 5.2 s lies between the key frames at 4 and 8 s; 4.0 s is one.
        QTest::newRow("off a key frame") << 5.2 << false;
        QTest::newRow("on a key frame") << 4.0 << true;
    }
    void copyRefusedOffKeyFrameTakenOnOne()
    {
        QFETCH(double, start);
        QFETCH(bool, copied);
        RangeRun r;
        r.settings.destination = m_work.filePath(QStringLiteral("copy-") + QTest::currentDataTag());
        r.settings.profile = Profile::Mp4;
        r.settings.copyStreams = true;
        const quint64 id = r.jobs.index.add(m_clip);
        // A 2 s range in both rows; only the start's position against the key frames differs.
        r.jobs.everyRange = {start, start + 2};
        QVERIFY(runBatchToEnd(r.run));
        QCOMPARE(r.jobs.statuses.value(id), QStringLiteral("OK"));
        QCOMPARE(r.log.contains(QStringLiteral("video copied")), copied);
        QCOMPARE(r.log.contains(QStringLiteral("the range does not start on a key frame")),
                 !copied);
        // Even when the copy is refused, the status is OK and the first frame still matches
        // `start`.
        const double ssim = firstFrameSsim(m_clip, start, r.outputs.value(id));
        QVERIFY2(ssim >= 0.99, qPrintable(QString::number(ssim)));
    }

    void rangePastTheEndIsAnError()
    {
        RangeRun r;
        r.settings.destination = m_work.filePath(QStringLiteral("past"));
        const quint64 id = r.jobs.index.add(m_clip);
        // 30 s is past the 10 s clip: the batch still runs to its end, but this entry ends with
        // Error.
        r.jobs.everyRange.start = 30;
        QVERIFY(runBatchToEnd(r.run));
        QCOMPARE(r.jobs.statuses.value(id), QStringLiteral("Error"));
        QVERIFY(r.log.contains(QStringLiteral("after the input's end")));
    }

    void commandLineRange_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<double>("start"); // -1: none
        QTest::addColumn<double>("end");   // -1: none; -2: refused
        // 1:02.5 reads as 62.5 s, and a 3 s duration gives an end of 65.5 s.
        QTest::newRow("start and duration")
            << QStringLiteral("--duration 3 --start 1:02.5") << 62.5 << 65.5;
        QTest::newRow("end only") << QStringLiteral("--end 00:00:07.25") << -1.0 << 7.25;
        QTest::newRow("start only") << QStringLiteral("--start 4") << 4.0 << -1.0;
        QTest::newRow("end before start") << QStringLiteral("--start 5 --end 2") << 0.0 << -2.0;
        QTest::newRow("end and duration") << QStringLiteral("--end 5 --duration 2") << 0.0 << -2.0;
        QTest::newRow("not a time") << QStringLiteral("--start 1:75") << 0.0 << -2.0;
    }
    void commandLineRange()
    {
        QFETCH(QString, arguments);
        QFETCH(double, start);
        QFETCH(double, end);
        QString error;
        // The arguments are split on single spaces, and a file name is appended so the parse has
        // an input.
        const auto options = parseCliArguments(
            arguments.split(u' ') + QStringList{QStringLiteral("f.mp4")}, QString(), error);
        if (end == -2) {
            QVERIFY(!options);
            QVERIFY(!error.isEmpty());
            return;
        }
        QVERIFY2(options, qPrintable(error));
        // value_or(-1) turns an unset start or end into the -1 that the data uses for "none".
        QCOMPARE(options->range.start.value_or(-1), start);
        QCOMPARE(options->range.end.value_or(-1), end);
    }

    void savedListKeepsRangesAndReadsOldFiles()
    {
        SavedJobList list;
        list.programVersion = QStringLiteral("9");
        // One job with both ends, one with only an end, and one with no range.
        list.jobs.push_back({QStringLiteral("/v/a.mp4"), JobState::Waiting, {}, {}, {1.25, 7.5}});
        list.jobs.push_back(
            {QStringLiteral("/v/b.mp4"), JobState::Ok, {}, {}, {std::nullopt, 3.0}});
        list.jobs.push_back({QStringLiteral("/v/c.mp4"), JobState::Waiting, {}, {}, {}});
        // An encode followed by a decode must give back each range unchanged.
        const DecodedJobList back = decodeJobList(encodeJobList(list));
        QVERIFY(back.list);
        QCOMPARE(back.list->jobs.size(), size_t(3));
        QVERIFY(back.list->jobs[0].range == (ClipRange{1.25, 7.5}));
        QVERIFY(back.list->jobs[1].range == (ClipRange{std::nullopt, 3.0}));
        QVERIFY(!back.list->jobs[2].range.isSet());
        // Written before ranges: no such keys.
        const DecodedJobList old = decodeJobList(
            R"({"format":1,"program":"1","folders":[],"jobs":[{"path":"/v/a.mp4","status":"ok"}]})");
        QVERIFY(old.list);
        QVERIFY(!old.list->jobs[0].range.isSet());
        // A non-number "start" fails the whole decode, so no list comes back at all; the bad range
        // is not simply dropped.
        const DecodedJobList bad = decodeJobList(
            R"({"format":1,"program":"1","folders":[],"jobs":[{"path":"/v/a.mp4","status":"ok","start":"x"}]})");
        QVERIFY(!bad.list);
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestRangeCut)
#include "tst_rangecut.moc"
