/*
 * Checks how ffprobe's answer about a media file becomes InputFacts, and how often a batch run
 * asks for it. Real clips are built with ffmpeg and read through an InputProbe, whose result
 * arrives only by its done signal. Hand-written JSON fixes how rotation, frame rate and duration
 * are chosen when several fields could give them. Two BatchRun tests swap in a shell script as the
 * probe program: one counts its calls, the other hangs and must be killed by Stop. initTestCase
 * must run first, since QSignalSpy can only store an InputFacts argument after the type is
 * registered.
 */
#include "convert/encoder/inputprobe.h"
#include "convert/run/batchrun.h"
#include "listjobs.h"
#include "mediafixtures.h"
#include "platform/systemlauncher.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Runs ffmpeg with error-only logging. -y lets the remux step below write over an existing "in"
// file without prompting. True only if ffmpeg ended within 60 s with exit code 0; a timeout or a
// failed start gives false.
bool encode(const QStringList &arguments)
{
    QProcess p;
    p.start(Fixtures::ffmpeg(),
            QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")} +
                arguments);
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

// Wraps the asynchronous probe as a blocking call. It starts the probe, then waits up to 30 s for
// done. If done never comes, a default-constructed InputFacts is returned instead of the test
// hanging.
InputFacts probe(const QString &path)
{
    InputProbe probe(Platform::systemLauncher());
    QSignalSpy done(&probe, &InputProbe::done);
    probe.start(Fixtures::ffprobe(), path);
    if (!done.wait(30000))
        return {};
    // The first argument of the first done emission holds the facts; value<InputFacts>() needs the
    // metatype declared below.
    return done.at(0).at(0).value<InputFacts>();
}
} // namespace

Q_DECLARE_METATYPE(InputFacts)

