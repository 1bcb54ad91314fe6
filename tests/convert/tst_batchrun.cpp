/*
 * Tests BatchRun end to end, both with a real ffmpeg and with small shell scripts set as its
 * encoder program. Each test builds a Harness. Its ListJobs serves as the job list, its hooks hand
 * BatchRun the current RunSettings, and it collects the text BatchRun passes to the error-box
 * hook. runToEnd starts the run and waits for runFinished, so each test checks statuses, outputs
 * and the log only after the whole list is done. Scripts built on kLastArg write straight to the
 * output path, so a test controls output size, exit code, timing and the bytes on stdout.
 */
#include "convert/batchrun.h"
#include "convert/profiles.h"
#include "mediafixtures.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// In-memory job source. Statuses live in a hash keyed by job id, separate from the index, so a
// test can read what BatchRun reported for each entry.
class ListJobs : public JobSource
{
public:
    JobIndex index;
    QHash<quint64, QString> statuses;
    const JobIndex &jobs() const override { return index; }
    void setStatus(quint64 id, const QString &s) override
    {
        // An id that is no longer in the index gets no status.
        // settingsReadAfreshAndEntriesFollowed relies on this to check that a running entry, once
        // removed, leaves nothing behind.
        if (index.contains(id))
            statuses.insert(id, s);
    }
    void clearStatuses() override { statuses.clear(); }
};

// Members are built in declaration order, so jobs and settings exist before run's hooks start
// reading them through this.
struct Harness
{
    ListJobs jobs;
    RunSettings settings;
    QStringList errorsShown;
    BatchRun run;
    // One pair per entryFinished, in the order the signals arrive.
    QList<QPair<QString, QString>> finished; // status, output

    // The first hook returns settings by value each time it is called, so a test can change
    // h.settings during a run and BatchRun sees the change at its next read. The third hook stands
    // in for the error box and records every log passed to it.
    Harness()
        : run(jobs, BatchRun::Hooks{[this] { return settings; }, nullptr,
                                    [this](const QString &log) { errorsShown << log; }})
    {
        QObject::connect(
            &run, &BatchRun::entryFinished, &run,
            [this](quint64, const QString &status, const QString &, const QString &output) {
                finished.append({status, output});
            });
    }
    quint64 add(const QString &path) { return jobs.index.add(path); }
    // Returns false when start() refuses, for example on an empty list. The count check accepts a
    // runFinished the spy already caught before wait() began. A timeout with no signal yields
    // false.
    bool runToEnd(int timeoutMs = 120000)
    {
        QSignalSpy done(&run, &BatchRun::runFinished);
        if (!run.start())
            return false;
        return done.wait(timeoutMs) || done.count() == 1;
    }
};

// Fake encoder: the output path is its last argument, after "file:".
// The capability query ("-hide_banner -encoders") gets an empty answer.
const QString kLastArg = QStringLiteral("[ \"$1\" = -hide_banner ] && exit 0\n"
                                        "for a; do last=$a; done; out=${last#file:}\n");

} // namespace

class TestBatchRun : public QObject
{
    Q_OBJECT
    QString m_clip;

private slots:
    // Skips the whole suite when ffmpeg is absent. Every later test reads m_clip, so a missing
    // shared clip fails once here.
    void initTestCase()
    {
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        m_clip = Fixtures::sharedClip();
        QVERIFY(!m_clip.isEmpty());
    }

    // start() on an empty list must return false and must not emit runStarted.
    void emptyListDoesNothing()
    {
        Harness h;
        QSignalSpy started(&h.run, &BatchRun::runStarted);
        QVERIFY(!h.run.start());
        QCOMPARE(started.count(), 0);
    }

    // Two rows per profile name, one per encoder choice, so N profiles give 2N real encodes.
    void everyProfileWithBothEncoders_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("openH264");
        for (const QString &profile : Profiles::names()) {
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
        // The third value takes the row's encoder choice. The fourth turns error boxes on, as
        // errorBoxesOnlyWhenSwitchedOn shows.
        h.settings = {dest.path(), profile, openH264, true};
        h.add(m_clip);
        QVERIFY(h.runToEnd());
        QCOMPARE(h.finished.size(), 1);
        // The output is the input's base name with the profile in lower case, in the destination:
        // clip with profile MKV becomes dest/clip.mkv.
        const QString expected = dest.filePath(QStringLiteral("clip.") + profile.toLower());
        QCOMPARE(h.finished[0].second, expected);
        QVERIFY2(h.finished[0].first == QLatin1String("OK"), qPrintable(h.run.log()));
        QVERIFY(Fixtures::probeOk(expected));
        const QStringList codecs = Fixtures::codecs(expected);
        // Only profiles that take H.264 must show an h264 stream. The other rows are checked just
        // for a file that probes.
        if (openH264 && Profiles::takesH264(profile))
            QVERIFY2(codecs.contains(QStringLiteral("h264")), qPrintable(codecs.join(u',')));
        QVERIFY(h.errorsShown.isEmpty());
        // The log opens with the encoder program, so the command line comes before the encoder's
        // output.
        QVERIFY(h.run.log().startsWith(h.run.encoderProgram()));
    }

