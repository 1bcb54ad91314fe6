// The plan's files: its tasks, claims on shared storage, results and status.
#include "convert/filters/filterfields.h"
#include "convert/plan/plan.h"
#include "convert/plan/planstatus.h"
#include "convert/plan/taskclaim.h"
#include "convert/plan/taskresult.h"
#include "core/filenametext.h"
#include "platform/claimfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns true only when the file opens and all the bytes are written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A pid no process of this host has.
qint64 deadPid()
{
    // Counts up from a high pid until Platform::processAlive says no process has it. The result
    // gives claims a holder that is known to be dead.
    qint64 pid = 4000000;
    while (Platform::processAlive(pid))
        ++pid;
    return pid;
}

} // namespace

class TestPlan : public QObject
{
    Q_OBJECT

private slots:
    void taskLineRoundTrip_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("sourceFolder");
        QTest::newRow("plain") << QStringLiteral("a/clip.mp4") << QString();
        // Covers a tab, a line break and a backslash inside names, all of which must survive being
        // stored on one tab-separated line.
        QTest::newRow("tab and line break")
            << QStringLiteral("a\tb\nc\\d.mp4") << QStringLiteral("in\tput");
        // decodeFileName turns bytes that are not valid UTF-8 into a QString; the round trip must
        // give the same bytes back.
        QTest::newRow("not UTF-8")
            << decodeFileName(QByteArray("caf\xe9 \xff.mp4")) << QStringLiteral("folder");
    }
    void taskLineRoundTrip()
    {
        QFETCH(QString, input);
        QFETCH(QString, sourceFolder);
        PlanTask task;
        task.kind = TaskKind::Chunk;
        task.entry = 7;
        task.chunk = 3;
        task.input = input;
        task.sourceFolder = sourceFolder;
        task.start = 90.04;
        task.end = 120.08;
        task.seekFrom = 90.02;
        task.seekLength = 30.04;
        const QByteArray line = taskLine(task);
        // Each task must fit on a single line, so a file of tasks can be split on newlines.
        QVERIFY(!line.contains('\n'));
        const auto back = taskFromLine(line);
        QVERIFY(back);
        QCOMPARE(back->kind, TaskKind::Chunk);
        QCOMPARE(back->entry, 7);
        QCOMPARE(back->chunk, 3);
        // Compared through encodeFileName so the original bytes are checked, not only the text
        // shown.
        QCOMPARE(encodeFileName(back->input), encodeFileName(input));
        QCOMPARE(back->sourceFolder, sourceFolder);
        QCOMPARE(back->start, 90.04);
        QCOMPARE(back->end, 120.08);
        QCOMPARE(back->seekFrom, 90.02);
        QCOMPARE(back->seekLength, 30.04);

        // The sound of the same file: no bounds.
        task.kind = TaskKind::Sound;
        task.chunk = -1;
        const auto sound = taskFromLine(taskLine(task));
        QVERIFY(sound);
        QCOMPARE(sound->kind, TaskKind::Sound);
        QCOMPARE(sound->chunk, -1);
    }

    void refusesForeignLines()
    {
        // A file line needs the trailing source-folder field, so the line without the final tab is
        // refused. The lines after it refuse an unknown kind, an entry that is not a number, and
        // an empty input.
        QVERIFY(!taskFromLine("file\t1\t-1\tclip.mp4"));
        QVERIFY(!taskFromLine("slice\t1\t-1\tclip.mp4\t"));
        QVERIFY(!taskFromLine("file\tx\t-1\tclip.mp4\t"));
        QVERIFY(!taskFromLine("file\t1\t-1\t\t"));
        // A chunk without its bounds, or bounds on a whole file.
        QVERIFY(!taskFromLine("chunk\t1\t0\tclip.mp4\t"));
        QVERIFY(!taskFromLine("file\t1\t-1\tclip.mp4\t\t0\t1\t0\t1"));
        // Each of the four bounds must be a number.
        QVERIFY(!taskFromLine("chunk\t1\t0\tclip.mp4\t\t0\tx\t0\t1"));
    }

    void arrayRanges_data()
    {
        QTest::addColumn<QList<int>>("tasks");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QList<int>{} << QString();
        QTest::newRow("one") << QList<int>{4} << QStringLiteral("4");
        // Runs of consecutive tasks collapse into "first-last": 4, 5 and 6 become "4-6", and a run
        // of two such as 0, 1 becomes "0-1".
        QTest::newRow("mixed") << QList<int>{1, 4, 5, 6} << QStringLiteral("1,4-6");
        QTest::newRow("two runs") << QList<int>{0, 1, 3, 4, 9} << QStringLiteral("0-1,3-4,9");
    }
    void arrayRanges()
    {
        QFETCH(QList<int>, tasks);
        QFETCH(QString, expected);
        QCOMPARE(::arrayRanges(tasks), expected);
    }

    void staleness_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("boot");
        QTest::addColumn<bool>("alive");
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<bool>("stale");
        const qint64 limit = std::chrono::milliseconds(kClaimStaleAfter).count();
        // On this host only the process check and the boot id matter: a live holder stays fresh
        // even after twice the limit, while a dead pid or an older boot is stale after only 5 ms.
        QTest::newRow("here, alive, silent long") << "here"
                                                  << "b1" << true << limit * 2 << false;
        QTest::newRow("here, process gone") << "here"
                                            << "b1" << false << qint64(5) << true;
        QTest::newRow("here, before a reboot") << "here"
                                               << "b0" << true << qint64(5) << true;
        // On another host the pid cannot be checked, so the alive value is ignored and only
        // heartbeat age decides: 5 ms is fresh, while the limit plus 1 ms is stale.
        QTest::newRow("elsewhere, heartbeat fresh") << "there"
                                                    << "b1" << false << qint64(5) << false;
        QTest::newRow("elsewhere, heartbeat old") << "there"
                                                  << "b1" << true << limit + 1 << true;
    }
    void staleness()
    {
        QFETCH(QString, host);
        QFETCH(QString, boot);
        QFETCH(bool, alive);
        QFETCH(qint64, ageMs);
        QFETCH(bool, stale);
        const ClaimStamp here{QStringLiteral("here"), QStringLiteral("b1"), 1, 0};
        const ClaimStamp holder{host, boot, 42, 0};
        // The lambda answers the process check with the row's alive value, so no real process is
        // looked up.
        QCOMPARE(claimIsStale(holder, ageMs, here, [alive](qint64) { return alive; }), stale);
    }

    void claimIsTakenOnceAndTakenOverWhenStale()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("3.claim"));
        const ClaimStamp me = ClaimStamp::ofThisProcess();
        QCOMPARE(takeClaim(path, me).outcome, ClaimAttempt::Outcome::Taken);
        // A second run of the same task, here while the first lives.
        ClaimStamp other = me;
        // Same host and boot but a different pid: this is a second run while the first is still
        // alive, so its attempt must find the claim held.
        other.pid = me.pid + 1;
        const ClaimAttempt second = takeClaim(path, other);
        QCOMPARE(second.outcome, ClaimAttempt::Outcome::Held);
        QCOMPARE(second.holder.pid, me.pid);
        QCOMPARE(claimIsLive(path, me), std::optional<bool>(true));

        // The holder died without letting go: the claim goes to the next run.
        ClaimStamp dead = me;
        dead.pid = deadPid();
        // Rewrites the claim as if a process that has died held it.
        QVERIFY(writeFile(path, dead.text()));
        QCOMPARE(claimIsLive(path, me), std::optional<bool>(false));
        const ClaimAttempt again = takeClaim(path, other);
        QCOMPARE(again.outcome, ClaimAttempt::Outcome::Taken);
        // tookOver tells a claim taken from a dead holder apart from one taken fresh.
        QVERIFY(again.tookOver);
        releaseClaim(path, me); // not its own: stays
        QVERIFY(QFile::exists(path));
        releaseClaim(path, other);
        QVERIFY(!QFile::exists(path));
        // Neither taking nor releasing the claim leaves hidden files in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }

    void planRoundTrip()
    {
        QTemporaryDir dir;
        Plan plan;
        // The destination and the inputs lie under the root, so they can be stored relative to it.
        plan.root = dir.filePath(QStringLiteral("share"));
        plan.settings.destination = plan.root + QStringLiteral("/out");
        plan.settings.profile = *Profile::parse(u"MKV");
        plan.settings.check = OutputCheck::Full;
        plan.settings.jobs = 3;
        plan.settings.keepTree = true;
        plan.filters = defaultFilterOptions();
        plan.filters.resizeEnabled = true;
        plan.filters.resizeWidth = 320;
        plan.filters.resizeHeight = 240;
        for (int i = 0; i < 3; ++i)
            plan.tasks << PlanTask{TaskKind::File, i, -1, QStringLiteral("in/%1.mp4").arg(i),
                                   QStringLiteral("in")};
        const QString folder = dir.filePath(QStringLiteral("share/plan"));
        QCOMPARE(writePlan(folder, plan), QString());
        // A plan folder that already holds a plan is refused, so a second write returns an error
        // and cannot replace the first plan.
        QVERIFY(!writePlan(folder, plan).isEmpty()); // never over another

        QString error;
        // Another host mounts the share elsewhere: the root follows the plan's folder.
        QVERIFY(QFile::rename(dir.filePath(QStringLiteral("share")),
                              dir.filePath(QStringLiteral("moved"))));
        const auto read = readPlan(dir.filePath(QStringLiteral("moved/plan")), error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->root, dir.filePath(QStringLiteral("moved")));
        QCOMPARE(read->settings.destination, dir.filePath(QStringLiteral("moved/out")));
        QCOMPARE(read->settings.profile, plan.settings.profile);
        QCOMPARE(read->settings.check, OutputCheck::Full);
        QCOMPARE(read->settings.jobs, 3);
        QVERIFY(read->settings.keepTree);
        QVERIFY(read->filters.resizeEnabled);
        QCOMPARE(read->filters.resizeWidth, 320);
        QCOMPARE(read->tasks.size(), 3);
        QCOMPARE(read->tasks.at(2).input, QStringLiteral("in/2.mp4"));
        // absolute joins the root with a stored relative input.
        QCOMPARE(read->absolute(read->tasks.at(2).input),
                 dir.filePath(QStringLiteral("moved/in/2.mp4")));
    }

    void refusesNamesOutsideTheRoot()
    {
        QCOMPARE(relativeToRoot(QStringLiteral("/share"), QStringLiteral("/share/a/b.mp4")),
                 std::optional<QString>(QStringLiteral("a/b.mp4")));
        QCOMPARE(relativeToRoot(QStringLiteral("/"), QStringLiteral("/a.mp4")),
                 std::optional<QString>(QStringLiteral("a.mp4")));
        // "/shared" only shares a text prefix with "/share", and a path that climbs out with ".."
        // is refused as well.
        QVERIFY(!relativeToRoot(QStringLiteral("/share"), QStringLiteral("/shared/a.mp4")));
        QVERIFY(!relativeToRoot(QStringLiteral("/share"), QStringLiteral("/share/../etc/a")));
    }

    void statusFromTheStateFolder()
    {
        QTemporaryDir dir;
        Plan plan;
        plan.root = dir.path();
        plan.settings.destination = dir.path();
        for (int i = 0; i < 8; ++i)
            plan.tasks << PlanTask{TaskKind::File, i, -1, QStringLiteral("%1.mp4").arg(i), {}};
        const QString folder = dir.filePath(QStringLiteral("plan"));
        QCOMPARE(writePlan(folder, plan), QString());
        TaskResult ok;
        ok.state = JobState::Ok;
        ok.input = QStringLiteral("0.mp4");
        TaskResult failed;
        failed.state = JobState::Error;
        QCOMPARE(writeTaskResult(folder, 0, ok), QString());
        QCOMPARE(writeTaskResult(folder, 1, failed), QString());
        QCOMPARE(writeTaskResult(folder, 4, failed), QString());
        QCOMPARE(writeTaskResult(folder, 5, failed), QString());
        // Failed once, then done: only the last result counts.
        QCOMPARE(writeTaskResult(folder, 5, ok), QString());
        const ClaimStamp me = ClaimStamp::ofThisProcess();
        ClaimStamp dead = me;
        dead.pid = deadPid();
        // Task 6 has no result, but its claim holder has died, so the status counts it as failed.
        // Task 7's claim is held by this live process, so it counts as running.
        QVERIFY(writeFile(planStatePath(folder, 6, QLatin1StringView("claim")), dead.text()));
        QVERIFY(writeFile(planStatePath(folder, 7, QLatin1StringView("claim")), me.text()));

        const PlanStatus status = readPlanStatus(folder, 8, me);
        QCOMPARE(status.done, QList<int>({0, 5}));
        QCOMPARE(status.failed, QList<int>({1, 4, 6}));
        QCOMPARE(status.running, QList<int>({7}));
        // Tasks 2 and 3 have neither a result nor a claim.
        QCOMPARE(status.notStarted, QList<int>({2, 3}));
        QCOMPARE(readTaskResult(folder, 0)->input, QStringLiteral("0.mp4"));
        QCOMPARE(readTaskResult(folder, 5)->state, JobState::Ok);
    }

    void logTailTakesTheLastLines()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("logs"))));
        // The "\r" progress updates count as one line, whose last part "frame=9" is what the tail
        // shows.
        QVERIFY(writeFile(planLogPath(dir.path(), 2),
                          "ffmpeg -i a\nframe=1\rframe=2\rframe=9\nerror one\nerror two\n"));
        QCOMPARE(logTail(dir.path(), 2, 3),
                 QStringList({QStringLiteral("frame=9"), QStringLiteral("error one"),
                              QStringLiteral("error two")}));
        // Task 3 has no log file, so its tail is empty.
        QCOMPARE(logTail(dir.path(), 3, 3), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestPlan)
#include "tst_plan.moc"
