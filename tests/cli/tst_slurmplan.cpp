// A plan run as a Slurm job array, as the README says, on a real single-host
// Slurm (munged, slurmctld and slurmd started here on loopback ports with a
// generated configuration), with one task's step killed mid-encode, and one
// long clip in chunk tasks, one of which is killed too.
#include "mediafixtures.h"
#include "platform/childprocess.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QHostInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

// The number of one-task inputs, clip 00.mp4 to clip 11.mp4, tasks 0 to 11.
constexpr int kFiles = 12;
// The clip task whose step is killed; its input is made 20 s long so its encoder is still running
// when found.
constexpr int kKilledTask = 5;
// The long clip sorts after the others: its three chunks are tasks 12 to 14,
// its sound 15. A chunk must last 11 s, so only it is split.
constexpr int kChunkTasks = 4;
// The second of the long clip's chunk tasks 12, 13 and 14, reported as chunk 2; its part would be
// chunk-001.nut.
constexpr int kKilledChunk = 13;
// 12 + 4 = 16 tasks, array indices 0 to 15.
constexpr int kTasks = kFiles + kChunkTasks;

// Runs a program with both output channels merged into one text, waiting up to 60 s; if code is
// given, a crash sets it to -1.
QString run(const QString &program, const QStringList &args, int *code = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(60000);
    if (code)
        *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    // Succeeds only if the file opens and every byte is written; a short write counts as failure.
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// Listening on port 0 makes the system pick a free port; the probe closes on return, leaving that
// port for a daemon to bind.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A clip of 36 s with a key frame every 2 s: three chunks of 12 s, each long
// enough to be caught encoding.
bool makeLongClip(const QString &path)
{
    int code = -1;
    // At 10 frames a second, -g 20 gives a key frame every 2 s, so chunk bounds can fall on key
    // frames; the file: prefix makes ffmpeg take the path as a plain file.
    run(Fixtures::ffmpeg(),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
         QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("testsrc=size=640x480:rate=10:duration=36"), QStringLiteral("-f"),
         QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("sine=frequency=440:duration=36"), QStringLiteral("-c:v"),
         QStringLiteral("mpeg4"), QStringLiteral("-g"), QStringLiteral("20"),
         QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("file:") + path},
        &code);
    // Only the exit code decides; the merged output is dropped.
    return code == 0;
}

// The children of a process, from /proc.
QList<qint64> childrenOf(qint64 pid)
{
    // The main thread's children file is a space-separated list of process ids; if the process has
    // ended, the file does not open and the list is empty.
    QFile file(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    QList<qint64> children;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray &word : file.readAll().split(' '))
            if (!word.trimmed().isEmpty())
                children << word.trimmed().toLongLong();
    return children;
}

} // namespace