    void outputAndProgressBelongToTheirEntry()
    {
        QTemporaryDir dest;
        Harness h;
        h.settings = {dest.path(), QStringLiteral("MKV"), false, true};
        // A second name gives two distinct outputs, clip.mkv and second.mkv, and lets the
        // per-entry signals be told apart by id.
        const QString second = dest.filePath(QStringLiteral("second.mp4"));
        QVERIFY(QFile::copy(m_clip, second));
        const QList<quint64> ids = {h.add(m_clip), h.add(second)};
        QHash<quint64, QString> output;
        QHash<quint64, QPair<double, double>> progress; // last position, duration
        QObject::connect(&h.run, &BatchRun::entryOutput, &h.run,
                         [&](quint64 id, const QString &text) { output[id] += text; });
        QObject::connect(&h.run, &BatchRun::entryProgress, &h.run,
                         [&](quint64 id, double position, double duration) {
                             progress[id] = {position, duration};
                         });
        QVERIFY(h.runToEnd());
        for (const quint64 id : ids) {
            // The clip lasts about one second. Each entry's own output must carry the Duration
            // line, its last duration must be within 0.1 of 1.0, and its last position must be
            // past 0.9.
            QVERIFY2(output.value(id).contains(QStringLiteral("Duration: 00:00:01")),
                     qPrintable(output.value(id)));
            QVERIFY(qAbs(progress.value(id).second - 1.0) < 0.1);
            QVERIFY(progress.value(id).first > 0.9);
        }
        // The run's own log is the last entry's: its command, then its output.
        QCOMPARE(h.run.log().section(u'\n', 1), output.value(ids[1]));
    }

