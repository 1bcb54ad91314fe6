/*
 * Tests resize-to-fit, fades and colour values, from the options and command-line forms down to
 * the ffmpeg filter graph. Where ffmpeg is installed, it also runs real conversions and reads the
 * frames back. The pure checks call buildFilterChain with hand-made InputFacts, so no file is
 * probed. The encoder checks build clips in m_dir and drive a BatchRun through convert(). A Batch
 * records each job's final state word, and the run's log is gathered for failure messages. The
 * helpers run ffmpeg as a child process and reduce its output to raw bytes or to a mean brightness
 * per frame.
 */
#include "cli/cliarguments.h"
#include "convert/filters/colorvalue.h"
#include "convert/filters/filterchain.h"
#include "convert/filters/filterfields.h"
#include "convert/run/batchrun.h"
#include "convert/run/inputneeds.h"
#include "mediafixtures.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A minimal JobSource: the run reads its jobs from `index`, and each state it reports is kept as a
// word per job id, so a test can check outcomes after the run; progress is ignored.
class Batch : public JobSource
{
public:
    JobIndex index;
    // insert replaces any earlier word, so only the last state of each job remains; the tests look
    // up ids 1 and 2 for the first and second inputs added.
    QHash<quint64, QString> statuses;
    const JobIndex &jobs() const override { return index; }
    void setState(quint64 id, JobState state, JobProgress) override
    {
        statuses.insert(id, jobStateWord(state));
    }
    void clearStates() override { statuses.clear(); }
};

