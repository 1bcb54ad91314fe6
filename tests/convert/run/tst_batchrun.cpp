/*
 * Runs whole conversion batches through BatchRun and checks what each entry ends as and what is
 * left on disk. The encoder is the real one, a shell script put in its place, or a fake launcher.
 * Harness bundles a job list, settings, filters and a BatchRun whose hooks read the settings and
 * filters at call time, so a test can change them while the run goes on. It records every error
 * text and every finished entry's status word and output path. Input clips are made with ffmpeg
 * where needed, and ffprobe reads back the codecs, sizes and tags of the outputs.
 */
#include "convert/format/profile.h"
#include "convert/run/batchrun.h"
#include "fakelauncher.h"
#include "listjobs.h"
#include "mediafixtures.h"
#include "platform/systemlauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Lets FakeChild be a QTest data column in faultsOnlyTheLauncherSees.
Q_DECLARE_METATYPE(FakeChild)

namespace {

// BatchRun is declared after the members it is given, and members are built in declaration order,
// so jobs and the hook targets exist before run is constructed.
struct Harness
{
    PlainJobList jobs;
    RunSettings settings;
    FilterChain filters;
    // Log texts that came with errorToShow, in order.
    QStringList errorsShown;
    BatchRun run;
    QList<QPair<QString, QString>> finished; // status, output

    // Takes the system launcher unless a test passes a fake one. The hooks capture this, so each
    // read returns settings and filters as they are at that moment.
    explicit Harness(Platform::ProcessLauncher &launcher = Platform::systemLauncher())
        : run(jobs, BatchRun::Hooks{[this] { return settings; }, [this] { return filters; }},
              launcher)
    {
        // Records the error text and calls resume() straight away, so no test waits on an error.
        QObject::connect(&run, &BatchRun::errorToShow, &run, [this](quint64, const QString &log) {
            errorsShown << log;
            run.resume();
        });
        // Stores the state as its word (OK, Error, Stopped) together with the output path, and
        // drops the id and the third string.
        QObject::connect(&run, &BatchRun::entryFinished, &run,
                         [this](quint64, JobState state, const QString &, const QString &output) {
                             finished.append({jobStateWord(state), output});
                         });
    }
    // Returns the id the list gives the new entry.
    quint64 add(const QString &path) { return jobs.index.add(path); }
    // Hands the run to runBatchToEnd with a two-minute default timeout.
    bool runToEnd(int timeoutMs = 120000) { return runBatchToEnd(run, timeoutMs); }
};

} // namespace

class TestBatchRun : public QObject
{
    Q_OBJECT
    QString m_clip;
    // Holds the inputs that realWorldInput makes for the life of the test object, so each is made
    // once.
    QTemporaryDir m_inputs;

    // Runs ffmpeg quietly with overwriting on, and gives the output as a file: URL so the path is
    // always taken as a local file. The result is true only when ffmpeg ends within 60 s with exit
    // code 0.
    static bool ffmpegMakes(const QString &path, const QStringList &arguments)
    {
        QProcess encoder;
        encoder.start(Fixtures::ffmpeg(), QStringList{QStringLiteral("-v"), QStringLiteral("error"),
                                                      QStringLiteral("-y")} +
                                              arguments +
                                              QStringList{QStringLiteral("file:") + path});
        return encoder.waitForFinished(60000) && encoder.exitCode() == 0;
    }