    // clip.mp4 and clip (2).mp4 already sit in the destination, so the new output must count on to
    // clip (3).mp4. The input, itself dest/clip.mp4, must keep its bytes.
    void outputNamesAreUnique()
    {
        QTemporaryDir dest;
        QFile(m_clip).copy(dest.filePath(QStringLiteral("clip.mp4")));
        QFile(m_clip).copy(dest.filePath(QStringLiteral("clip (2).mp4")));
        Harness h;
        h.settings = {dest.path(), QStringLiteral("MP4"), false, true};
        // The input lies in the destination with the profile's extension.
        const QString input = dest.filePath(QStringLiteral("clip.mp4"));
        // Snapshot of the input, compared afterwards to prove the run never wrote over its own
        // source.
        const QByteArray before = [&] {
            QFile f(input);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        h.add(input);
        QSignalSpy starting(&h.run, &BatchRun::entryStarting);
        QVERIFY(h.runToEnd());
        // The second argument of entryStarting carries the chosen output name.
        QCOMPARE(starting.first().at(1).toString(), QStringLiteral("clip (3).mp4"));
        QCOMPARE(h.finished[0].first, QStringLiteral("OK"));
        QFile again(input);
        again.open(QIODevice::ReadOnly);
        QCOMPARE(again.readAll(), before);
    }

    void hostileFileNames()
    {
        QTemporaryDir work;
        // Names with quotes, command substitution, a semicolon, a newline, a leading dash, a
        // protocol-like prefix and non-ASCII text. Each must convert to OK and give an output that
        // probes.
        const QStringList names = {
            QStringLiteral("quote\"double.mp4"),   QStringLiteral("it's.mp4"),
            QStringLiteral("$(touch canary).mp4"), QStringLiteral("`touch canary`.mp4"),
            QStringLiteral("a; touch canary.mp4"), QStringLiteral("new\nline.mp4"),
            QStringLiteral("-leading dash.mp4"),   QStringLiteral("pipe:1.mp4"),
            QStringLiteral("Ünïcødé 日本.mp4")};
        QDir().mkpath(work.filePath(QStringLiteral("in")));
        QDir().mkpath(work.filePath(QStringLiteral("out")));
        Harness h;
        h.settings = {work.filePath(QStringLiteral("out")), QStringLiteral("MKV"), true, true};
        for (const QString &name : names) {
            const QString path = work.filePath(QStringLiteral("in/") + name);
            QVERIFY(QFile::copy(m_clip, path));
            h.add(path);
        }
        QVERIFY(h.runToEnd());
        QCOMPARE(h.finished.size(), names.size());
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

    // The status follows the output file, not the exit code. An empty file is an Error but stays
    // in place, one byte with exit 3 is OK, and no file at all is an Error. Each Error row must
    // also show exactly one error box.
    void outputSizeDecides_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("fileLeft");
        QTest::newRow("0-byte output")
            << kLastArg + QStringLiteral(": > \"$out\"; exit 0") << QStringLiteral("Error") << true;
        QTest::newRow("1 byte, failing exit code")
            << kLastArg + QStringLiteral("printf x > \"$out\"; exit 3") << QStringLiteral("OK")
            << true;
        // Without kLastArg this script also answers the capability query, printing to stderr and
        // exiting 0. It never writes a file.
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
        // The script at dest/enc becomes the encoder program for this run only.
        h.run.setEncoderProgram(
            Fixtures::writeScript(dest.filePath(QStringLiteral("enc")), script));
        h.settings = {dest.path(), QStringLiteral("MP4"), true, true};
        h.add(m_clip);
        QVERIFY(h.runToEnd());
        QCOMPARE(h.finished[0].first, status);
        QCOMPARE(QFile::exists(dest.filePath(QStringLiteral("clip.mp4"))), fileLeft);
        QCOMPARE(h.errorsShown.size(), status == QLatin1String("Error") ? 1 : 0);
    }

    // The script writes no file, so the entry fails and shows one box. The log must still join é's
    // two bytes across the 0.3 s gap instead of decoding each read on its own.
    void utf8SplitAcrossChunks()
    {
        QTemporaryDir dest;
        Harness h;
        // "é" is C3 A9; the two bytes arrive in separate reads.
        h.run.setEncoderProgram(Fixtures::writeScript(
            dest.filePath(QStringLiteral("enc")),
            QStringLiteral("printf 'caf\\303'; sleep 0.3; printf '\\251 ok\\n'")));
        h.settings = {dest.path(), QStringLiteral("MP4"), true, true};
        h.add(m_clip);
        QVERIFY(h.runToEnd());
        QVERIFY2(h.run.log().contains(QStringLiteral("café ok\n")), qPrintable(h.run.log()));
        QCOMPARE(h.errorsShown.size(), 1);
        // The box gets the log without the command line.
        QVERIFY(h.errorsShown[0].startsWith(QStringLiteral("café ok")));
    }

    // One row breaks the program and the other the destination. Both must end as Error with the
    // given text in the log.
    void encoderOrDestinationMissing_data()
    {
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("logHas");
        QTest::newRow("missing encoder") << QStringLiteral("/nonexistent/ffmpeg") << QString()
                                         << QStringLiteral("The encoder could not be started");
        QTest::newRow("missing destination") << QString() << QStringLiteral("/nonexistent/folder")
                                             << QStringLiteral("No such file or directory");
    }
    void encoderOrDestinationMissing()
    {
        QFETCH(QString, encoder);
        QFETCH(QString, destination);
        QFETCH(QString, logHas);
        QTemporaryDir dest;
        Harness h;
        // An empty encoder column keeps BatchRun's default encoder program.
        if (!encoder.isEmpty())
            h.run.setEncoderProgram(encoder);
        h.settings = {destination.isEmpty() ? dest.path() : destination, QStringLiteral("MP4"),
                      true, true};
        h.add(m_clip);
        QVERIFY(h.runToEnd());
        QCOMPARE(h.finished[0].first, QStringLiteral("Error"));
        QVERIFY2(h.run.log().contains(logHas), qPrintable(h.run.log()));
        // A missing destination must never be created as a side effect.
        QVERIFY(!QDir(QStringLiteral("/nonexistent")).exists());
    }

    // The same failing script runs over three entries, once with boxes on and once off. Each
    // failed entry gets a box only when they are on, but the log records the command either way.
    void errorBoxesOnlyWhenSwitchedOn()
    {
        QTemporaryDir dest;
        for (const bool show : {true, false}) {
            Harness h;
            h.run.setEncoderProgram(Fixtures::writeScript(dest.filePath(QStringLiteral("enc")),
                                                          QStringLiteral("echo failed")));
            h.settings = {dest.path(), QStringLiteral("MP4"), true, show};
            for (const char *name : {"/a.mp4", "/b.mp4", "/c.mp4"})
                h.add(dest.path() + QLatin1String(name));
            QVERIFY(h.runToEnd());
            QCOMPARE(h.errorsShown.size(), show ? 3 : 0);
            // The log line starts with the script's name, so the command is logged in both passes.
            QVERIFY(h.run.log().contains(QStringLiteral("enc -y -i ")));
        }
    }

    // Checks that BatchRun rereads the settings and the job list for each entry rather than taking
    // a snapshot at start().
    void settingsReadAfreshAndEntriesFollowed()
    {
        QTemporaryDir dest;
        Harness h;
        h.run.setEncoderProgram(
            Fixtures::writeScript(dest.filePath(QStringLiteral("enc")),
                                  kLastArg + QStringLiteral("printf x > \"$out\"")));
        h.settings = {dest.path(), QStringLiteral("MP4"), true, true};
        const quint64 a = h.add(dest.filePath(QStringLiteral("a.avi")));
        const quint64 b = h.add(dest.filePath(QStringLiteral("b.avi")));
        const quint64 c = h.add(dest.filePath(QStringLiteral("c.avi")));
        // While b's encoder runs: remove a (done) and b (running); switch the profile.
        QObject::connect(&h.run, &BatchRun::logReset, &h.run, [&] {
            // With exactly one result in, a is done and b is under way, so these changes land
            // mid-entry. Later logReset calls change nothing.
            if (h.finished.size() == 1) {
                h.jobs.index.remove(a);
                h.jobs.index.remove(b);
                h.settings.profile = QStringLiteral("MKV");
            }
        });
        QSignalSpy starting(&h.run, &BatchRun::entryStarting);
        QVERIFY(h.runToEnd());
        // All three entries still start: a, b, then c.
        QCOMPARE(starting.count(), 3);
        QCOMPARE(starting.at(2).at(0).value<quint64>(), c);
        QCOMPARE(h.finished.size(), 2); // b's result is dropped
        QCOMPARE(h.jobs.statuses.value(c), QStringLiteral("OK"));
        // c started after the switch, so it took the MKV profile.
        QCOMPARE(h.finished[1].second, dest.filePath(QStringLiteral("c.mkv")));
        QVERIFY(!h.jobs.statuses.contains(b));
        // file k of n follows the list as it is.
        QCOMPARE(starting.at(0).at(3).toInt(), 3);
        QCOMPARE(starting.at(2).at(2).toInt(), 3);
        QCOMPARE(starting.at(2).at(3).toInt(), 3);
    }

    // The script leaves a partial output and writes its pid, then execs sleep so that pid is the
    // sleeping process. stop() must end it, mark a Stopped, never start b, delete a.mp4 and show
    // no box.
    void stopEndsTheEncoderAndRemovesPartialOutput()
    {
        QTemporaryDir dest;
        Harness h;
        const QString pidFile = dest.filePath(QStringLiteral("pid"));
        h.run.setEncoderProgram(Fixtures::writeScript(
            dest.filePath(QStringLiteral("enc")),
            kLastArg + QStringLiteral("printf partial > \"$out\"; echo $$ > '%1'; exec sleep 30")
                           .arg(pidFile)));
        h.settings = {dest.path(), QStringLiteral("MP4"), true, true};
        const quint64 a = h.add(dest.filePath(QStringLiteral("a.avi")));
        const quint64 b = h.add(dest.filePath(QStringLiteral("b.avi")));
        QSignalSpy done(&h.run, &BatchRun::runFinished);
        QVERIFY(h.run.start());
        // A non-empty pid file means the partial output is already written, so stop() hits a
        // running encode.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile) && QFile(pidFile).size() > 0, 10000);
        QVERIFY2(QFile::exists(dest.filePath(QStringLiteral("a.mp4"))), qPrintable(h.run.log()));
        h.run.stop();
        QVERIFY(done.wait(10000));
        // After stop(), the first argument of runFinished must be true.
        QCOMPARE(done.first().at(0).toBool(), true);
        QCOMPARE(h.jobs.statuses.value(a), QStringLiteral("Stopped"));
        QVERIFY(!h.jobs.statuses.contains(b));
        QVERIFY(!QFile::exists(dest.filePath(QStringLiteral("a.mp4"))));
        QVERIFY(h.errorsShown.isEmpty());
        QFile f(pidFile);
        f.open(QIODevice::ReadOnly);
        const QByteArray pid = f.readAll().trimmed();
        // No /proc entry for the pid means the encoder process is gone (Linux only).
        QVERIFY(!QFile::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid)));
    }
};

QTEST_GUILESS_MAIN(TestBatchRun)
#include "tst_batchrun.moc"
