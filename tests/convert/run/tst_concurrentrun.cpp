// Several encoders at once: names, statuses, error boxes and Stop.
#include "convert/run/batchrun.h"
#include "listjobs.h"
#include "mediafixtures.h"

#include <QDir>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Harness: one BatchRun over a plain job list, whose settings hook returns the current `settings`
// by value, so any change made to `h.settings` before the run starts is what the run reads; it
// also records each entry's output and the highest running count seen.
struct Harness
{
    PlainJobList jobs;
    RunSettings settings;
    // Called once for each error box; tests replace it, and until then a box is ignored.
    std::function<void(const QString &)> onError = [](const QString &) {};
    // Declared after `jobs`, `settings` and `onError`, so those members are already constructed
    // when `run` takes the job list and the lambdas that read them.
    BatchRun run;
    QHash<quint64, QString> outputs;
    int mostRunning = 0;

    explicit Harness(int simultaneous)
        : run(jobs, BatchRun::Hooks{[this] { return settings; }, nullptr})
    {
        // The box counts as open for as long as `onError` runs: `resume()` comes only after it
        // returns, so a handler that spins a nested event loop holds the run's error box open.
        QObject::connect(&run, &BatchRun::errorToShow, &run, [this](quint64, const QString &log) {
            onError(log);
            run.resume();
        });
        // Number of encoders allowed at once, set before any run starts.
        settings.jobs = simultaneous;
        QObject::connect(&run, &BatchRun::entryFinished, &run,
                         [this](quint64 id, JobState, const QString &, const QString &output) {
                             // Keyed by entry id; a second finish for the same id would overwrite
                             // the first path.
                             outputs.insert(id, output);
                         });
        QObject::connect(&run, &BatchRun::countsChanged, &run, [this](int, int, int running) {
            // With Harness(2) and enough entries this peaks at 2; a value above the limit would
            // show the run exceeding `settings.jobs`.
            mostRunning = std::max(mostRunning, running);
        });
    }
    bool runToEnd(int timeoutMs = 120000) { return runBatchToEnd(run, timeoutMs); }
};

// True only when the pid file holds a pid and `/proc/<pid>` is gone; an unreadable or empty file
// counts as not gone, and an unreaped zombie still has its `/proc` entry.
bool processGone(const QString &pidFile)
{
    QFile f(pidFile);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pid = f.readAll().trimmed();
    return !pid.isEmpty() && !QFile::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid));
}

} // namespace

class TestConcurrentRun : public QObject
{
    Q_OBJECT
    QString m_clip;

private slots:
    void initTestCase() { FIXTURES_NEED_SHARED_CLIP(m_clip); }

    // Two inputs share the base name `clip` in folders `a` and `b`, with a missing file between
    // them; the first output keeps `clip.mkv`, the second becomes `clip (2).mkv`, and the missing
    // entry's error touches neither.
    void sameBaseNamesGetDistinctOutputsAndOwnStatuses()
    {
        QTemporaryDir work;
        for (const char *folder : {"a", "b", "out"})
            QVERIFY(QDir(work.path()).mkpath(QLatin1String(folder)));
        const QString first = work.filePath(QStringLiteral("a/clip.mp4"));
        const QString second = work.filePath(QStringLiteral("b/clip.mp4"));
        QVERIFY(QFile::copy(m_clip, first));
        QVERIFY(QFile::copy(m_clip, second));
        Harness h(2);
        h.settings.destination = work.filePath(QStringLiteral("out"));
        h.settings.profile = Profile::Mkv;
        // Without this an error box would wait for the default no-op handler, which resumes at
        // once anyway; the test checks statuses only.
        h.settings.showErrors = false;
        const quint64 a = h.jobs.index.add(first);
        // Never created, so this entry fails while the other two encode.
        const quint64 missing = h.jobs.index.add(work.filePath(QStringLiteral("a/none.mp4")));
        const quint64 b = h.jobs.index.add(second);
        QVERIFY(h.runToEnd());
        QCOMPARE(h.mostRunning, 2);
        QCOMPARE(h.jobs.statuses.value(a), QStringLiteral("OK"));
        QCOMPARE(h.jobs.statuses.value(missing), QStringLiteral("Error"));
        QCOMPARE(h.jobs.statuses.value(b), QStringLiteral("OK"));
        QCOMPARE(h.outputs.value(a), work.filePath(QStringLiteral("out/clip.mkv")));
        QCOMPARE(h.outputs.value(b), work.filePath(QStringLiteral("out/clip (2).mkv")));
        QVERIFY(Fixtures::probeOk(h.outputs.value(a)));
        QVERIFY(Fixtures::probeOk(h.outputs.value(b)));
    }

