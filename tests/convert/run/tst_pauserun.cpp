// Pause and resume: the encoders are held (stopped, not killed), nothing
// starts meanwhile, the run does not end while paused, every output comes
// out whole, and the paused time counts in no speed.
#include "convert/checks/fullcheck.h"
#include "convert/run/batchprogress.h"
#include "convert/run/batchrun.h"
#include "listjobs.h"
#include "mediafixtures.h"
#include "platform/systemlauncher.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The states ('R', 'S', 'T'…) of this process's children, from /proc.
QList<char> childStates()
{
    QList<char> states;
    const QString me = QString::number(::getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // "pid (name) state ppid …": the name may hold anything but ends at the last ')'.
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest[1] == me.toLatin1())
            states << rest[0].at(0);
    }
    return states;
}

bool makeLongerClip(const QString &path)
{
    QProcess p;
    p.start(
        Fixtures::ffmpeg(),
        {"-v",      "error",   "-y",        "-f",   "lavfi", "-i", "testsrc2=size=320x240:rate=25",
         "-f",      "lavfi",   "-i",        "sine", "-t",    "8",  "-c:v",
         "libx264", "-preset", "ultrafast", "-c:a", "aac",   path});
    return p.waitForFinished(120000) && p.exitCode() == 0;
}

} // namespace