class TestInputProbe : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Every test file lives in this per-object temporary directory, so names such as "in.mp4" only
    // need to be unique within one test.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // Every test here needs the real tools, so a missing binary skips the whole class rather
        // than failing each test.
        if (Fixtures::ffmpeg().isEmpty() || Fixtures::ffprobe().isEmpty())
            QSKIP("ffmpeg is not installed");
        qRegisterMetaType<InputFacts>();
    }

    // Real files of the kinds people convert, read by the real ffprobe.
    void realInputs_data()
    {
        // Each path is written as "file:" plus the path, so ffmpeg always takes it as a local
        // file, whatever characters it holds.
        QTest::addColumn<QStringList>("make"); // ffmpeg arguments; the output is "in"
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("remux"); // then copied with these arguments, as a phone's
                                                // rotation tag is set
        QTest::addColumn<QString>("video");     // "codec profile pix_fmt WxH, shown WxH", or empty
        QTest::addColumn<QString>("audio");     // "codec channels rate", or empty
        QTest::addColumn<double>("seconds");
        const QString lavfi = QStringLiteral("lavfi");
        // The rotate=90 tag is added in the remux pass. It turns the coded 320x180 into shown
        // 180x320, while width and height still report the coded frame.
        QTest::newRow("phone portrait, H.264 High + AAC")
            << QStringList{"-f",         lavfi,
                           "-i",         "testsrc=size=320x180:rate=30:duration=2",
                           "-f",         lavfi,
                           "-i",         "sine=duration=2",
                           "-c:v",       "libx264",
                           "-pix_fmt",   "yuv420p",
                           "-profile:v", "high",
                           "-c:a",       "aac",
                           "-shortest"}
            << "mp4" << QStringList{"-c", "copy", "-metadata:s:v:0", "rotate=90"}
            << "h264 High yuv420p 320x180, shown 180x320"
            << "aac 1 44100" << 2.0;
        // An odd 161x97 size checks that the coded dimensions are reported exactly, unrounded, and
        // that a file without sound gives hasAudio false.
        QTest::newRow("odd size MPEG-4 in AVI, no sound")
            << QStringList{"-f",   lavfi,  "-i", "testsrc=size=161x97:rate=25:duration=1",
                           "-c:v", "mpeg4"}
            << "avi" << QStringList() << "mpeg4 Simple Profile yuv420p 161x97, shown 161x97"
            << "" << 1.0;
        // The PNG stream is marked attached_pic, so the expected video column is empty: a cover
        // picture must not count as video.
        QTest::newRow("MP3 with cover art: the picture is no video")
            << QStringList{"-f",
                           lavfi,
                           "-i",
                           "sine=duration=1",
                           "-f",
                           lavfi,
                           "-i",
                           "color=size=32x32:duration=0.04",
                           "-map",
                           "0",
                           "-map",
                           "1",
                           "-c:a",
                           "libmp3lame",
                           "-c:v",
                           "png",
                           "-disposition:v",
                           "attached_pic"}
            << "mp3" << QStringList() << ""
            << "mp3 1 44100" << 1.0;
    }
    void realInputs()
    {
        QFETCH(QStringList, make);
        QFETCH(QString, suffix);
        QFETCH(QStringList, remux);
        QFETCH(QString, video);
        QFETCH(QString, audio);
        QFETCH(double, seconds);
        const QString in = path(QStringLiteral("in.") + suffix);
        // make is changed in place by <<; each data row gets its own copy, so this does not leak
        // between rows.
        QVERIFY(encode(make << QStringLiteral("file:") + in));
        // ffmpeg cannot read and write the same file. The first encode is therefore renamed to
        // "first" and stream-copied back to "in" with the remux arguments.
        if (!remux.isEmpty()) {
            const QString first = path(QStringLiteral("first.") + suffix);
            QVERIFY(QFile::rename(in, first));
            QVERIFY(
                encode(QStringList{QStringLiteral("-i"), QStringLiteral("file:") + first} + remux
                       << QStringLiteral("file:") + in));
        }
        const InputFacts f = probe(in);
        QVERIFY(f.known);
        QCOMPARE(f.hasVideo, !video.isEmpty());
        // The facts are put into the same one-line form as the data column, so a mismatch shows
        // every field at once.
        if (f.hasVideo)
            QCOMPARE(QStringLiteral("%1 %2 %3 %4x%5, shown %6x%7")
                         .arg(f.videoCodec, f.videoProfile, f.pixelFormat)
                         .arg(f.width)
                         .arg(f.height)
                         .arg(f.shownWidth())
                         .arg(f.shownHeight()),
                     video);
        QCOMPARE(f.hasAudio, !audio.isEmpty());
        if (f.hasAudio)
            QCOMPARE(
                QStringLiteral("%1 %2 %3").arg(f.audioCodec).arg(f.audioChannels).arg(f.sampleRate),
                audio);
        // Duration may differ from the requested length by up to 0.15 s. The measured value is
        // printed when it is further off.
        QVERIFY2(qAbs(f.duration - seconds) < 0.15, qPrintable(QString::number(f.duration)));
    }

    // A 4096-byte file of 'x', a path that does not exist, text that is not JSON and a JSON array
    // that is not an object must each give known == false.
    void answersThatAreNoFacts()
    {
        QFile junk(path(QStringLiteral("junk.mp4")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        QVERIFY(!probe(junk.fileName()).known);
        QVERIFY(!probe(path(QStringLiteral("missing.mp4"))).known);
        QVERIFY(!parseInputFacts("not json").known);
        QVERIFY(!parseInputFacts("[1,2]").known);
    }

    void statedValues_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("seconds");
        // Every row starts with the same 8x6 video stream, so shownWidth can be checked against
        // the rotation alone.
        const QByteArray head = R"({"streams":[{"codec_type":"video","width":8,"height":6,)";
        // A display matrix angle is negated: -90 becomes rotation 90. The rate comes from
        // avg_frame_rate 30000/1001, about 29.97, and the duration from format.
        QTest::newRow("display matrix -90 turns right")
            << head +
                   R"("side_data_list":[{"rotation":-90}],"avg_frame_rate":"30000/1001"}],"format":{"duration":"4.5"}})"
            << 90 << 30000.0 / 1001 << 4.5;
        // Matrix 90 negated is -90, which maps to 270. avg_frame_rate 0/0 is unusable, so
        // r_frame_rate 25/1 is taken. An empty format gives duration -1.
        QTest::newRow("matrix 90, no rate")
            << head +
                   R"("side_data_list":[{"rotation":90}],"avg_frame_rate":"0/0","r_frame_rate":"25/1"}],"format":{}})"
            << 270 << 25.0 << -1.0;
        // The older rotate tag is used as it stands, 180. With no rate field the rate is 0, and a
        // duration of "N/A" gives -1.
        QTest::newRow("old rotate tag, duration N/A")
            << head + R"("tags":{"rotate":"180"}}],"format":{"duration":"N/A"}})" << 180 << 0.0
            << -1.0;
        // With no duration in format, the stream's own duration of 7.25 is used.
        QTest::newRow("stream duration only")
            << head + R"("duration":"7.25"}],"format":{}})" << 0 << 0.0 << 7.25;
    }
    void statedValues()
    {
        QFETCH(QByteArray, json);
        const InputFacts f = parseInputFacts(json);
        QVERIFY(f.known);
        QTEST(f.rotation, "rotation");
        QFETCH(double, rate);
        QVERIFY(qAbs(f.frameRate - rate) < 1e-6);
        QTEST(f.duration, "seconds");
        // Rotations of 90 or 270 swap the sides, so the shown width is the height 6. Rotations of
        // 0 or 180 keep the width 8.
        QCOMPARE(f.shownWidth(), f.rotation % 180 ? 6 : 8);
    }

    // The run reads an input only when a setting needs it, and a probe that
    // hangs is ended by Stop with the run.
    void runProbesOncePerFileAndOutput()
    {
        QTemporaryDir dest;
        const QString marks = path(QStringLiteral("probed.txt"));
        // The wrapper appends one line to marks for each call, then execs the real ffprobe, so the
        // line count equals the number of probes.
        const QString prober =
            Fixtures::writeScript(path(QStringLiteral("prober.sh")),
                                  QStringLiteral("echo probed >> '%1'\nexec '%2' \"$@\"\n")
                                      .arg(marks, Fixtures::ffprobe()));
        QVERIFY(!prober.isEmpty());
        const QString clip = Fixtures::sharedClip();
        const QString other = path(QStringLiteral("other.mkv"));
        QVERIFY(QFile::copy(clip, other));
        // marks is never cleared, so the counts add up across passes. After the first pass there
        // are 4 lines; the copy pass adds 4 more for a total of 8. This order must be kept.
        for (const bool copy : {false, true}) {
            PlainJobList jobs;
            RunSettings settings;
            settings.destination = dest.path();
            settings.copyStreams = copy;
            QStringList statuses;
            // The run reads its settings through this callback on demand, so it sees the
            // copyStreams value set for this pass.
            BatchRun run(jobs, {[&] { return settings; }, {}, [] { return FilterOptions{}; }});
            run.setProbeProgram(prober);
            QObject::connect(&run, &BatchRun::entryFinished, &run,
                             [&](quint64, JobState state) { statuses << jobStateWord(state); });
            jobs.index.add(clip);
            jobs.index.add(other);
            QVERIFY(runBatchToEnd(run));
            QCOMPARE(statuses, QStringList({"OK", "OK"}));
            QFile file(marks);
            // If the marks file does not exist, no probe ran, and the count is 0.
            const int probes = file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
            // Each file's input once, for its streams, and its output's
            // header once, by the check; copying streams asks nothing more.
            QCOMPARE(probes, copy ? 8 : 4);
        }
    }

    void stopEndsAHangingProbe()
    {
        const QString pidFile = path(QStringLiteral("prober.pid"));
        // $$ is the shell's PID, and exec keeps that PID for sleep. The PID in the file is
        // therefore the hanging process itself.
        const QString prober =
            Fixtures::writeScript(path(QStringLiteral("hang.sh")),
                                  QStringLiteral("echo $$ > '%1'\nexec sleep 60\n").arg(pidFile));
        PlainJobList jobs;
        RunSettings settings;
        QTemporaryDir dest;
        settings.destination = dest.path();
        // Reads every input; a quality level reads one only for libopenh264.
        settings.copyStreams = true;
        BatchRun run(jobs, {[&] { return settings; }, {}, [] { return FilterOptions{}; }});
        run.setProbeProgram(prober);
        jobs.index.add(Fixtures::sharedClip());
        QSignalSpy finished(&run, &BatchRun::runFinished);
        QVERIFY(run.start());
        // Waits up to 10 s until the PID file has content, meaning the probe has started, before
        // asking the run to stop.
        QTRY_VERIFY_WITH_TIMEOUT(QFile(pidFile).size() > 0, 10000);
        run.stop();
        QVERIFY(finished.wait(10000));
        // The first runFinished argument must be true after a stop during a probe.
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pid = file.readAll().trimmed();
        // The check relies on Linux's /proc: the entry for the sleeping process must vanish within
        // 5 s, long before its 60 s sleep would end.
        QTRY_VERIFY_WITH_TIMEOUT(
            !QFile::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid)), 5000);
    }
};

QTEST_GUILESS_MAIN(TestInputProbe)
#include "tst_inputprobe.moc"