// True only if ffmpeg finishes within 60 s, exits normally and returns code 0; its output is
// discarded, and "-v error" keeps its messages to real errors.
bool ranFfmpeg(const QStringList &args)
{
    QProcess p;
    p.start(Fixtures::ffmpeg(), QStringList{QStringLiteral("-v"), QStringLiteral("error")} + args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Gives ffmpeg's standard output only when it exited normally with code 0, and an empty array
// otherwise, so callers read an empty result as a failure.
QByteArray runFfmpeg(const QStringList &args)
{
    QProcess p;
    p.start(Fixtures::ffmpeg(), QStringList{QStringLiteral("-v"), QStringLiteral("error")} + args);
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? p.readAllStandardOutput()
                                                                       : QByteArray();
}

// One frame at `seconds`, through `filter`, as raw bytes.
QByteArray frameAt(const QString &path, double seconds, const QString &filter)
{
    // With -ss placed before -i, ffmpeg seeks in the input before decoding, so the one frame
    // written is the first at or after `seconds`.
    QStringList args{QStringLiteral("-ss"), QString::number(seconds)};
    return runFfmpeg(args << QStringLiteral("-i") << path << QStringLiteral("-vf") << filter
                          << QStringLiteral("-frames:v") << QStringLiteral("1")
                          << QStringLiteral("-f") << QStringLiteral("rawvideo")
                          << QStringLiteral("-"));
}

// Each frame's mean brightness, 0 to 255, in one pass over the file.
QList<double> brightnessOfFrames(const QString &path)
{
    // Each frame is scaled to 8x8 in one-byte grey, so every frame is exactly 64 bytes of output,
    // and the loop steps through them 64 at a time.
    const QByteArray grey = runFfmpeg(
        {QStringLiteral("-i"), path, QStringLiteral("-vf"), QStringLiteral("scale=8:8,format=gray"),
         QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-")});
    QList<double> frames;
    // The bound at + 64 <= size drops a trailing partial frame; a failed ffmpeg run gives an empty
    // array and so an empty list.
    for (qsizetype at = 0; at + 64 <= grey.size(); at += 64) {
        double sum = 0;
        for (qsizetype i = at; i < at + 64; ++i)
            sum += quint8(grey[i]);
        // For example, 64 pixels that all read 128 give a mean of 128.
        frames << sum / 64;
    }
    return frames;
}

// Runs the batch over `inputs` with `filters`, into `dest`, as MP4.
bool convert(Batch &batch, const QStringList &inputs, const FilterOptions &filters,
             const QString &dest, QString &log)
{
    // Each input added becomes one job, in order; the tests then read the first job's state under
    // id 1 and the second under id 2.
    for (const QString &input : inputs)
        batch.index.add(input);
    BatchRun::Hooks hooks;
    hooks.settings = [dest] { return RunSettings{dest, Profile::Mp4, true, false}; };
    hooks.filterOptions = [filters] { return filters; };
    BatchRun run(batch, hooks);
    // After each entry the run's log is appended, so a failing check can print everything the run
    // wrote.
    QObject::connect(&run, &BatchRun::entryFinished, &run, [&run, &log] { log += run.log(); });
    QSignalSpy done(&run, &BatchRun::runFinished);
    // The spy exists before start(), so a quick runFinished is not missed; the result is true only
    // if the run starts and finishes within 120 s.
    return run.start() && done.wait(120000);
}

// Parses `args` as a command line with a placeholder input "in" appended; on a usage error it
// falls back silently to default FilterOptions.
FilterOptions cliFilters(const QStringList &args)
{
    QString error;
    const auto options = parseCliArguments(args + QStringList{QStringLiteral("in")}, {}, error);
    return options ? options->filters : FilterOptions();
}

} // namespace

// m_dir lives as long as the test object, so a clip made by one data row, such as the portrait
// clip, is reused by the later rows.
class TestFitAndFades : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Times before the end, made into times from the start of a file of
    // `duration` seconds.
    void fadeOutCountsFromTheEnd_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("graph"); // empty: the entry cannot be converted
        // 2 s before the end of 20 s gives st=20-2=18, and the fade runs for d=2-0=2.
        QTest::newRow("last 2 s of 20 s") << 2.0 << 0.0 << 20.0 << "fade=out:st=18:d=2:color=red";
        // 5 s to 2 s before the end of 10.5 s gives st=10.5-5=5.5 and d=5-2=3.
        QTest::newRow("5 s to 2 s before the end of 10.5 s")
            << 5.0 << 2.0 << 10.5 << "fade=out:st=5.5:d=3:color=red";
        // The bounds given in reverse order give the same graph as the row above.
        QTest::newRow("the wrong way round")
            << 2.0 << 5.0 << 10.5 << "fade=out:st=5.5:d=3:color=red";
        // A fade longer than the file starts at 0 and lasts the whole 3 s.
        QTest::newRow("longer than the file") << 5.0 << 0.0 << 3.0 << "fade=out:st=0:d=3:color=red";
        // Both bounds fall before the start: the fade starts at 0 with the smallest length shown,
        // 0.001 s.
        QTest::newRow("over before the file starts")
            << 5.0 << 4.0 << 3.0 << "fade=out:st=0:d=0.001:color=red";
        // 7.123-1 = 6.123, so milliseconds are kept in st.
        QTest::newRow("milliseconds") << 1.0 << 0.0 << 7.123 << "fade=out:st=6.123:d=1:color=red";
        QTest::newRow("length unknown") << 2.0 << 0.0 << -1.0 << "";
    }
    void fadeOutCountsFromTheEnd()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, duration);
        QFETCH(QString, graph);
        FilterOptions o = defaultFilterOptions();
        o.fadeOutEnabled = true;
        o.fadeOutUnit = FadeUnit::Seconds;
        o.fadeOutStartSeconds = from;
        o.fadeOutEndSeconds = to;
        InputFacts facts;
        facts.known = duration >= 0;
        facts.duration = duration;
        // A seconds fade-out is placed from facts.duration, so the same options give a different
        // graph for each file length.
        const FilterChain chain = buildFilterChain(o, nullptr, facts);
        QCOMPARE(chain.filterGraph, graph);
        // The -vf switch is given only when there is a graph to pass.
        QCOMPARE(chain.filterSwitch, graph.isEmpty() ? QString() : QStringLiteral("-vf"));
        // An error is reported exactly when no graph was built.
        QCOMPARE(chain.error.isEmpty(), !graph.isEmpty());
        // The frames form never needs the length.
        o.fadeOutUnit = FadeUnit::Frames;
        // Only the seconds fields were changed, so the frames form uses the default start and
        // count, 1 and 100, whatever `facts` holds.
        QCOMPARE(buildFilterChain(o, nullptr, facts).filterGraph,
                 QStringLiteral("fade=out:1:100:color=red"));
    }

    // Only a fade-out in seconds reads the input first: the plain run starts
    // no extra process.
    void inputIsReadOnlyForAFadeOutInSeconds()
    {
        FilterOptions o = defaultFilterOptions();
        // Default options need no facts about the input.
        QVERIFY(!needsInputFacts(RunSettings{}, o));
        // A seconds fade-in and a resize that keeps the aspect do not depend on the input's
        // length.
        o.fadeInEnabled = o.resizeEnabled = o.resizeKeepAspect = true;
        o.fadeInUnit = o.fadeOutUnit = FadeUnit::Seconds;
        QVERIFY(!needsInputFacts(RunSettings{}, o)); // the fade-out is off
        o.fadeOutEnabled = true;
        QVERIFY(needsInputFacts(RunSettings{}, o));
        // Switching the fade-out to frames removes the need again.
        o.fadeOutUnit = FadeUnit::Frames;
        QVERIFY(!needsInputFacts(RunSettings{}, o));
    }

    // The command line's forms; the graph is built for a 10 s input.
    void commandLineForms_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("graph"); // empty: a usage error
        // The text is split on single spaces, so each word becomes one argument.
        const auto l = [](const char *text) { return QString::fromUtf8(text).split(u' '); };
        // Well-known ffmpeg scale options: the picture is shrunk to fit inside 640x360, keeping
        // its shape, and both sides are kept even.
        const QString fit = QStringLiteral(
            "scale=640:360:force_original_aspect_ratio=decrease:force_divisible_by=2");
        // "fit" also pads to the full 640x360, with the picture centred: (ow-iw)/2 on each side.
        QTest::newRow("fit") << l("--resize 640:360:fit")
                             << fit +
                                    QStringLiteral(",pad=640:360:(ow-iw)/2:(oh-ih)/2:color=black");
        QTest::newRow("fit-nopad") << l("--resize 640:360:fit-nopad") << fit;
        QTest::newRow("FIT in capitals") << l("--resize 640:360:FIT-NOPAD") << fit;
        // A later --resize replaces the earlier one completely, fit included.
        QTest::newRow("plain resize after a fit")
            << l("--resize 640:360:fit --resize 640:360") << "scale=640:360";
        QTest::newRow("fit, unknown word") << l("--resize 640:360:stretch") << "";
        QTest::newRow("fit without a size") << l("--resize fit") << "";
        // A single seconds value is where the fade ends, so it starts at 0.
        QTest::newRow("fade-in to 1.5 s")
            << l("--fade-in 1.5s") << "fade=in:st=0:d=1.5:color=yellow";
        QTest::newRow("fade-in 0s:1.5s")
            << l("--fade-in 0s:1.5s") << "fade=in:st=0:d=1.5:color=yellow";
        // 2s:3s gives st=2 and d=3-2=1, with the colour given last.
        QTest::newRow("fade-in 2s:3s:white")
            << l("--fade-in 2s:3s:white") << "fade=in:st=2:d=1:color=white";
        QTest::newRow("fade-in backwards") << l("--fade-in 3s:2s") << "";
        QTest::newRow("fade-in mixed units") << l("--fade-in 1s:100") << "";
        QTest::newRow("fade-in three times") << l("--fade-in 1s:2s:3s") << "";
        QTest::newRow("fade-in negative") << l("--fade-in -1s:2s") << "";
        QTest::newRow("fade-in frames still")
            << l("--fade-in 1:25:black") << "fade=in:1:25:color=black";
        // On the 10 s input, 2 s before the end gives st=10-2=8.
        QTest::newRow("fade-out 2s:black")
            << l("--fade-out 2s:black") << "fade=out:st=8:d=2:color=black";
        // 5 s to 2 s before the end of 10 s gives st=5 and d=3; the colour is red, as with no
        // colour given (see the 0.5s row).
        QTest::newRow("fade-out 5s:2s:red")
            << l("--fade-out 5s:2s:red") << "fade=out:st=5:d=3:color=red";
        QTest::newRow("fade-out 0.5s") << l("--fade-out 0.5s") << "fade=out:st=9.5:d=0.5:color=red";
        QTest::newRow("fade-out backwards") << l("--fade-out 2s:5s") << "";
        QTest::newRow("fade-out bad colour") << l("--fade-out 2s:blak") << "";
        QTest::newRow("fade-out empty colour") << l("--fade-out 2s:") << "";
        QTest::newRow("fade-out no number") << l("--fade-out s") << "";
        // A later frames form replaces the earlier seconds form.
        QTest::newRow("fade-out frames after seconds")
            << l("--fade-out 2s --fade-out 5:9") << "fade=out:5:9:color=red";
        QTest::newRow("frames, bad colour") << l("--fade-in 1:25:blak") << "";
        QTest::newRow("text colour")
            << l("--text Hi --text-color #FF000080")
            << "drawtext=text='Hi':x=0:y=0:fontsize=24:fontcolor=#FF000080";
        QTest::newRow("text colour misspelt") << l("--text Hi --text-color whte") << "";
        QTest::newRow("text colour misspelt, text off") << l("--text-color whte") << "";
    }
    void commandLineForms()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, graph);
        QString error;
        // An input "in" is appended and the destination is left empty.
        const auto options = parseCliArguments(args << QStringLiteral("in"), QString(), error);
        QCOMPARE(options.has_value(), !graph.isEmpty());
        if (!options) {
            // Every usage error in this table starts with the same prefix naming the option.
            QVERIFY2(error.startsWith(QStringLiteral("bad value for --")), qPrintable(error));
            return;
        }
        InputFacts facts;
        facts.known = true;
        // Seconds fade-outs are placed against this 10 s length.
        facts.duration = 10;
        QCOMPARE(buildFilterChain(options->filters, nullptr, facts).filterGraph, graph);
    }

    // An invalid colour of a filter that is on stops the run before any
    // file, with one sentence naming the field; one of a filter that is off
    // does not.
    void invalidColourStopsTheRun()
    {
        // The inputs do not exist and the run is a dry run, so nothing is read or written.
        Batch batch;
        batch.index.add(QStringLiteral("/nowhere/a.mp4"));
        batch.index.add(QStringLiteral("/nowhere/b.mp4"));
        FilterOptions filters = defaultFilterOptions();
        // Both colours are invalid, but only the fade-out is enabled.
        filters.fadeOutColor = QStringLiteral("rde");
        filters.textColor = QStringLiteral("#12345");
        filters.fadeOutEnabled = true;
        BatchRun::Hooks hooks;
        hooks.settings = [] { return RunSettings{QDir::tempPath(), Profile::Mp4, true, false}; };
        hooks.filterOptions = [&filters] { return filters; };
        BatchRun run(batch, hooks);
        run.setDryRun(true);
        QSignalSpy refused(&run, &BatchRun::cannotStart);
        QSignalSpy started(&run, &BatchRun::runStarted);
        // The colours are checked before any job: the run refuses once, with a message about the
        // fade-out colour alone.
        QVERIFY(!run.start());
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(0).toString(),
                 QStringLiteral("The fade-out colour \"rde\" cannot be used. No colour is named "
                                "\"rde\"."));
        // Refusing emits no runStarted and sets no job state.
        QCOMPARE(started.count(), 0);
        QVERIFY(batch.statuses.isEmpty());
        // A colour name given in mixed case is accepted.
        filters.fadeOutColor = QStringLiteral("Red");
        QVERIFY(run.start()); // the text's colour is wrong, but the text is off
        // Waits for the dry run to end; the result is not checked.
        QSignalSpy(&run, &BatchRun::runFinished).wait(5000);
    }

    // A phone's portrait clip (coded 640x360, turned a quarter) resized to
    // 640x360 keeping its shape stays portrait: the encoder turns it upright
    // before the graph.
    void rotatedPortraitKeepsItsShape_data()
    {
        QTest::addColumn<QString>("resize");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("padded");
        QTest::newRow("fit") << "640:360:fit"
                             << "640x360" << true;
        // The upright picture is 360 wide and 640 high; fitting it into 360 of height gives a
        // width of 360*360/640 = 202.5, which is kept even as 202.
        QTest::newRow("fit-nopad") << "640:360:fit-nopad"
                                   << "202x360" << false;
    }
    void rotatedPortraitKeepsItsShape()
    {
        // Tests that need the encoder are skipped when it is missing.
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        QFETCH(QString, resize);
        QFETCH(QString, size);
        QFETCH(bool, padded);
        const QString plain = m_dir.filePath(QStringLiteral("landscape.mp4"));
        const QString portrait = m_dir.filePath(QStringLiteral("portrait.mp4"));
        // Built once; the second data row finds the file already in m_dir.
        if (!QFile::exists(portrait)) {
            // The clip is copied without re-encoding, with only the rotation tag added to its
            // video stream.
            QVERIFY(Fixtures::makeClip(plain, 1.0, QStringLiteral("640x360")));
            // As a phone writes it: the picture as the sensor sees it, and how
            // far a player turns it.
            QVERIFY(ranFfmpeg({QStringLiteral("-y"), QStringLiteral("-i"), plain,
                               QStringLiteral("-c"), QStringLiteral("copy"),
                               QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=90"),
                               QStringLiteral("-f"), QStringLiteral("mp4"), portrait}));
        }
        // The prober adds the turn after the size.
        QVERIFY(Fixtures::videoSize(portrait).startsWith(QLatin1String("640x360")));
        QTemporaryDir dest;
        Batch batch;
        QString log;
        QVERIFY(convert(batch, {portrait}, cliFilters({QStringLiteral("--resize"), resize}),
                        dest.path(), log));
        QVERIFY2(batch.statuses.value(1) == QLatin1String("OK"), qPrintable(log));
        // The encoder's own rotation must stay on, so the picture is turned upright before the
        // filter graph.
        QVERIFY2(!log.contains(QLatin1String("-noautorotate")), qPrintable(log));
        const QString output = dest.filePath(QStringLiteral("portrait.mp4"));
        QCOMPARE(Fixtures::videoSize(output), size);
        // Left of the picture: black padding; its middle: the test picture.
        const QByteArray edge =
            frameAt(output, 0.5, QStringLiteral("format=rgb24,crop=2:2:10:180"));
        QCOMPARE(edge.size(), 12);
        // The first pixel's three channels are summed. With padding, the 202-wide picture is
        // centred in 640, leaving about 219 black columns on the left, so x=10 is dark; without
        // padding, x=10 lies inside the picture.
        const int edgeSum = quint8(edge[0]) + quint8(edge[1]) + quint8(edge[2]);
        if (padded)
            QVERIFY2(edgeSum < 30, qPrintable(QString::number(edgeSum)));
        else
            QVERIFY2(edgeSum > 100, qPrintable(QString::number(edgeSum)));
    }

    // "--fade-out 2s:black" on clips of 3 s and 5 s: each ends dark, and its
    // first second is as it was.
    void secondsFadeOutEndsEveryClip()
    {
        // Needs the encoder both to make the clips and to convert them.
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        const QString shortClip = m_dir.filePath(QStringLiteral("three.mp4"));
        const QString longClip = m_dir.filePath(QStringLiteral("five.mp4"));
        QVERIFY(Fixtures::makeClip(shortClip, 3.0));
        QVERIFY(Fixtures::makeClip(longClip, 5.0));
        QTemporaryDir dest;
        Batch batch;
        QString log;
        QVERIFY(convert(batch, {shortClip, longClip},
                        cliFilters({QStringLiteral("--fade-out"), QStringLiteral("2s:black")}),
                        dest.path(), log));
        QCOMPARE(batch.statuses.value(1), QStringLiteral("OK"));
        QVERIFY2(batch.statuses.value(2) == QLatin1String("OK"), qPrintable(log));
        for (const QString &input : {shortClip, longClip}) {
            const QString output = dest.filePath(QFileInfo(input).fileName());
            const QList<double> before = brightnessOfFrames(input);
            const QList<double> after = brightnessOfFrames(output);
            // The fade must not drop or add frames, so the two lists line up frame by frame.
            QCOMPARE(after.size(), before.size());
            // 25 frames a second: the first second as it was.
            for (qsizetype i = 0; i < 25; ++i) {
                // The source must be bright enough (over 40) for a fade to show, and the output
                // may differ by less than 3.
                QVERIFY(before[i] > 40);
                QVERIFY2(qAbs(after[i] - before[i]) < 3,
                         qPrintable(QStringLiteral("%1, frame %2").arg(output).arg(i)));
            }
            // Half way through the last 2 s, and its very end.
            const qsizetype half = before.size() - 25;
            // Half way through the fade, the frame must be clearly darker (under 70% of the
            // source) but not yet black (over 10).
            QVERIFY2(after[half] < before[half] * 0.7 && after[half] > 10,
                     qPrintable(QString::number(after[half])));
            // The last frame must be nearly black.
            QVERIFY2(after.constLast() < 8, qPrintable(output));
        }
    }

    // The encoder's own colours, and what it refuses.
    void colourValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Empty rgba means the channels are not compared.
        QTest::addColumn<QList<int>>("rgba"); // empty: random or invalid
        // Whether the encoder itself is asked too: the forms that are easy to get wrong.
        QTest::addColumn<bool>("ask");
        using L = QList<int>;
        QTest::newRow("name") << "red" << true << L{255, 0, 0, 255} << false;
        QTest::newRow("name in any case") << "DarkOrange" << true << L{255, 140, 0, 255} << true;
        QTest::newRow("last name") << "YELLOWGREEN" << true << L{154, 205, 50, 255} << false;
        QTest::newRow("first name") << "aliceblue" << true << L{240, 248, 255, 255} << false;
        // Hex digits are read in any case.
        QTest::newRow("#RRGGBB") << "#1e90Ff" << true << L{30, 144, 255, 255} << false;
        QTest::newRow("0xRRGGBBAA") << "0x00ff0080" << true << L{0, 255, 0, 128} << false;
        QTest::newRow("bare hex digits") << "ff8000" << true << L{255, 128, 0, 255} << true;
        // An alpha of 0.5 gives 0.5*255 = 127.5, which is kept as 127.
        QTest::newRow("@ decimal") << "white@0.5" << true << L{255, 255, 255, 127} << true;
        // An alpha after @ may also be hex: 0x40 = 64.
        QTest::newRow("@ hex") << "#000000@0x40" << true << L{0, 0, 0, 64} << false;
        // An alpha given after @ replaces the AA digits: 0x44 becomes 255.
        QTest::newRow("@ overrides AA") << "0x11223344@1" << true << L{17, 34, 51, 255} << true;
        QTest::newRow("blanks around") << " blue " << true << L{0, 0, 255, 255} << true;
        QTest::newRow("random") << "Random" << true << L{} << false;
        QTest::newRow("random with alpha") << "random@0.3" << true << L{} << true;
        QTest::newRow("misspelt") << "whte" << false << L{} << false;
        QTest::newRow("empty") << "" << false << L{} << true;
        QTest::newRow("five digits") << "#12345" << false << L{} << true;
        QTest::newRow("three hex letters") << "bad" << false << L{} << true;
        // A lower-case 0x prefix is accepted, but 0X is not.
        QTest::newRow("0X in capitals") << "0XFF0000" << false << L{} << true;
        QTest::newRow("# and a name") << "#red" << false << L{} << false;
        QTest::newRow("alpha above 1") << "red@1.5" << false << L{} << false;
        QTest::newRow("alpha above 0xff") << "red@0x100" << false << L{} << true;
        QTest::newRow("alpha missing") << "red@" << false << L{} << false;
        QTest::newRow("alpha not a number") << "red@half" << false << L{} << false;
        // A comma would begin another filter in the graph, so it is refused.
        QTest::newRow("a filter after it") << "white,metadata=mode=print" << false << L{} << true;
    }
    void colourValues()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QList<int>, rgba);
        QFETCH(bool, ask);
        const ColorValue c = parseColorValue(text);
        QCOMPARE(c.valid, valid);
        // A problem text is set exactly when the value is invalid.
        QCOMPARE(c.problem.isEmpty(), valid);
        if (!rgba.isEmpty())
            QCOMPARE((QList<int>{c.red, c.green, c.blue, c.alpha}), rgba);
        // Random is set only for a valid value; in this table, every valid row with no expected
        // rgba is a random one.
        QCOMPARE(c.random, valid && rgba.isEmpty());
        // The encoder agrees, read where the chain puts a colour.
        if (!ask || Fixtures::ffmpeg().isEmpty())
            return;
        // The colour is escaped with escapeOptionValue as the value of a filter option. It is
        // passed to ffmpeg's color source, and the parse is compared with whether ffmpeg makes a
        // frame from it.
        const QByteArray made =
            runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("color=s=2x2:d=0.04:c=") + escapeOptionValue(text),
                       QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"),
                       QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
                       QStringLiteral("rgba"), QStringLiteral("-")});
        QCOMPARE(!made.isEmpty(), valid);
    }

    void pickedColourIsWrittenAsHex()
    {
        // Written as upper-case #RRGGBB, with AA appended only when an alpha is given: 0,0,10,128
        // gives #00000A80.
        QCOMPARE(colorValueText(255, 128, 0), QStringLiteral("#FF8000"));
        QCOMPARE(colorValueText(0, 0, 10, 128), QStringLiteral("#00000A80"));
        // Text written by colorValueText must parse back as valid.
        QVERIFY(parseColorValue(colorValueText(1, 2, 3, 4)).valid);
    }
};

QTEST_GUILESS_MAIN(TestFitAndFades)
#include "tst_fitandfades.moc"