    // Made once per program: a 1 s phone-style portrait clip (160x90 stored,
    // turned 90 degrees), a 1 s 35x23 clip, 1 s of sound alone.
    QString realWorldInput(const QString &name)
    {
        const QString path = m_inputs.filePath(name);
        // A file already made for an earlier row is reused.
        if (QFileInfo::exists(path))
            return path;
        const QStringList sound = {QStringLiteral("-f"), QStringLiteral("lavfi"),
                                   QStringLiteral("-i"),
                                   QStringLiteral("sine=frequency=440:duration=1")};
        // testsrc2 makes even sizes only; the scale after it makes any.
        const auto picture = [](const char *size) {
            // testsrc2 at 160x96, then scaled: to 160:90 for the portrait source and to 35:23 for
            // the odd size.
            return QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("testsrc2=size=160x96:rate=25:duration=1,scale=%1")
                                   .arg(QLatin1String(size))};
        };
        // Stays false for any name not handled below, so the caller gets an empty path.
        bool made = false;
        // The turn is written as a copy's metadata, as the encoder takes it.
        const QString upright = m_inputs.filePath(QStringLiteral("upright.mp4"));
        // Two steps: encode a 160x90 H.264 clip with sound, then copy its streams unchanged into
        // the final file with the rotation tag on the video. The clip counts as made only when
        // both steps succeed.
        if (name == QLatin1String("portrait.mp4"))
            made =
                ffmpegMakes(upright,
                            picture("160:90") + sound +
                                QStringList{QStringLiteral("-c:v"), QStringLiteral("libx264"),
                                            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                                            QStringLiteral("-c:a"), QStringLiteral("aac")}) &&
                ffmpegMakes(path, {QStringLiteral("-i"), QStringLiteral("file:") + upright,
                                   QStringLiteral("-c"), QStringLiteral("copy"),
                                   QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=90")});
        else if (name == QLatin1String("odd.mkv"))
            made = ffmpegMakes(
                path, picture("35:23") + sound +
                          QStringList{QStringLiteral("-c:v"), QStringLiteral("ffv1"),
                                      QStringLiteral("-pix_fmt"), QStringLiteral("yuv444p"),
                                      QStringLiteral("-c:a"), QStringLiteral("flac")});
        else if (name == QLatin1String("sound.m4a"))
            made = ffmpegMakes(path,
                               sound + QStringList{QStringLiteral("-c:a"), QStringLiteral("aac")});
        return made ? path : QString();
    }

    // Reads the tag of the first video stream, such as hvc1; the text is empty when ffprobe prints
    // nothing for it.
    static QString codecTag(const QString &path)
    {
        QProcess prober;
        prober.start(Fixtures::ffprobe(),
                     {QStringLiteral("-v"), QStringLiteral("error"),
                      QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                      QStringLiteral("-show_entries"), QStringLiteral("stream=codec_tag_string"),
                      QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                      QStringLiteral("file:") + path});
        prober.waitForFinished(30000);
        return QString::fromUtf8(prober.readAllStandardOutput()).trimmed();
    }

private slots:
    // Fills m_clip, the input most tests use.
    void initTestCase() { FIXTURES_NEED_SHARED_CLIP(m_clip); }

    void emptyListDoesNothing()
    {
        Harness h;
        QSignalSpy started(&h.run, &BatchRun::runStarted);
        // With no entries, start() refuses and no runStarted goes out.
        QVERIFY(!h.run.start());
        QCOMPARE(started.count(), 0);
    }

    // Two rows for each profile that Profile::names() gives: one with the OpenH264 item on, one
    // with it off.
    void everyProfileWithBothEncoders_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("openH264");
        for (const QString &profile : Profile::names()) {
            QTest::addRow("%s OpenH264", qPrintable(profile)) << profile << true;
            QTest::addRow("%s Mpeg4", qPrintable(profile)) << profile << false;
        }
    }
    void everyProfileWithBothEncoders()
    {
        QFETCH(QString, profile);
        QFETCH(bool, openH264);
        QTemporaryDir dest;
        Harness h;
        // Settings: destination, profile, the OpenH264 item, and error boxes on.
        h.settings = {dest.path(), Profile::parse(profile).value(), openH264, true};
        h.add(m_clip);
        QVERIFY(h.runToEnd());
        QCOMPARE(h.finished.size(), 1);
        // The output takes the input's base name and the profile's extension.
        const QString expected =
            dest.filePath(QStringLiteral("clip.") + Profile::parse(profile)->extension());
        QCOMPARE(h.finished[0].second, expected);
        // On failure the whole run log is printed.
        QVERIFY2(h.finished[0].first == QLatin1String("OK"), qPrintable(h.run.log()));
        QVERIFY(Fixtures::probeOk(expected));
        const QStringList codecs = Fixtures::codecs(expected);
        // H.264 is required only when the OpenH264 item is on and the profile takes H.264 at all.
        if (openH264 && Profile::parse(profile)->takesH264())
            QVERIFY2(codecs.contains(QStringLiteral("h264")), qPrintable(codecs.join(u',')));
        // H.265 and AV1 whatever the encoder item.
        if (const QString own = Profile::parse(profile)->ownVideoCodec(); !own.isEmpty())
            QVERIFY2(codecs.contains(own), qPrintable(codecs.join(u',')));
        // No error texts, and the kept log begins with the encoder program, the first word of the
        // command line.
        QVERIFY(h.errorsShown.isEmpty());
        QVERIFY(h.run.log().startsWith(h.run.encoderProgram()));
        // What the encoder wrote under a hidden name is all in place now.
        QCOMPARE(QDir(dest.path())
                     .entryList({QStringLiteral(".*")},
                                QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // The H.265 and AV1 profiles on what phones and cameras give: a portrait
    // clip stored turned, an odd size (SVT-AV1 wants 64 pixels each way,
    // both encoders even sizes), sound alone; checked Quick and Full.
    void modernProfilesTakeRealWorldInputs_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("size");   // the output's picture; empty: none
        QTest::addColumn<QString>("codecs"); // as ffprobe lists them
        // Each profile with the video and audio codecs ffprobe should list, in that order.
        const struct
        {
            const char *profile, *codec, *audio;
        } profiles[] = {
            {"mp4-hevc", "hevc", "aac"}, {"mkv-av1", "av1", "vorbis"}, {"webm-av1", "av1", "opus"}};
        for (const auto &p : profiles) {
            const QString av =
                QStringLiteral("%1,%2").arg(QLatin1String(p.codec), QLatin1String(p.audio));
            // Every input under both output checks: 3 profiles, 2 checks and 3 inputs make 18
            // rows.
            for (const OutputCheck check : {OutputCheck::Quick, OutputCheck::Full}) {
                const char *word = check == OutputCheck::Quick ? "quick" : "full";
                // The stored 160x90 picture, turned 90 degrees, should come out upright as 90x160.
                QTest::addRow("%s portrait %s", p.profile, word)
                    << p.profile << "portrait.mp4" << int(check) << "90x160" << av;
                // 35x23 should come out as 64x64, for the HEVC profile as well.
                QTest::addRow("%s odd size %s", p.profile, word)
                    << p.profile << "odd.mkv" << int(check) << "64x64" << av;
                // With no picture, ffprobe lists only the audio codec and gives no size.
                QTest::addRow("%s sound only %s", p.profile, word)
                    << p.profile << "sound.m4a" << int(check) << "" << QString::fromLatin1(p.audio);
            }
        }
    }
    void modernProfilesTakeRealWorldInputs()
    {
        QFETCH(QString, profile);
        QFETCH(QString, input);
        QFETCH(int, check);
        QFETCH(QString, size);
        QFETCH(QString, codecs);
        // Builds the input on first use; an empty path means ffmpeg could not make it.
        const QString path = realWorldInput(input);
        QVERIFY(!path.isEmpty());
        QTemporaryDir dest;
        Harness h;
        h.settings = {dest.path(), Profile::parse(profile).value(), true, true};
        // OutputCheck travels through the data table as an int and is cast back here.
        h.settings.check = OutputCheck(check);
        h.add(path);
        QVERIFY(h.runToEnd());
        QCOMPARE(h.finished.size(), 1);
        // Only the log's last 2000 characters are printed.
        QVERIFY2(h.finished[0].first == QLatin1String("OK"), qPrintable(h.run.log().right(2000)));
        const QString output = h.finished[0].second;
        QCOMPARE(Fixtures::codecs(output).join(u','), codecs);
        QCOMPARE(Fixtures::videoSize(output), size);
        // The hvc1 tag is checked only for the MP4 HEVC output that has a picture.
        if (profile == QLatin1String("mp4-hevc") && !size.isEmpty())
            QCOMPARE(codecTag(output), QStringLiteral("hvc1"));
    }

    void outputAndProgressBelongToTheirEntry()
    {
        QTemporaryDir dest;
        Harness h;
        h.settings = {dest.path(), Profile::Mkv, false, true};
        h.settings.jobs = 2; // both at once: each one's lines must stay its own
        const QString second = dest.filePath(QStringLiteral("second.mp4"));
        // The copy lies in the destination, but the MKV profile gives its output another name than
        // the .mp4 input.
        QVERIFY(QFile::copy(m_clip, second));
        const QList<quint64> ids = {h.add(m_clip), h.add(second)};
        // Each entry's output as the logAppended signals delivered it, keyed by entry id.
        QHash<quint64, QString> output;
        QHash<quint64, QPair<double, double>> progress; // last position, duration
        QObject::connect(&h.run, &BatchRun::logAppended, &h.run,
                         [&](quint64 id, const QString &text) { output[id] += text; });
        QObject::connect(&h.run, &BatchRun::entryProgress, &h.run,
                         [&](quint64 id, double position, double duration) {
                             progress[id] = {position, duration};
                         });
        QVERIFY(h.runToEnd());
        for (const quint64 id : ids) {
            // Each entry's text holds its own Duration line exactly once; a line sent to the wrong
            // id would give 0 or 2.
            QCOMPARE(output.value(id).count(QStringLiteral("Duration: 00:00:01")), 1);
            // The last progress report gives a duration of about 1 s and a position past 0.9 s.
            QVERIFY(qAbs(progress.value(id).second - 1.0) < 0.1);
            QVERIFY(progress.value(id).first > 0.9);
        }
        // The run's own log is that of the entry that ended last.
        const QString last = h.run.log().section(u'\n', 1);
        QVERIFY(last == output.value(ids[0]) || last == output.value(ids[1]));
    }

    void outputNamesAreUnique()
    {
        QTemporaryDir dest;
        // clip.mp4 and clip (2).mp4 already exist, so the output must take the next number.
        QFile(m_clip).copy(dest.filePath(QStringLiteral("clip.mp4")));
        QFile(m_clip).copy(dest.filePath(QStringLiteral("clip (2).mp4")));
        Harness h;
        h.settings = {dest.path(), Profile::Mp4, false, true};
        // The input lies in the destination with the profile's extension.
        const QString input = dest.filePath(QStringLiteral("clip.mp4"));
        // The input's bytes before the run, to show afterwards that it was not overwritten.
        const QByteArray before = [&] {
            QFile f(input);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        h.add(input);
        QSignalSpy starting(&h.run, &BatchRun::entryStarting);
        QVERIFY(h.runToEnd());
        // The second argument of entryStarting is the output's file name.
        QCOMPARE(starting.first().at(1).toString(), QStringLiteral("clip (3).mp4"));
        QCOMPARE(h.finished[0].first, QStringLiteral("OK"));
        QFile again(input);
        again.open(QIODevice::ReadOnly);
        // The input is byte for byte unchanged.
        QCOMPARE(again.readAll(), before);
    }

    void hostileFileNames()
    {
        QTemporaryDir work;
        // Quotes, shell command substitutions, a separator, a newline, a leading dash, a protocol
        // prefix and non-ASCII text; the canary file appears only if a shell ran some name.
        const QStringList names = {
            QStringLiteral("quote\"double.mp4"),   QStringLiteral("it's.mp4"),
            QStringLiteral("$(touch canary).mp4"), QStringLiteral("`touch canary`.mp4"),
            QStringLiteral("a; touch canary.mp4"), QStringLiteral("new\nline.mp4"),
            QStringLiteral("-leading dash.mp4"),   QStringLiteral("pipe:1.mp4"),
            QStringLiteral("Ünïcødé 日本.mp4")};
        QDir().mkpath(work.filePath(QStringLiteral("in")));
        QDir().mkpath(work.filePath(QStringLiteral("out")));
        Harness h;
        h.settings = {work.filePath(QStringLiteral("out")), Profile::Mkv, true, true};
        for (const QString &name : names) {
            const QString path = work.filePath(QStringLiteral("in/") + name);
            QVERIFY(QFile::copy(m_clip, path));
            h.add(path);
        }
        QVERIFY(h.runToEnd());
        QCOMPARE(h.finished.size(), names.size());
        // Every name must convert and probe; the output path is printed on failure.
        for (const auto &[status, output] : std::as_const(h.finished)) {
            QVERIFY2(status == QLatin1String("OK"), qPrintable(output));
            QVERIFY2(Fixtures::probeOk(output), qPrintable(output));
        }
        // Nothing but the encoder ran: no shell made the canary anywhere.
        for (const QString &folder : {work.path(), work.filePath(QStringLiteral("in")),
                                      work.filePath(QStringLiteral("out")),
                                      QCoreApplication::applicationDirPath(), QDir::currentPath()})
            QVERIFY2(!QFile::exists(folder + QStringLiteral("/canary")), qPrintable(folder));
    }

    // Scripts stand in for the encoder; each row gives the expected status and whether the output
    // file stays.
    void outputSizeDecides_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("fileLeft");
        // An output of zero bytes is an error even with exit code 0, and the empty file is
        // removed.
        QTest::newRow("0-byte output") << kLastArg + QStringLiteral(": > \"$out\"; exit 0")
                                       << QStringLiteral("Error") << false;
        // As a full disk ends: bytes written, then failure.
        QTest::newRow("bytes written, failing exit code")
            << kLastArg + QStringLiteral("printf x > \"$out\"; exit 1") << QStringLiteral("Error")
            << false;
        // The script kills itself with signal 9 after writing a byte; the byte does not make it a
        // success.
        QTest::newRow("bytes written, killed")
            << kLastArg + QStringLiteral("printf x > \"$out\"; kill -9 $$")
            << QStringLiteral("Error") << false;
        // A real clip copied into place with exit code 0 is the only row that passes.
        QTest::newRow("bytes written, exit 0")
            << kLastArg + QStringLiteral("cp '%1' \"$out\"").arg(m_clip) << QStringLiteral("OK")
            << true;
        // Without the kLastArg prefix the script writes no output, only a message on stderr, and
        // exits 0.
        QTest::newRow("no output") << QStringLiteral("echo 'something broke' >&2; exit 0")
                                   << QStringLiteral("Error") << false;
    }
    void outputSizeDecides()
    {
        QFETCH(QString, script);
        QFETCH(QString, status);
        QFETCH(bool, fileLeft);
        QTemporaryDir dest;
        Harness h;
        // writeScript gives the program that replaces the encoder.
        h.run.setEncoderProgram(
            Fixtures::writeScript(dest.filePath(QStringLiteral("enc")), script));
        h.settings = {dest.path(), Profile::Mp4, true, true};
        h.add(m_clip);
        QVERIFY(h.runToEnd());
        QCOMPARE(h.finished[0].first, status);
        QCOMPARE(QFile::exists(dest.filePath(QStringLiteral("clip.mp4"))), fileLeft);
        // Exactly one error text for a failed entry, none for a good one.
        QCOMPARE(h.errorsShown.size(), status == QLatin1String("Error") ? 1 : 0);
        // Only the script may remain, plus the output when it is kept: no hidden or partial files.
        const QStringList left =
            fileLeft ? QStringList{QStringLiteral("clip.mp4"), QStringLiteral("enc")}
                     : QStringList{QStringLiteral("enc")};
        QCOMPARE(QDir(dest.path()).entryList(QDir::Files), left);
    }

    void utf8SplitAcrossChunks()
    {
        QTemporaryDir dest;
        Harness h;
        // "é" is C3 A9; the two bytes arrive in separate reads.
        h.run.setEncoderProgram(Fixtures::writeScript(
            dest.filePath(QStringLiteral("enc")),
            QStringLiteral("printf 'caf\\303'; sleep 0.3; printf '\\251 ok\\n'")));
        // The script writes no output file, so the entry ends in error with error boxes on.
        h.settings = {dest.path(), Profile::Mp4, true, true};
        h.add(m_clip);
        QVERIFY(h.runToEnd());
        // The two halves of é were joined before decoding; decoding each read alone would lose the
        // character.
        QVERIFY2(h.run.log().contains(QStringLiteral("café ok\n")), qPrintable(h.run.log()));
        // The entry fails because no output was written, so there is one error text.
        QCOMPARE(h.errorsShown.size(), 1);
        // The box gets the log without the command line.
        QVERIFY(h.errorsShown[0].startsWith(QStringLiteral("café ok")));
    }

    void encoderOrDestinationMissing_data()
    {
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("logHas");
        // Only the missing-encoder row exists; an empty destination column stands for the test's
        // temporary folder.
        QTest::newRow("missing encoder") << QStringLiteral("/nonexistent/ffmpeg") << QString()
                                         << QStringLiteral("The encoder could not be started");
    }
    void encoderOrDestinationMissing()
    {
        QFETCH(QString, encoder);
        QFETCH(QString, destination);
        QFETCH(QString, logHas);
        QTemporaryDir dest;
        Harness h;
        if (!encoder.isEmpty())
            h.run.setEncoderProgram(encoder);
        // A non-empty destination column replaces the temporary folder.
        h.settings = {destination.isEmpty() ? dest.path() : destination, Profile::Mp4, true, true};
        h.add(m_clip);
        QVERIFY(h.runToEnd());
        QCOMPARE(h.finished[0].first, QStringLiteral("Error"));
        QVERIFY2(h.run.log().contains(logHas), qPrintable(h.run.log()));
        // Trying a program under /nonexistent must not create that folder.
        QVERIFY(!QDir(QStringLiteral("/nonexistent")).exists());
    }

    // What only the launcher can report: the run must still call them errors,
    // say why in the log and leave no partial output behind.
    void faultsOnlyTheLauncherSees_data()
    {
        QTest::addColumn<FakeChild>("child");
        QTest::addColumn<QString>("logHas");
        // A start failure seen only by the launcher, with the system's reason text.
        FakeChild forkFails;
        forkFails.startError = QStringLiteral("Resource temporarily unavailable");
        QTest::newRow("present but cannot be started")
            << forkFails
            << QStringLiteral("The encoder could not be started: Resource temporarily unavailable");
        FakeChild crash;
        // A statistics line with no newline at its end.
        crash.output = "frame=   12 fps=0.0 q=28.0 size=     256kB time=00:00:00.48";
        crash.fileBytes = "partial";
        // Crashed with exit code 0: the exit status, not the code, must make it an error.
        crash.exitStatus = Platform::LaunchedProcess::ExitStatus::Crashed;
        crash.exitCode = 0;
        // The unterminated last line gets its newline before the abnormal-end note.
        QTest::newRow("crashed mid-output, exit code 0")
            << crash << QStringLiteral("time=00:00:00.48\nThe encoder was ended abnormally.\n");
    }
    void faultsOnlyTheLauncherSees()
    {
        QFETCH(FakeChild, child);
        QFETCH(QString, logHas);
        QTemporaryDir dest;
        // Every launch goes to the fake child instead of a real process.
        FakeLauncher launcher(child);
        Harness h(launcher);
        h.settings = {dest.path(), Profile::Mp4, false, true};
        h.add(m_clip);
        QVERIFY(h.runToEnd());
        QCOMPARE(h.finished.size(), 1);
        QCOMPARE(h.finished[0].first, QStringLiteral("Error"));
        QVERIFY2(h.run.log().contains(logHas), qPrintable(h.run.log()));
        QCOMPARE(h.errorsShown.size(), 1);
        // No output, partial or finished, remains in the destination.
        QVERIFY(QDir(dest.path()).isEmpty());
    }

    void errorBoxesOnlyWhenSwitchedOn()
    {
        QTemporaryDir dest;
        // The same failing script, first with error boxes on and then off.
        for (const bool show : {true, false}) {
            Harness h;
            h.run.setEncoderProgram(Fixtures::writeScript(dest.filePath(QStringLiteral("enc")),
                                                          QStringLiteral("echo failed")));
            h.settings = {dest.path(), Profile::Mp4, true, show};
            // The inputs do not exist; the script never reads them.
            for (const char *name : {"/a.mp4", "/b.mp4", "/c.mp4"})
                h.add(dest.path() + QLatin1String(name));
            QVERIFY(h.runToEnd());
            // Each of the three failed entries shows a box only while boxes are on.
            QCOMPARE(h.errorsShown.size(), show ? 3 : 0);
            // The log holds the command, with the script's path first, whether boxes show or not.
            QVERIFY(h.run.log().contains(QStringLiteral("enc -y -i ")));
        }
    }

    void settingsReadAfreshAndEntriesFollowed()
    {
        QTemporaryDir dest;
        Harness h;
        // Writes one byte to the output path and exits 0, enough for an OK.
        h.run.setEncoderProgram(
            Fixtures::writeScript(dest.filePath(QStringLiteral("enc")),
                                  kLastArg + QStringLiteral("printf x > \"$out\"")));
        h.settings = {dest.path(), Profile::Mp4, true, true};
        const quint64 a = h.add(dest.filePath(QStringLiteral("a.avi")));
        const quint64 b = h.add(dest.filePath(QStringLiteral("b.avi")));
        const quint64 c = h.add(dest.filePath(QStringLiteral("c.avi")));
        // While b's encoder runs: remove a (done) and b (running); switch the profile.
        QObject::connect(&h.run, &BatchRun::logReset, &h.run, [&] {
            // finished holds exactly a's result from a's end until c's, because b's result is
            // dropped, so this fires on any log reset in that span, b's first.
            if (h.finished.size() == 1) {
                h.jobs.index.remove(a);
                h.jobs.index.remove(b);
                h.settings.profile = Profile::Mkv;
            }
        });
        QSignalSpy starting(&h.run, &BatchRun::entryStarting);
        QVERIFY(h.runToEnd());
        // All three entries started, and c last.
        QCOMPARE(starting.count(), 3);
        QCOMPARE(starting.at(2).at(0).value<quint64>(), c);
        QCOMPARE(h.finished.size(), 2); // b's result is dropped
        QCOMPARE(h.jobs.statuses.value(c), QStringLiteral("OK"));
        // c's output is MKV: the profile was read again for c after the switch.
        QCOMPARE(h.finished[1].second, dest.filePath(QStringLiteral("c.mkv")));
        // b, removed while running, gets no status.
        QVERIFY(!h.jobs.statuses.contains(b));
        // file k of n follows the list as it is.
        QCOMPARE(starting.at(0).at(3).toInt(), 3);
        QCOMPARE(starting.at(2).at(2).toInt(), 3);
        // c's start reports 3 both as its place and as the total.
        QCOMPARE(starting.at(2).at(3).toInt(), 3);
    }

    void stopEndsTheEncoderAndRemovesPartialOutput()
    {
        QTemporaryDir dest;
        Harness h;
        const QString pidFile = dest.filePath(QStringLiteral("pid"));
        // Writes partial output and its pid, then execs sleep, so that pid is the process the stop
        // must end.
        h.run.setEncoderProgram(Fixtures::writeScript(
            dest.filePath(QStringLiteral("enc")),
            kLastArg + QStringLiteral("printf partial > \"$out\"; echo $$ > '%1'; exec sleep 30")
                           .arg(pidFile)));
        h.settings = {dest.path(), Profile::Mp4, true, true};
        const quint64 a = h.add(dest.filePath(QStringLiteral("a.avi")));
        const quint64 b = h.add(dest.filePath(QStringLiteral("b.avi")));
        QSignalSpy done(&h.run, &BatchRun::runFinished);
        QVERIFY(h.run.start());
        // Waits until the script has written its pid, so the stop comes while it sleeps.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile) && QFile(pidFile).size() > 0, 10000);
        QVERIFY2(QFile::exists(dest.filePath(QStringLiteral("a.mp4"))), qPrintable(h.run.log()));
        // Stops during entry a; b must never start.
        h.run.stop();
        QVERIFY(done.wait(10000));
        QCOMPARE(done.first().at(0).toBool(), true);
        // a ends as Stopped; below, b has no status, a's partial output is gone and no error box
        // showed.
        QCOMPARE(h.jobs.statuses.value(a), QStringLiteral("Stopped"));
        QVERIFY(!h.jobs.statuses.contains(b));
        QVERIFY(!QFile::exists(dest.filePath(QStringLiteral("a.mp4"))));
        QVERIFY(h.errorsShown.isEmpty());
        QFile f(pidFile);
        f.open(QIODevice::ReadOnly);
        const QByteArray pid = f.readAll().trimmed();
        // The sleep process is gone from /proc, so stopping ended the encoder's process itself.
        QVERIFY(!QFile::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid)));
    }