    void errorBoxesOneAtATimeWhileEncodersGoOn()
    {
        QTemporaryDir dest;
        Harness h(3);
        // "slow" succeeds after a while; the others fail, bad2 a little later.
        h.run.setEncoderProgram(Fixtures::writeScript(
            dest.filePath(QStringLiteral("enc")),
            kLastArg +
                QStringLiteral(
                    "case \"$out\" in *slow*) sleep 1; printf x > \"$out\";; "
                    "*bad2*) sleep 0.3; echo \"failed $out\";; *) echo \"failed $out\";; esac")));
        h.settings.destination = dest.path();
        const quint64 bad1 = h.jobs.index.add(dest.filePath(QStringLiteral("bad1.avi")));
        const quint64 slow = h.jobs.index.add(dest.filePath(QStringLiteral("slow.avi")));
        h.jobs.index.add(dest.filePath(QStringLiteral("bad2.avi")));
        int open = 0, mostOpen = 0;
        QStringList shown;
        bool slowEndedDuringFirstBox = false;
        // The first call spins a nested loop until `slow` finishes or 20 s pass; `open` rises
        // above 1 only if a second box arrives while the first is still open.
        h.onError = [&](const QString &log) {
            ++open;
            mostOpen = std::max(mostOpen, open);
            shown << log;
            if (shown.size() == 1) {
                // The box stays open until the slow encoder has finished; bad2
                // fails meanwhile and must wait for its own box.
                QEventLoop box;
                // The connection's context is `box`, so it is dropped when the loop object leaves
                // scope.
                QObject::connect(&h.run, &BatchRun::entryFinished, &box, [&](quint64 id) {
                    if (id == slow) {
                        slowEndedDuringFirstBox = true;
                        box.quit();
                    }
                });
                // Guard against hanging: if `slow` never finishes, the flag stays false and the
                // check after the run fails.
                QTimer::singleShot(20000, &box, &QEventLoop::quit);
                box.exec();
            }
            --open;
        };
        QVERIFY(h.runToEnd());
        QVERIFY(slowEndedDuringFirstBox);
        QCOMPARE(mostOpen, 1);
        // Exactly bad1 and bad2 showed boxes; `slow` succeeded.
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown[0].startsWith(QStringLiteral("failed ")) && shown[0].contains(u"bad1"),
                 qPrintable(shown[0]));
        QVERIFY2(shown[1].contains(u"bad2"), qPrintable(shown[1]));
        QCOMPARE(h.jobs.statuses.value(bad1), QStringLiteral("Error"));
        QCOMPARE(h.jobs.statuses.value(slow), QStringLiteral("OK"));
    }

    void stopEndsEveryEncoderAndRemovesEveryPartialOutput()
    {
        QTemporaryDir dest;
        Harness h(2);
        // `exec` keeps the shell's pid for the sleep, so the recorded pid is the process that must
        // end on Stop.
        h.run.setEncoderProgram(Fixtures::writeScript(
            dest.filePath(QStringLiteral("enc")),
            // The output is a hidden name, so the pid goes beside it under the input's name.
            kLastArg +
                QStringLiteral("printf partial > \"$out\"; echo $$ > \"${out%/*}/${3##*/}.pid\"; "
                               "exec sleep 30")));
        h.settings.destination = dest.path();
        const quint64 a = h.jobs.index.add(dest.filePath(QStringLiteral("in/a.avi")));
        const quint64 b = h.jobs.index.add(dest.filePath(QStringLiteral("in/b.avi")));
        const quint64 c = h.jobs.index.add(dest.filePath(QStringLiteral("in/c.avi")));
        // With two encoders at once only a and b start; `c` is still waiting when Stop comes, so
        // it gets no status at all.
        const QStringList pidFiles = {dest.filePath(QStringLiteral("a.avi.pid")),
                                      dest.filePath(QStringLiteral("b.avi.pid"))};
        QSignalSpy done(&h.run, &BatchRun::runFinished);
        QVERIFY(h.run.start());
        // Both pid files must be written, proving two encoders are running before Stop is sent.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo(pidFiles[0]).size() > 0 && QFileInfo(pidFiles[1]).size() > 0, 10000);
        h.run.stop();
        QVERIFY(done.wait(10000));
        QCOMPARE(done.first().at(0).toBool(), true);
        QCOMPARE(h.jobs.statuses.value(a), QStringLiteral("Stopped"));
        QCOMPARE(h.jobs.statuses.value(b), QStringLiteral("Stopped"));
        QVERIFY(!h.jobs.statuses.contains(c));
        QVERIFY(!QFile::exists(dest.filePath(QStringLiteral("a.mp4"))));
        QVERIFY(!QFile::exists(dest.filePath(QStringLiteral("b.mp4"))));
        QVERIFY(!QFile::exists(dest.filePath(QStringLiteral("c.mp4"))));
        // No dot-named entry may remain, so every hidden partial output has been removed; the pid
        // files are not dot-named and are not counted.
        QCOMPARE(QDir(dest.path())
                     .entryList({QStringLiteral(".*")},
                                QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        // Polled, because an encoder process can end a little after `runFinished` is emitted.
        for (const QString &pidFile : pidFiles)
            QTRY_VERIFY_WITH_TIMEOUT(processGone(pidFile), 5000);
    }
};

QTEST_GUILESS_MAIN(TestConcurrentRun)
#include "tst_concurrentrun.moc"