class TestSlurmPlan : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Daemons in start order: munged, slurmctld, slurmd. cleanupTestCase stops them in reverse.
    std::vector<std::unique_ptr<QProcess>> m_daemons;
    // Path of the generated configuration; it stays empty until initTestCase writes it, which
    // tells cleanup whether Slurm was set up.
    QString m_conf;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // SLURM_CONF makes every Slurm command and daemon started here read the generated
    // configuration.
    QProcessEnvironment slurmEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SLURM_CONF"), m_conf);
        return env;
    }

    // Like run() but in the Slurm environment and trimmed, so a --parsable job id or the one-word
    // sinfo state can be compared directly.
    QString slurm(const QString &program, const QStringList &args, int *code = nullptr) const
    {
        QProcess p;
        p.setProcessEnvironment(slurmEnvironment());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        p.waitForFinished(60000);
        if (code)
            *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return QString::fromUtf8(p.readAll()).trimmed();
    }

    bool startDaemon(const QString &program, const QStringList &args)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(slurmEnvironment());
        process->setProcessChannelMode(QProcess::MergedChannels);
        // Output goes to a file named after the program, such as slurmctld.out, which daemonLogs()
        // reads.
        process->setStandardOutputFile(
            path(QFileInfo(program).fileName() + QStringLiteral(".out")));
        Platform::endChildWithParent(*process); // no daemon left behind by a crashed test
        process->start(program, args);
        const bool started = process->waitForStarted(10000);
        // The process is kept even if it failed to start, so cleanup still reaches it and
        // m_daemons.back() is always the latest one.
        m_daemons.push_back(std::move(process));
        return started;
    }

    // Collects the last 1500 bytes of each daemon's output for failure messages; a file that
    // cannot be opened is left out.
    QString daemonLogs() const
    {
        QString text;
        for (const char *name : {"munged.out", "slurmctld.out", "slurmd.out"}) {
            QFile f(path(QLatin1String(name)));
            if (f.open(QIODevice::ReadOnly))
                text += QLatin1String(name) + u'\n' + QString::fromUtf8(f.readAll().right(1500));
        }
        return text;
    }

    // Submits the job script over the task numbers `array`; the job's id.
    QString submitTasks(const QString &array, const QString &plan)
    {
        int code = 0;
        // --parsable makes sbatch print just the job id; %A and %a name one log per array task,
        // and the plan path becomes task.sh's first argument.
        const QString id =
            slurm(QStringLiteral("sbatch"),
                  {QStringLiteral("--parsable"), QStringLiteral("--array=") + array,
                   QStringLiteral("--output=") + path(QStringLiteral("task-%A-%a.out")),
                   path(QStringLiteral("task.sh")), plan},
                  &code);
        // An empty id tells the caller sbatch failed.
        return code == 0 ? id : QString();
    }

    QString submitFinish(const QString &after, const QString &plan)
    {
        int code = 0;
        // afterany lets the --finish report run once the job has ended, even when some of its
        // tasks were killed; its output lands in finish-<job id>.out.
        const QString id =
            slurm(QStringLiteral("sbatch"),
                  {QStringLiteral("--parsable"), QStringLiteral("--dependency=afterany:") + after,
                   QStringLiteral("--output=") + path(QStringLiteral("finish-%j.out")),
                   QStringLiteral("--wrap"), QStringLiteral(AMBRELL_CLI " --finish ") + plan},
                  &code);
        return code == 0 ? id : QString();
    }

    bool waitForJob(const QString &id)
    {
        QElapsedTimer clock;
        clock.start();
        // Polls every 250 ms for up to five minutes; the job counts as ended once squeue lists
        // nothing for its id.
        while (clock.elapsed() < 300000) {
            if (slurm(QStringLiteral("squeue"), {QStringLiteral("-h"), QStringLiteral("-j"), id})
                    .isEmpty())
                return true;
            QTest::qWait(250);
        }
        return false;
    }

    // Kills task `task`'s step once its encoder runs, as when its host dies:
    // nothing of the task gets to tidy up.
    bool killOnceEncoding(const QString &plan, int task, int afterMs)
    {
        // The task writes a claim file under the plan's state folder; its third tab-separated
        // field is read as the task's process id.
        const QString claim = plan + QStringLiteral("/state/%1.claim").arg(task);
        qint64 taskPid = 0;
        QList<qint64> encoders;
        QElapsedTimer clock;
        clock.start();
        // Polls every 20 ms for up to two minutes until the task process has a child whose
        // executable is ffmpeg.
        while (encoders.isEmpty() && clock.elapsed() < 120000) {
            QFile file(claim);
            if (file.open(QIODevice::ReadOnly))
                taskPid = file.readAll().split('\t').value(2).toLongLong();
            // Its encoder, not the reading of its input before.
            if (taskPid > 0)
                for (const qint64 child : childrenOf(taskPid))
                    if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(child)).symLinkTarget() ==
                        QFileInfo(Fixtures::ffmpeg()).canonicalFilePath())
                        encoders << child;
            if (encoders.isEmpty())
                QTest::qWait(20);
        }
        if (encoders.isEmpty())
            return false;
        // Waiting afterMs lets the encode get under way first: 300 ms for the clip task, 100 ms
        // for the chunk task.
        QTest::qWait(afterMs);
        ::kill(pid_t(taskPid), SIGKILL);
        for (const qint64 encoder : encoders)
            ::kill(pid_t(encoder), SIGKILL);
        return true;
    }

    QString readText(const QString &name) const
    {
        QFile f(path(name));
        // A missing or unreadable file gives an empty string, so counts taken from it come out as
        // zero.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        // Missing tools or a non-root user skip the test rather than fail it.
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        if (::geteuid() != 0)
            QSKIP("slurmd starts its jobs' steps as their users, which takes root");
        for (const char *tool : {"munged", "slurmctld", "slurmd", "sbatch", "squeue", "sinfo"})
            if (QStandardPaths::findExecutable(
                    QLatin1String(tool), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")})
                    .isEmpty())
                QSKIP(qPrintable(QStringLiteral("cannot start Slurm: %1 is missing (Debian "
                                                "packages slurm-wlm and munge)")
                                     .arg(QLatin1String(tool))));
        for (const char *folder : {"state", "spool", "run", "log"})
            QVERIFY(QDir().mkpath(path(QLatin1String(folder))));
        // munged wants its key and its folders kept from others.
        QByteArray key(1024, '\0');
        // 1024 random bytes, filled as 256 words of four bytes.
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(key.data()),
                                              key.size() / 4);
        QVERIFY(writeText(path(QStringLiteral("munge.key")), key));
        // The key gets owner read only; the folder gets owner read, write and enter, with others
        // allowed to read and enter only.
        QFile::setPermissions(path(QStringLiteral("munge.key")), QFileDevice::ReadOwner);
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther);

        // The node is named by the short host name, so any domain part is cut.
        const QString host = QHostInfo::localHostName().section(u'.', 0, 0);
        const quint16 controllerPort = freeLoopbackPort();
        quint16 nodePort = freeLoopbackPort();
        // Two probes can return the same port, so the node port is drawn again until it differs.
        while (nodePort == controllerPort)
            nodePort = freeLoopbackPort();
        m_conf = path(QStringLiteral("slurm.conf"));
        const QString socket = path(QStringLiteral("run/munge.sock"));
        QVERIFY(writeText(
            m_conf,
            QStringLiteral("ClusterName=ambrelltest\n"
                           "SlurmctldHost=%1(127.0.0.1)\n"
                           "SlurmctldPort=%2\nSlurmdPort=%3\n"
                           "SlurmUser=root\nSlurmdUser=root\n"
                           "AuthType=auth/munge\nCredType=cred/munge\nAuthInfo=socket=%4\n"
                           "StateSaveLocation=%5/state\nSlurmdSpoolDir=%5/spool\n"
                           "SlurmctldPidFile=%5/run/slurmctld.pid\n"
                           "SlurmdPidFile=%5/run/slurmd.pid\n"
                           "SlurmctldLogFile=%5/log/slurmctld.log\n"
                           "SlurmdLogFile=%5/log/slurmd.log\n"
                           "ProctrackType=proctrack/linuxproc\nTaskPlugin=task/none\n"
                           "SwitchType=switch/none\nMpiDefault=none\n"
                           "SchedulerType=sched/builtin\nSelectType=select/cons_tres\n"
                           "SelectTypeParameters=CR_CPU\nReturnToService=2\n"
                           "JobAcctGatherType=jobacct_gather/none\n"
                           "AccountingStorageType=accounting_storage/none\n"
                           "NodeName=%1 NodeAddr=127.0.0.1 CPUs=2 State=UNKNOWN\n"
                           "PartitionName=test Nodes=%1 Default=YES MaxTime=INFINITE State=UP\n")
                .arg(host)
                .arg(controllerPort)
                .arg(nodePort)
                .arg(socket, m_dir.path())
                .toUtf8()));

        QVERIFY(
            startDaemon(QStringLiteral("/usr/sbin/munged"),
                        {QStringLiteral("-F"), QStringLiteral("-f"),
                         QStringLiteral("--key-file=") + path(QStringLiteral("munge.key")),
                         QStringLiteral("--socket=") + socket,
                         QStringLiteral("--pid-file=") + path(QStringLiteral("run/munged.pid")),
                         QStringLiteral("--log-file=") + path(QStringLiteral("log/munged.log")),
                         QStringLiteral("--seed-file=") + path(QStringLiteral("run/munge.seed"))}));
        // Waits up to 10 s for the socket, ending early if munged exits; without the socket the
        // test is skipped with the logs.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo::exists(socket) || m_daemons.back()->state() == QProcess::NotRunning, 10000);
        if (!QFileInfo::exists(socket))
            QSKIP(qPrintable(QStringLiteral("munged did not start: ") + daemonLogs()));
        // The Slurm daemons start only after munge's socket exists; -D keeps each one in the
        // foreground so QProcess can stop it.
        QVERIFY(startDaemon(
            QStringLiteral("/usr/sbin/slurmctld"),
            {QStringLiteral("-D"), QStringLiteral("-i"), QStringLiteral("-f"), m_conf}));
        QVERIFY(startDaemon(QStringLiteral("/usr/sbin/slurmd"),
                            {QStringLiteral("-D"), QStringLiteral("-f"), m_conf}));
        bool idle = false;
        // Up to 120 checks 250 ms apart, about 30 s, for the single node to report idle before any
        // job is sent.
        for (int i = 0; i < 120 && !idle; ++i) {
            idle = slurm(QStringLiteral("sinfo"), {QStringLiteral("-h"), QStringLiteral("-o"),
                                                   QStringLiteral("%T")}) == QLatin1String("idle");
            if (!idle)
                QTest::qWait(250);
        }
        if (!idle)
            QSKIP(qPrintable(QStringLiteral("Slurm did not start: ") + daemonLogs()));

        // The job script of the README.
        QVERIFY(
            Fixtures::writeScript(path(QStringLiteral("task.sh")),
                                  QStringLiteral("exec '%1' --task \"$1\" \"$SLURM_ARRAY_TASK_ID\"")
                                      .arg(QStringLiteral(AMBRELL_CLI)))
                .size() > 0);
    }

    void cleanupTestCase()
    {
        // Cancels root's jobs before the daemons go, but only if a configuration was ever written.
        if (!m_conf.isEmpty())
            slurm(QStringLiteral("scancel"), {QStringLiteral("--user=root")});
        // The last started goes first: slurmd, slurmctld, then munged.
        for (auto it = m_daemons.rbegin(); it != m_daemons.rend(); ++it) {
            (*it)->terminate();
            // Each daemon gets 10 s to end after terminate, then is killed.
            if (!(*it)->waitForFinished(10000)) {
                (*it)->kill();
                (*it)->waitForFinished(5000);
            }
        }
    }

    void runsAPlanAsAJobArray()
    {
        const QString in = path(QStringLiteral("share/in"));
        const QString out = path(QStringLiteral("share/out"));
        const QString plan = path(QStringLiteral("share/plan"));
        QVERIFY(QDir().mkpath(in));
        for (int i = 0; i < kFiles; ++i) {
            const QString name =
                in + QStringLiteral("/clip %1.mp4").arg(i, 2, 10, QLatin1Char('0'));
            // The one to kill lasts long enough to be caught encoding.
            QVERIFY(i == kKilledTask ? Fixtures::makeClip(name, 20.0, QStringLiteral("640x480"))
                                     : QFile::copy(Fixtures::sharedClip(), name));
        }
        QVERIFY(makeLongClip(in + QStringLiteral("/long.mp4")));
        int code = 0;
        // Only for the plan: the chunks' bounds are written into it.
        qputenv("AMBRELL_SHORTEST_CHUNK_SECONDS", "11");
        const QString planned = run(QStringLiteral(AMBRELL_CLI),
                                    {QStringLiteral("--plan"), plan, QStringLiteral("--root"),
                                     path(QStringLiteral("share")), QStringLiteral("--chunks"),
                                     QStringLiteral("3"), QStringLiteral("--check"),
                                     QStringLiteral("full"), QStringLiteral("--dest"), out, in},
                                    &code);
        qunsetenv("AMBRELL_SHORTEST_CHUNK_SECONDS");
        QVERIFY2(code == 0, qPrintable(planned));
        // The plan's first line starts with its task count, here 16 tasks.
        QVERIFY2(planned.startsWith(QStringLiteral("%1 tasks,").arg(kTasks)), qPrintable(planned));

        const QString job =
            submitTasks(QStringLiteral("0-%1").arg(kTasks - 1) + QStringLiteral("%4"), plan);
        QVERIFY2(!job.isEmpty(), qPrintable(daemonLogs()));
        const QString finish = submitFinish(job, plan);
        QVERIFY(!finish.isEmpty());

        // Kills clip task 5 first, then chunk task 13, while the rest of the array keeps running.
        QVERIFY2(killOnceEncoding(plan, kKilledTask, 300),
                 "the long task's encoder was never seen");
        QVERIFY2(killOnceEncoding(plan, kKilledChunk, 100), "the chunk's encoder was never seen");

        QVERIFY(waitForJob(job));
        QVERIFY(waitForJob(finish));
        const QString firstReport = readText(QStringLiteral("finish-%1.out").arg(finish));
        // 12 - 1 = 11 clips end OK; the long clip is not among them.
        QCOMPARE(firstReport.count(QStringLiteral("OK\t")), kFiles - 1);
        // The killed file never ended; the long clip lacks a chunk.
        QCOMPARE(firstReport.count(QStringLiteral("Skipped\t")), 1);
        QCOMPARE(firstReport.count(QStringLiteral("Error\t")), 1);
        QVERIFY2(firstReport.contains(QStringLiteral("not done: %1 (chunk 2)").arg(kKilledChunk)),
                 qPrintable(firstReport));

        const QString status = run(QStringLiteral(AMBRELL_CLI), {QStringLiteral("--status"), plan});
        // 16 - 2 = 14 tasks done, with the clip task and the chunk task failed.
        QVERIFY2(status.contains(QStringLiteral("\ndone: %1\nfailed: 2\n").arg(kTasks - 2)),
                 qPrintable(status));
        QVERIFY2(status.contains(QStringLiteral("failed task %1: %2/long.mp4 (chunk 2)\n")
                                     .arg(kKilledChunk)
                                     .arg(in)),
                 qPrintable(status));
        const QString failed = QStringLiteral("%1,%2").arg(kKilledTask).arg(kKilledChunk);
        // The status ends with the failed indices, here 5,13, in the form --array takes.
        QVERIFY(status.endsWith(QStringLiteral("failed array: ") + failed + u'\n'));

        // What the first run made stays as it is.
        QHash<QString, QDateTime> made;
        QDirIterator outputs(out, QDir::Files | QDir::Hidden);
        while (outputs.hasNext()) {
            const QFileInfo info(outputs.next());
            made.insert(info.fileName(), info.lastModified());
        }
        // Eleven outputs: the killed clip left none, and the long clip was not assembled.
        QCOMPARE(made.size(), kFiles - 1);
        // The parts the chunk tasks finished, none of the killed one's.
        QCOMPARE(QDir(plan + QStringLiteral("/parts/%1").arg(kFiles))
                     .entryList({QStringLiteral("*.nut")}, QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("chunk-000.nut"), QStringLiteral("chunk-002.nut"),
                              QStringLiteral("sound.nut")}));

        // Only the failed indices again, then the report.
        const QString again = submitTasks(failed, plan);
        QVERIFY(!again.isEmpty());
        const QString secondFinish = submitFinish(again, plan);
        QVERIFY(waitForJob(again));
        QVERIFY(waitForJob(secondFinish));
        const QString report = readText(QStringLiteral("finish-%1.out").arg(secondFinish));
        // All 13 inputs now report OK.
        QCOMPARE(report.count(QStringLiteral("OK\t")), kFiles + 1);

        const QStringList names = QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        // 13 names means the rerun made no numbered second copy and left no partial file behind.
        QCOMPARE(names.size(), kFiles + 1); // no second name, no leftover
        for (const QString &name : names) {
            QVERIFY2(Fixtures::probeOk(out + u'/' + name), qPrintable(name));
            if (made.contains(name))
                QCOMPARE(QFileInfo(out + u'/' + name).lastModified(), made.value(name));
        }
        // The rerun clip is over 19 of its 20 s and the long clip over 35 of its 36 s, so all
        // three chunks were joined.
        QVERIFY(Fixtures::duration(out + QStringLiteral("/clip %1.mp4")
                                             .arg(kKilledTask, 2, 10, QLatin1Char('0'))) > 19.0);
        QVERIFY(Fixtures::duration(out + QStringLiteral("/long.mp4")) > 35.0);
        // Once the long clip is joined, its parts folder is removed.
        QVERIFY(!QFileInfo::exists(plan + QStringLiteral("/parts/%1").arg(kFiles)));
    }
};

QTEST_GUILESS_MAIN(TestSlurmPlan)
#include "tst_slurmplan.moc"
