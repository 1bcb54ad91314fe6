// A plan written, run task by task as hosts would, and read back with
// --status and --finish, on real clips and the real encoder.
#include "clirun.h"
#include "mediafixtures.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Counts the frames of the first video stream by having ffprobe decode all of it; gives 0 when
// ffprobe prints no number.
int frameCount(const QString &path)
{
    QProcess probe;
    probe.start(Fixtures::ffprobe(),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                 QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                 QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_frames"),
                 QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    probe.waitForFinished(60000);
    return probe.readAllStandardOutput().trimmed().toInt();
}

// Lists every file below a folder, hidden ones and those in subfolders included, as sorted
// relative paths, so a stray leftover or second output shows in a comparison.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

// Slots run in declaration order, and taskArguments uses the plan that plansRunsAndReports writes
// under share, so that order matters; each step checks the CLI run's code, out and err.
class TestPlanCli : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // The input folder holds two clips, one with a real tab in its name inside a subfolder with a
    // space, and one text file no encoder can read.
    void initTestCase()
    {
        if (Fixtures::ffmpeg().isEmpty() || Fixtures::ffprobe().isEmpty())
            QSKIP("ffmpeg is not installed");
        QVERIFY(QDir().mkpath(path(QStringLiteral("share/in/sub dir"))));
        const QString clip = Fixtures::sharedClip();
        QVERIFY(QFile::copy(clip, path(QStringLiteral("share/in/one.mp4"))));
        QVERIFY(QFile::copy(clip, path(QStringLiteral("share/in/sub dir/two\tclip.mp4"))));
        // The broken file is closed and flushed when it goes out of scope at the end of this slot.
        QFile broken(path(QStringLiteral("share/in/broken.mp4")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a video");
    }

    // Walks one plan from writing through task runs, a rerun, a failure, a repair and --finish,
    // checking counts and report lines at each step.
    void plansRunsAndReports()
    {
        const QString plan = path(QStringLiteral("share/plan"));
        const QString out = path(QStringLiteral("share/out"));
        // --keep-tree keeps each input's path below the root, so share/in/one.mp4 becomes
        // out/in/one.mkv.
        CliResult r = runCli({QStringLiteral("--plan"), plan, QStringLiteral("--root"),
                              path(QStringLiteral("share")), QStringLiteral("--profile"),
                              QStringLiteral("mkv"), QStringLiteral("--check"),
                              QStringLiteral("full"), QStringLiteral("--keep-tree"),
                              QStringLiteral("--dest"), out, path(QStringLiteral("share/in"))});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // Three tasks, one per input, and planning alone converts nothing.
        QCOMPARE(r.out, QStringLiteral("3 tasks, numbered 0 to 2, in %1\n").arg(plan));
        QVERIFY(!QFileInfo::exists(out)); // nothing converted yet

        // Before any task runs, all three count as not started.
        r = runCli({QStringLiteral("--status"), plan});
        QVERIFY(r.out.startsWith(QStringLiteral("tasks: 3\ndone: 0\nfailed: 0\nrunning: 0\n"
                                                "not started: 3\n")));

        // The folder's own files first, in name order: broken, one, then the subfolder's.
        const QString broken = path(QStringLiteral("share/in/broken.mp4"));
        const QString one = path(QStringLiteral("share/in/one.mp4"));
        const QString oneOut = out + QStringLiteral("/in/one.mkv");
        // The expected output name holds the tab escaped as \t, as report lines print it; the file
        // itself has a real tab, as probed later.
        const QString twoOut = out + QStringLiteral("/in/sub dir/two\\tclip.mkv");
        // In task order broken is 0, one is 1 and the tabbed clip is 2.
        r = runCli({QStringLiteral("--task"), plan, QStringLiteral("1")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("OK\t%1\t%2\n").arg(one, oneOut));
        QVERIFY(Fixtures::probeOk(oneOut));
        // A failed task exits with 1 and reports Error with its input path.
        r = runCli({QStringLiteral("--task"), plan, QStringLiteral("0")});
        QCOMPARE(r.code, 1);
        QVERIFY(r.out.startsWith(QStringLiteral("Error\t") + broken));

        // Run twice, done once: the output is left as it was.
        const QDateTime made = QFileInfo(oneOut).lastModified();
        // The wait makes any rewrite of the output show as a later time.
        QTest::qWait(20);
        r = runCli({QStringLiteral("--task"), plan, QStringLiteral("1")});
        QCOMPARE(r.code, 0);
        // The rerun notices the earlier result, says so on err, repeats the same OK line and
        // leaves the output untouched.
        QVERIFY2(r.err.contains(QStringLiteral("done before")), qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("OK\t%1\t%2\n").arg(one, oneOut));
        QCOMPARE(QFileInfo(oneOut).lastModified(), made);

        r = runCli({QStringLiteral("--status"), plan});
        // After one success and one failure, status counts each, names the failed task with its
        // input and ends with the failed numbers; the lines in between are checked below only by
        // their count.
        QVERIFY2(r.out.startsWith(QStringLiteral("tasks: 3\ndone: 1\nfailed: 1\nrunning: 0\n"
                                                 "not started: 1\nfailed task 0: ") +
                                  broken + u'\n'),
                 qPrintable(r.out));
        QVERIFY(r.out.endsWith(QStringLiteral("failed array: 0\n")));
        QVERIFY(r.out.count(u'\n') > 7); // the end of its log

        // --finish exits with 1 while a task lacks a result; the third line, for task 2 that never
        // ran, is Skipped with its input escaped and no output.
        r = runCli({QStringLiteral("--finish"), plan});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out.split(u'\n').at(2),
                 QStringLiteral("Skipped\t%1\t")
                     .arg(path(QStringLiteral("share/in/sub dir/two\\tclip.mp4"))));
        r = runCli({QStringLiteral("--task"), plan, QStringLiteral("2")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(Fixtures::probeOk(out + QStringLiteral("/in/sub dir/two\tclip.mkv")));
        // With the broken input replaced by a real clip, task 0 runs again and succeeds: a failed
        // task is retried, unlike a done one.
        QVERIFY(QFile::remove(broken));
        QVERIFY(QFile::copy(Fixtures::sharedClip(), broken));
        r = runCli({QStringLiteral("--task"), plan, QStringLiteral("0")});
        QCOMPARE(r.code, 0);
        r = runCli({QStringLiteral("--finish"), plan});
        QCOMPARE(r.code, 0);
        // With all three done, --finish prints one OK line per task in task order and exits with
        // 0.
        QCOMPARE(r.out, QStringLiteral("OK\t%1\t%2\nOK\t%3\t%4\nOK\t%5\t%6\n")
                            .arg(broken, out + QStringLiteral("/in/broken.mkv"), one, oneOut,
                                 path(QStringLiteral("share/in/sub dir/two\\tclip.mp4")), twoOut));

        // An output changed after its check is no longer done.
        QFile changed(oneOut);
        // One appended byte makes the output differ from what was checked, so --finish reports
        // Error for its input and exits with 1 again.
        QVERIFY(changed.open(QIODevice::Append));
        changed.write("x");
        changed.close();
        r = runCli({QStringLiteral("--finish"), plan});
        QCOMPARE(r.code, 1);
        QVERIFY(r.out.contains(QStringLiteral("Error\t") + one));
    }

    // A task whose process and encoder are both killed must count as failed and, run again, make
    // one output under its own name with nothing left of the dead run.
    void aTaskKilledMidEncodeIsRedoneWhole()
    {
        const QString plan = path(QStringLiteral("killed/plan"));
        const QString out = path(QStringLiteral("killed/out"));
        QVERIFY(QDir().mkpath(path(QStringLiteral("killed/in"))));
        const QString clip = path(QStringLiteral("killed/in/clip.mp4"));
        QVERIFY(QFile::copy(Fixtures::sharedClip(), clip));
        // No profile is given; the expected output below is clip.mp4 directly in out.
        CliResult r = runCli({QStringLiteral("--plan"), plan, QStringLiteral("--root"),
                              path(QStringLiteral("killed")), QStringLiteral("--dest"), out, clip});
        QVERIFY2(r.code == 0, qPrintable(r.err));

        // The host dies mid-encode: nothing of it ends its task.
        QTemporaryDir bin;
        const QString pidFile = bin.filePath(QStringLiteral("encoder.pid"));
        QVERIFY(QDir().mkpath(bin.filePath(QStringLiteral("bin"))));
        // This fake ffmpeg writes into pidFile the pid the test later kills, which tells the test
        // the task has reached its encoder.
        Fixtures::sleepingEncoder(bin.filePath(QStringLiteral("bin/ffmpeg")), pidFile);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Only this task's environment puts the fake first; the later runCli calls find the real
        // encoder.
        env.insert(QStringLiteral("PATH"),
                   bin.filePath(QStringLiteral("bin")) + u':' + env.value(QStringLiteral("PATH")));
        QProcess task;
        task.setProcessEnvironment(env);
        task.start(QStringLiteral(AMBRELL_CLI),
                   {QStringLiteral("--task"), plan, QStringLiteral("0")});
        // Waits up to 20 s for the pid file to fill before any kill.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pidFile).size() > 0, 20000);
        ::kill(pid_t(task.processId()), SIGKILL);
        // SIGKILL leaves the task no chance to clean up or record a result, as when a host dies.
        QVERIFY(task.waitForFinished(5000));
        // The encoder is its own process and outlives the killed task, so it is killed by the pid
        // it wrote.
        QFile pid(pidFile);
        QVERIFY(pid.open(QIODevice::ReadOnly));
        ::kill(pid_t(pid.readAll().trimmed().toLongLong()), SIGKILL);

        // With no result and its run gone, the task counts as failed.
        r = runCli({QStringLiteral("--status"), plan});
        QVERIFY2(r.out.contains(QStringLiteral("\nfailed: 1\n")), qPrintable(r.out));
        QVERIFY(r.out.endsWith(QStringLiteral("failed array: 0\n")));

        // The rerun takes the real encoder from PATH and succeeds.
        r = runCli({QStringLiteral("--task"), plan, QStringLiteral("0")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(r.out,
                 QStringLiteral("OK\t%1\t%2\n").arg(clip, out + QStringLiteral("/clip.mp4")));
        // No second name, no leftover of the dead run.
        QCOMPARE(filesBelow(out), QStringList{QStringLiteral("clip.mp4")});
        // The state folder keeps only the done marker, none of what the dead run left.
        QCOMPARE(filesBelow(plan + QStringLiteral("/state")),
                 QStringList{QStringLiteral("0.done")});
        QVERIFY(Fixtures::probeOk(out + QStringLiteral("/clip.mp4")));
    }

    // Covers a host that dies between putting its output in place and writing 0.done, leaving only
    // 0.output with the name it meant.
    void anOutputPutInPlaceIsNotWrittenTwice()
    {
        const QString plan = path(QStringLiteral("lost/plan"));
        const QString out = path(QStringLiteral("lost/out"));
        QVERIFY(QDir().mkpath(path(QStringLiteral("lost/in"))));
        const QString clip = path(QStringLiteral("lost/in/clip.mp4"));
        QVERIFY(QFile::copy(Fixtures::sharedClip(), clip));
        CliResult r = runCli({QStringLiteral("--plan"), plan, QStringLiteral("--root"),
                              path(QStringLiteral("lost")), QStringLiteral("--check"),
                              QStringLiteral("full"), QStringLiteral("--dest"), out, clip});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // A first normal run leaves only 0.done in the state folder.
        r = runCli({QStringLiteral("--task"), plan, QStringLiteral("0")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QString output = out + QStringLiteral("/clip.mp4");
        QCOMPARE(filesBelow(plan + QStringLiteral("/state")),
                 QStringList{QStringLiteral("0.done")});

        // What a host leaves that dies after putting the output in place,
        // before writing the task's result: the name it meant, no result.
        QVERIFY(QFile::remove(plan + QStringLiteral("/state/0.done")));
        // The name in 0.output is relative to the plan's root, lost.
        QFile intended(plan + QStringLiteral("/state/0.output"));
        QVERIFY(intended.open(QIODevice::WriteOnly));
        intended.write("out/clip.mp4\n");
        intended.close();
        // The output's time is kept, and the wait lets any rewrite show as a later one.
        const QDateTime made = QFileInfo(output).lastModified();
        QTest::qWait(20);

        // Finding a whole output at the intended name, the task takes it as its result, says left
        // as it is and writes 0.done without encoding again.
        r = runCli({QStringLiteral("--task"), plan, QStringLiteral("0")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("left as it is")), qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("OK\t%1\t%2\n").arg(clip, output));
        QCOMPARE(filesBelow(out), QStringList{QStringLiteral("clip.mp4")});
        QCOMPARE(QFileInfo(output).lastModified(), made);
        QCOMPARE(filesBelow(plan + QStringLiteral("/state")),
                 QStringList{QStringLiteral("0.done")});
        // --finish accepts that output like any other.
        r = runCli({QStringLiteral("--finish"), plan});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("OK\t%1\t%2\n").arg(clip, output));

        // A name that holds no whole output is encoded again.
        QVERIFY(QFile::remove(plan + QStringLiteral("/state/0.done")));
        // The same lost result is set up again, but now the output is cut to half its size.
        QVERIFY(intended.open(QIODevice::WriteOnly));
        intended.write("out/clip.mp4\n");
        intended.close();
        // Halving the bytes leaves no whole video at the intended name.
        QVERIFY(QFile::resize(output, QFileInfo(output).size() / 2));
        // The task encodes again and, clip.mp4 being taken, writes the new output as clip (2).mp4.
        r = runCli({QStringLiteral("--task"), plan, QStringLiteral("0")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("encoded again")), qPrintable(r.err));
        QVERIFY(Fixtures::probeOk(out + QStringLiteral("/clip (2).mp4")));
    }

    // Splits one clip into chunk tasks and a sound task, runs them out of order with one missing,
    // and checks that --finish joins them only when all are done, then cleans up.
    void chunkTasksAreJoinedByFinish()
    {
        const QString plan = path(QStringLiteral("chunked/plan"));
        const QString out = path(QStringLiteral("chunked/out"));
        QVERIFY(QDir().mkpath(path(QStringLiteral("chunked/in"))));
        const QString clip = path(QStringLiteral("chunked/in/long.mp4"));
        // Key frames every 2 s, sound all along: three chunks of 4 s.
        QProcess make;
        // 12 s at 10 frames a second gives 120 frames, and -g 20 puts a key frame every 20 frames,
        // 2 s apart.
        make.start(Fixtures::ffmpeg(),
                   {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                    QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("testsrc=s=64x48:r=10:d=12"), QStringLiteral("-f"),
                    QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("sine=f=440:d=12"), QStringLiteral("-c:v"),
                    QStringLiteral("libx264"), QStringLiteral("-g"), QStringLiteral("20"),
                    QStringLiteral("-c:a"), QStringLiteral("aac"), clip});
        QVERIFY(make.waitForFinished(60000) && make.exitCode() == 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Only this planning run gets the variable, through the env argument; the plan it makes
        // has three chunk tasks for the 12 s clip.
        env.insert(QStringLiteral("AMBRELL_SHORTEST_CHUNK_SECONDS"), QStringLiteral("2"));
        CliResult r = runCli({QStringLiteral("--plan"), plan, QStringLiteral("--root"),
                              path(QStringLiteral("chunked")), QStringLiteral("--chunks"),
                              QStringLiteral("3"), QStringLiteral("--check"),
                              QStringLiteral("full"), QStringLiteral("--dest"), out, clip},
                             env);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // Three chunks and one sound task make four tasks; the second line counts the files and
        // those split into chunks.
        QCOMPARE(r.out, QStringLiteral("4 tasks, numbered 0 to 3, in %1\n"
                                       "files: 1, in chunks: 1\n")
                            .arg(plan));

        // Before any task runs, --finish gives an Error line with no output and lists on err every
        // missing task, each with its chunk number or sound.
        r = runCli({QStringLiteral("--finish"), plan});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QStringLiteral("Error\t%1\t\n").arg(clip));
        QVERIFY2(r.err.contains(QStringLiteral("0 (chunk 1), 1 (chunk 2), 2 (chunk 3), 3 (sound)")),
                 qPrintable(r.err));

        // Task 1, chunk 2, is left out so one part is missing.
        for (const QString &task :
             {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("3")}) {
            r = runCli({QStringLiteral("--task"), plan, task});
            QVERIFY2(r.code == 0, qPrintable(r.err));
        }
        r = runCli({QStringLiteral("--status"), plan});
        QVERIFY2(r.out.startsWith(QStringLiteral("tasks: 4\ndone: 3\nfailed: 0\nrunning: 0\n"
                                                 "not started: 1\n")),
                 qPrintable(r.out));
        // With one part missing, --finish names just that task and writes no joined output.
        r = runCli({QStringLiteral("--finish"), plan});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("not done: 1 (chunk 2)\n")), qPrintable(r.err));
        QVERIFY(!QFileInfo::exists(out + QStringLiteral("/long.mp4")));

        // A finished part is left alone.
        const QString first = plan + QStringLiteral("/parts/0/chunk-000.nut");
        // The first chunk's part lies in parts/0 of the plan; its time shows whether a rerun
        // rewrote it.
        const QDateTime made = QFileInfo(first).lastModified();
        r = runCli({QStringLiteral("--task"), plan, QStringLiteral("0")});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.contains(QStringLiteral("done before")), qPrintable(r.err));
        QCOMPARE(QFileInfo(first).lastModified(), made);

        r = runCli({QStringLiteral("--task"), plan, QStringLiteral("1")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // With all four tasks done, --finish joins the parts into long.mp4 in out.
        r = runCli({QStringLiteral("--finish"), plan});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QString output = out + QStringLiteral("/long.mp4");
        QCOMPARE(r.out, QStringLiteral("OK\t%1\t%2\n").arg(clip, output));
        // All 120 frames must survive the join, so no chunk edge lost or doubled a frame.
        QCOMPARE(frameCount(output), 120);
        QVERIFY(Fixtures::probeOk(output));
        // The parts folder is removed once the join is made.
        QVERIFY(!QFileInfo::exists(plan + QStringLiteral("/parts/0")));

        // Finished once: a second --finish and a task run again change nothing.
        const QDateTime joined = QFileInfo(output).lastModified();
        // A repeated --finish prints the same OK line and leaves the joined file as it was.
        r = runCli({QStringLiteral("--finish"), plan});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("OK\t%1\t%2\n").arg(clip, output));
        // A task of a finished plan says done before and adds no part or output.
        r = runCli({QStringLiteral("--task"), plan, QStringLiteral("2")});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.contains(QStringLiteral("done before")), qPrintable(r.err));
        QCOMPARE(filesBelow(out), QStringList{QStringLiteral("long.mp4")});
        QCOMPARE(QFileInfo(output).lastModified(), joined);
    }

    // Each row gives arguments that --plan must refuse; the input share/in is appended after them.
    void refusesWhatItCannotPlan_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // share/in is not below /nonexistent-root, so it cannot be planned under that root.
        QTest::newRow("outside the root")
            << QStringList{QStringLiteral("--root"), QStringLiteral("/nonexistent-root"),
                           QStringLiteral("--dest"), QStringLiteral("/tmp")}
            << QStringLiteral("not below the root");
        QTest::newRow("with --watch")
            << QStringList{QStringLiteral("--watch")} << QStringLiteral("--plan goes with neither");
    }
    void refusesWhatItCannotPlan()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const CliResult r =
            runCli(QStringList{QStringLiteral("--plan"), path(QStringLiteral("refused"))} +
                   arguments + QStringList{path(QStringLiteral("share/in"))});
        // Refused arguments exit with 2, as a missing task number does in taskArguments, and no
        // plan.json is written.
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("refused/plan.json"))));
    }

    // Uses the plan under share from plansRunsAndReports, which has tasks 0 to 2.
    void taskArguments()
    {
        // --task without a number exits with 2.
        CliResult r = runCli({QStringLiteral("--task"), path(QStringLiteral("share/plan"))});
        QCOMPARE(r.code, 2);
        // A number past the last task is refused with 1, not 2.
        r = runCli(
            {QStringLiteral("--task"), path(QStringLiteral("share/plan")), QStringLiteral("3")});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("no task 3")), qPrintable(r.err));
        // A folder with no plan also gives 1.
        r = runCli({QStringLiteral("--status"), path(QStringLiteral("nowhere"))});
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains(QStringLiteral("no plan in")));
    }
};

QTEST_GUILESS_MAIN(TestPlanCli)
#include "tst_plancli.moc"