class TestPauseRun : public QObject
{
    Q_OBJECT

private slots:
    void pausedBatchFinishesWhole()
    {
        QTemporaryDir work;
        const QString clip = work.filePath(QStringLiteral("clip.mp4"));
        QVERIFY(makeLongerClip(clip));
        PlainJobList jobs;
        RunSettings settings;
        settings.destination = work.filePath(QStringLiteral("out"));
        settings.profile = Profile::Webm; // slow enough to be caught running
        settings.jobs = 2;
        settings.check = OutputCheck::Full;
        BatchRun run(jobs, BatchRun::Hooks{[&settings] { return settings; }, nullptr});
        // Shorter than the pause: a held encoder is silent, not hung. Not
        // much shorter than the default on a loaded machine, though.
        run.setSilenceLimit(std::chrono::milliseconds(5000));
        QStringList outputs;
        QString log;
        QObject::connect(&run, &BatchRun::logAppended, &run,
                         [&log](quint64, const QString &text) { log += text; });
        QObject::connect(&run, &BatchRun::entryFinished, &run,
                         [&outputs](quint64, JobState, const QString &, const QString &path) {
                             outputs << path;
                         });
        RunClock clock;
        BatchProgress progress;
        QElapsedTimer wall;
        QObject::connect(&run, &BatchRun::entryProgress, &run,
                         [&](quint64 id, double position, double duration) {
                             progress.entryProgress(id, position, duration, clock.now());
                         });
        QObject::connect(&run, &BatchRun::pausedChanged, &run,
                         [&clock](bool paused) { clock.setPaused(paused); });
        for (const char *name : {"a.mp4", "b.mp4", "c.mp4"}) {
            const QString copy = work.filePath(QLatin1String(name));
            QVERIFY(QFile::copy(clip, copy));
            jobs.index.add(copy);
        }
        QSignalSpy moved(&run, &BatchRun::entryProgress);
        QSignalSpy finished(&run, &BatchRun::runFinished);
        QSignalSpy started(&run, &BatchRun::entryStarting);
        wall.start();
        clock.start();
        progress.start(clock.now());
        QVERIFY(run.start());
        QTRY_VERIFY_WITH_TIMEOUT(moved.count() >= 2, 120000);

        run.setPaused(true);
        QVERIFY(run.isPaused());
        const qsizetype startedBefore = started.count();
        // Every encoder held, and what each wrote before it was stopped read
        // (a fast one leaves progress in the pipe).
        const auto allHeld = [] {
            const QList<char> states = childStates();
            return states.count('T') >= 1 && states.count('T') + states.count('Z') == states.size();
        };
        QTRY_VERIFY_WITH_TIMEOUT(allHeld(), 10000);
        QTest::qWait(300);
        moved.clear();
        const double clockAtPause = clock.now();
        const qint64 wallAtPause = wall.elapsed();
        QTest::qWait(6000);
        // Held: no progress, no new entry, no end, however long.
        QCOMPARE(moved.count(), 0);
        QCOMPARE(started.count(), startedBefore);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(clock.now(), clockAtPause);
        QVERIFY(wall.elapsed() - wallAtPause >= 3000);

        run.setPaused(false);
        QVERIFY(finished.wait(300000) || finished.count() == 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        for (const QString &status : jobs.statuses)
            QVERIFY2(status == QStringLiteral("OK"), qPrintable(log.right(3000)));
        QCOMPARE(outputs.size(), 3);
        for (const QString &output : outputs)
            QVERIFY(std::abs(Fixtures::duration(output) - 8.0) < 0.1);
        // The clock the speed is measured on left the pause out.
        QVERIFY(double(wall.elapsed()) / 1000 - clock.now() >= 2.9);
    }

    void stopWhilePausedEndsTheHeldEncoders()
    {
        QTemporaryDir work;
        const QString clip = work.filePath(QStringLiteral("clip.mp4"));
        QVERIFY(makeLongerClip(clip));
        PlainJobList jobs;
        RunSettings settings;
        settings.destination = work.filePath(QStringLiteral("out"));
        settings.profile = Profile::Webm;
        BatchRun run(jobs, BatchRun::Hooks{[&settings] { return settings; }, nullptr});
        const quint64 id = jobs.index.add(clip);
        QSignalSpy moved(&run, &BatchRun::entryProgress);
        QSignalSpy finished(&run, &BatchRun::runFinished);
        QVERIFY(run.start());
        QTRY_VERIFY_WITH_TIMEOUT(moved.count() >= 1, 120000);
        run.setPaused(true);
        QTRY_VERIFY_WITH_TIMEOUT(childStates().contains('T'), 10000);
        run.stop();
        QVERIFY(finished.wait(30000) || finished.count() == 1);
        QCOMPARE(jobs.statuses.value(id), QStringLiteral("Stopped"));
        QTRY_VERIFY_WITH_TIMEOUT(childStates().isEmpty() || !childStates().contains('T'), 10000);
        QVERIFY(QDir(settings.destination).entryList(QDir::Files).isEmpty());
    }

    // A check that decodes the output is held with the run: a step due is
    // not started, a running one is stopped where it is, and stop() still
    // ends it.
    void fullCheckIsHeldToo()
    {
        QTemporaryDir work;
        // Nobody writes to the pipe: ffprobe waits on it, a step caught running.
        const QString pipe = work.filePath(QStringLiteral("output.mp4"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        FullCheckRequest request;
        request.probeProgram = Fixtures::ffprobe();
        request.decoderProgram = Fixtures::ffmpeg();
        request.path = pipe;
        request.needVideo = true;
        FullCheck check(Platform::systemLauncher(), request);
        QSignalSpy finished(&check, &FullCheck::finished);
        check.setPaused(true);
        check.start();
        QTest::qWait(300);
        QVERIFY(childStates().isEmpty());
        check.setPaused(false);
        QTRY_VERIFY_WITH_TIMEOUT(childStates().size() == 1 && childStates().at(0) != 'T', 10000);
        check.setPaused(true);
        QTRY_VERIFY_WITH_TIMEOUT(childStates() == QList<char>{'T'}, 10000);
        check.stop();
        QVERIFY(finished.wait(10000) || finished.count() == 1);
        QCOMPARE(finished.at(0).at(0).value<CheckVerdict>().ok, false);
        QTRY_VERIFY_WITH_TIMEOUT(childStates().isEmpty(), 10000);
    }
};

QTEST_GUILESS_MAIN(TestPauseRun)
#include "tst_pauserun.moc"