    void oddSizesBecomeEven_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("openH264");
        QTest::newRow("MP4") << QStringLiteral("MP4") << true;
        QTest::newRow("MKV") << QStringLiteral("MKV") << true;
        // The container's own default is libx264 in 4:2:0 too.
        QTest::newRow("MOV with the Mpeg4 item") << QStringLiteral("MOV") << false;
    }
    void oddSizesBecomeEven()
    {
        QFETCH(QString, profile);
        QFETCH(bool, openH264);
        QTemporaryDir dest;
        const QString odd = dest.filePath(QStringLiteral("odd.mkv"));
        // A half-second clip of 321x241, odd both ways.
        QVERIFY(Fixtures::makeClip(odd, 0.5, QStringLiteral("321x241")));
        Harness h;
        h.settings = {dest.filePath(QStringLiteral("out")), Profile::parse(profile).value(),
                      openH264, true};
        h.add(odd);
        QVERIFY(h.runToEnd());
        QVERIFY2(h.finished[0].first == QLatin1String("OK"), qPrintable(h.run.log()));
        // Each side rounds down to the even size below it: 320x240.
        QCOMPARE(Fixtures::videoSize(h.finished[0].second), QStringLiteral("320x240"));
    }

    void missingDestinationIsCreated()
    {
        QTemporaryDir dest;
        // Three missing levels, one of them with a space.
        const QString folder = dest.filePath(QStringLiteral("a/b c/d"));
        Harness h;
        h.settings = {folder, Profile::Webm, true, true};
        h.add(m_clip);
        QVERIFY(h.runToEnd());
        QCOMPARE(h.finished[0].first, QStringLiteral("OK"));
        QVERIFY(Fixtures::probeOk(folder + QStringLiteral("/clip.webm")));
    }

    void destinationThatCannotBeMadeStopsTheStart()
    {
        QTemporaryDir dest;
        // A plain file where a folder of the destination path should be.
        QFile(dest.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly);
        Harness h;
        h.settings = {dest.filePath(QStringLiteral("file/sub")), Profile::Mp4, true, true};
        h.add(m_clip);
        QSignalSpy refused(&h.run, &BatchRun::cannotStart);
        QSignalSpy started(&h.run, &BatchRun::runStarted);
        // start() refuses before any entry runs and emits cannotStart once, with the system's
        // reason at the end of the message.
        QVERIFY(!h.run.start());
        QCOMPARE(started.count(), 0);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused[0][0].toString(),
                 QStringLiteral("The destination folder \"%1/file/sub\" cannot be created: Not a "
                                "directory.")
                     .arg(dest.path()));
    }

    void relativeDestinationUsesTheBase()
    {
        QTemporaryDir base;
        Harness h;
        // A relative destination, resolved against relativeBase rather than the current folder.
        h.settings = {QStringLiteral("out"), Profile::Mkv, true, true};
        h.settings.relativeBase = base.path();
        h.add(m_clip);
        QVERIFY(h.runToEnd());
        // The output lands under base/out.
        QCOMPARE(h.finished[0],
                 (QPair<QString, QString>{QStringLiteral("OK"),
                                          base.filePath(QStringLiteral("out/clip.mkv"))}));
        // The encoder wrote beside the output, under a hidden name.
        QVERIFY(h.run.log().contains(QStringLiteral(" file:") +
                                     base.filePath(QStringLiteral("out/.clip.mkv.ambrell-"))));
    }

    void playlistListsEverySegmentAndOverwritesNothing()
    {
        QTemporaryDir dest;
        const QString clip = dest.filePath(QStringLiteral("in/talk.mkv"));
        QDir().mkpath(dest.filePath(QStringLiteral("in")));
        // A 13 s clip in a subfolder, so its segments and playlist go to the destination beside
        // the user's files.
        QVERIFY(Fixtures::makeClip(clip, 13));
        // The user's own files with segment-like names.
        for (const char *name : {"talk0.ts", "talk_0.ts"}) {
            // User files whose names look like segments of a talk output.
            QFile f(dest.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("mine");
        }
        Harness h;
        h.settings = {dest.path(), Profile::M3u8, true, true};
        h.add(clip);
        QVERIFY(h.runToEnd());
        // The playlist is named talk (2) although no talk.m3u8 exists, so the segment names count
        // when a free name is chosen.
        const QString playlist = dest.filePath(QStringLiteral("talk (2).m3u8"));
        QCOMPARE(h.finished[0], (QPair<QString, QString>{QStringLiteral("OK"), playlist}));
        QFile list(playlist);
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(list.readAll());
        // Seven segments for 13 s of input.
        QCOMPARE(text.count(QStringLiteral("#EXTINF")), 7);
        // Segment names are the playlist's base name followed by _0 for the first.
        QVERIFY(text.contains(QStringLiteral("\ntalk (2)_0.ts\n")));
        // The playlist is complete, ending with the end-of-list tag.
        QVERIFY(text.trimmed().endsWith(QStringLiteral("#EXT-X-ENDLIST")));
        for (const char *name : {"talk0.ts", "talk_0.ts"}) {
            QFile f(dest.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("mine"));
        }
        // The playlist plays for about the input's 13 s.
        QVERIFY(qAbs(Fixtures::duration(playlist) - 13.0) < 0.5);
    }

    void failedPlaylistLeavesNoSegments()
    {
        QTemporaryDir dest;
        Harness h;
        // The script finds the argument after -hls_segment_filename, strips file:, writes three
        // segments from that pattern and then the playlist, and exits 1.
        h.run.setEncoderProgram(Fixtures::writeScript(
            dest.filePath(QStringLiteral("enc")),
            kLastArg +
                QStringLiteral("pattern=\"\"; prev=\"\"\n"
                               "for a; do [ \"$prev\" = -hls_segment_filename ] && "
                               "pattern=${a#file:}; prev=$a; done\n"
                               "for n in 0 1 2; do printf x > \"$(printf \"$pattern\" $n)\"; "
                               "done\nprintf x > \"$out\"; exit 1")));
        // Error boxes off.
        h.settings = {dest.path(), Profile::M3u8, true, false};
        h.add(m_clip);
        QVERIFY(h.runToEnd());
        QCOMPARE(h.finished[0].first, QStringLiteral("Error"));
        // The log shows the segment pattern the script was given.
        QVERIFY2(h.run.log().contains(QStringLiteral("clip_%d.ts")), qPrintable(h.run.log()));
        // Segments and playlist are all removed; only the script is left.
        QCOMPARE(QDir(dest.path()).entryList(QDir::Files), QStringList{QStringLiteral("enc")});
    }

    void soundProfilesCarryNoPicture_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("codec");
        QTest::newRow("MP3") << QStringLiteral("MP3") << QStringLiteral("mp3");
        QTest::newRow("WAV") << QStringLiteral("WAV") << QStringLiteral("pcm_s16le");
    }
    void soundProfilesCarryNoPicture()
    {
        QFETCH(QString, profile);
        QFETCH(QString, codec);
        QTemporaryDir dest;
        const QString image = dest.filePath(QStringLiteral("logo.png"));
        QVERIFY(Fixtures::makeImage(image));
        Harness h;
        // An overlay filter chain with an image input, which a sound-only output must not carry
        // over.
        h.filters = {QStringLiteral("-filter_complex"), QStringLiteral("scale=640:360,overlay=0:0"),
                     image};
        h.settings = {dest.path(), Profile::parse(profile).value(), true, true};
        h.add(m_clip);
        QVERIFY(h.runToEnd());
        QVERIFY2(h.finished[0].first == QLatin1String("OK"), qPrintable(h.run.log()));
        // The output holds only the audio codec.
        QCOMPARE(Fixtures::codecs(h.finished[0].second), QStringList{codec});
    }

    // A colour that tries to add a filter writing a file: the encoder gets
    // one (invalid) colour, fails, and the file is untouched.
    void colourCannotAddFilters_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("text colour") << 0;
        QTest::newRow("fade colour") << 1;
        QTest::newRow("colour balance") << 2;
    }
    void colourCannotAddFilters()
    {
        QFETCH(int, which);
        QTemporaryDir dest;
        const QString target = dest.filePath(QStringLiteral("precious.txt"));
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("keep me");
        }
        // A colour value with a comma and a second filter that would write to the target.
        const QString evil = QStringLiteral("white,metadata=mode=print:file=") + target;
        FilterOptions o;
        // Row 0 puts it in the text colour, row 1 in the fade-in colour, row 2 in the blue balance
        // value.
        if (which == 0) {
            o.textEnabled = true;
            o.textContent = QStringLiteral("x");
            o.textFontSize = 10;
            o.textColor = evil;
        } else if (which == 1) {
            o.fadeInEnabled = true;
            o.fadeInLastFrame = 5;
            o.fadeInColor = evil;
        } else {
            o.colorBalanceEnabled = true;
            o.colorBalanceRed = o.colorBalanceGreen = QStringLiteral("0");
            o.colorBalanceBlue = QStringLiteral("0,metadata=mode=print:file=") + target;
        }
        Harness h;
        h.filters = buildFilterChain(o, {});
        h.settings = {dest.path(), Profile::Mkv, true, false};
        h.add(m_clip);
        QVERIFY(h.runToEnd());
        // The encoder takes the whole value as one invalid colour, so the entry fails.
        QCOMPARE(h.finished[0].first, QStringLiteral("Error"));
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The target still holds its old text: the added filter never ran.
        QCOMPARE(f.readAll(), QByteArray("keep me"));
    }

    void settingsReadOncePerEntry()
    {
        QTemporaryDir dest;
        Harness h;
        h.run.setEncoderProgram(
            Fixtures::writeScript(dest.filePath(QStringLiteral("enc")),
                                  kLastArg + QStringLiteral("printf x > \"$out\"")));
        // Every read gives the other profile.
        int reads = 0;
        // A second run on the same list with a counting hook: odd reads give MP4, even reads WebM,
        // error boxes off, and the other two hooks null.
        BatchRun run(h.jobs, BatchRun::Hooks{[&] {
                                                 ++reads;
                                                 return RunSettings{dest.path(),
                                                                    reads % 2 ? Profile::Mp4
                                                                              : Profile::Webm,
                                                                    true, false};
                                             },
                                             nullptr, nullptr});
        // Uses the script the harness run was given as its encoder.
        run.setEncoderProgram(h.run.encoderProgram());
        h.add(dest.filePath(QStringLiteral("a.avi")));
        h.add(dest.filePath(QStringLiteral("b.avi")));
        QSignalSpy commands(&run, &BatchRun::entryCommand);
        QSignalSpy done(&run, &BatchRun::runFinished);
        QVERIFY(run.start());
        QVERIFY(done.wait(20000));
        // One command per entry.
        QCOMPARE(commands.count(), 2);
        for (const auto &call : std::as_const(commands)) {
            const QString command = call.at(1).toString();
            // Each command has both libx264 and the MP4 muxer, or neither, so codec and container
            // came from one read; two reads for one entry would mix MP4 with WebM.
            QCOMPARE(command.contains(QStringLiteral("libx264")),
                     command.contains(QStringLiteral(" -f mp4 ")));
        }
    }

    // Kinds users bring that the H.264 route's extra steps must not break:
    // sound without picture (an even-size step with no video), and a phone
    // clip stored landscape with a display rotation.
    void everydayInputs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("size");
        // Sound alone, to MP4 and to M3U8: no picture, so no size.
        QTest::newRow("sound only to MP4")
            << QStringLiteral("sound") << QStringLiteral("MP4") << QString();
        QTest::newRow("sound only to M3U8")
            << QStringLiteral("sound") << QStringLiteral("M3U8") << QString();
        // The clip stored with a 90-degree rotation tag must come out turned, at 120x160.
        QTest::newRow("rotated phone clip to MP4")
            << QStringLiteral("phone") << QStringLiteral("MP4") << QStringLiteral("120x160");
    }
    void everydayInputs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, profile);
        QFETCH(QString, size);
        QTemporaryDir dest;
        const QString input =
            dest.filePath(kind == QLatin1String("sound") ? QStringLiteral("talk.m4a")
                                                         : QStringLiteral("phone.mp4"));
        // Builds the input with ffmpeg: 3 s of sine tone, or a stream copy of the shared clip with
        // the rotation tag.
        QStringList args = {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")};
        if (kind == QLatin1String("sound"))
            args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                 << QStringLiteral("sine=duration=3");
        else
            args << QStringLiteral("-i") << m_clip << QStringLiteral("-c") << QStringLiteral("copy")
                 << QStringLiteral("-metadata:s:v:0") << QStringLiteral("rotate=90");
        // args gets the input path last, and ffmpeg must exit 0.
        QCOMPARE(QProcess::execute(Fixtures::ffmpeg(), args << input), 0);
        Harness h;
        h.settings = {dest.filePath(QStringLiteral("out")), Profile::parse(profile).value(), true,
                      true};
        h.add(input);
        QVERIFY(h.runToEnd());
        QVERIFY2(h.finished[0].first == QLatin1String("OK"), qPrintable(h.run.log()));
        const QString output = h.finished[0].second;
        // The output lasts within 0.3 s of the input.
        QVERIFY(qAbs(Fixtures::duration(output) - Fixtures::duration(input)) < 0.3);
        QCOMPARE(Fixtures::videoSize(output), size);
    }
};

// A QCoreApplication main with no GUI.
QTEST_GUILESS_MAIN(TestBatchRun)
#include "tst_batchrun.moc"
