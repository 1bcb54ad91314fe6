// The README's recipe for spreading a batch over several machines with GNU
// Parallel, run for real against an OpenSSH server on a loopback port.
#include "mediafixtures.h"
#include "platform/childprocess.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace {

// Runs a program to its end, waiting at most 60 s, with both output channels merged; true only for
// a normal exit with code 0, and output, when asked for, gets whatever was printed even on
// failure.
bool run(const QString &program, const QStringList &args, QString *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool ok =
        p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return ok;
}

// Gives an empty string when the file cannot be opened, which then shows up as a failed write of a
// key or config further on.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// True only when the file opened and every UTF-8 byte of the text was written.
bool writeText(const QString &path, const QString &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) == text.toUtf8().size();
}

// Listening on port 0 lets the system pick a free loopback port; the probe closes on return,
// leaving the port for sshd, and a failed listen gives 0, which the caller checks.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

// Starts a private sshd on loopback once for the whole test case, so GNU Parallel can log in to
// the host alias remote with no password or prompt; both tests share that server and the temporary
// folder.
class TestParallelRecipe : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // The server runs as a child for the whole test case and is ended in cleanupTestCase.
    QProcess m_sshd;
    // Path of the client config that defines the alias remote; both tests hand it to ssh with -F.
    QString m_sshConfig;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Missing ffmpeg or sshd skips the whole test case, while a missing client tool fails it,
    // naming that tool.
    void initTestCase()
    {
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        const QString sshd = QStringLiteral("/usr/sbin/sshd");
        if (!QFileInfo(sshd).isExecutable())
            QSKIP("cannot start sshd: /usr/sbin/sshd is missing (Debian package openssh-server)");
        for (const char *tool : {"ssh", "ssh-keygen", "parallel", "rsync"})
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);

        // Throwaway keys: the server's, and the one key it lets in.
        QVERIFY(run(QStringLiteral("ssh-keygen"),
                    {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                     QStringLiteral("-N"), QString(), QStringLiteral("-f"),
                     path(QStringLiteral("host_key"))}));
        // Both keys get an empty passphrase through -N with an empty argument, so ssh in batch
        // mode can use the user key unattended.
        QVERIFY(run(QStringLiteral("ssh-keygen"),
                    {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                     QStringLiteral("-N"), QString(), QStringLiteral("-f"),
                     path(QStringLiteral("user_key"))}));
        // The restrict option in front of the public key turns off forwarding and terminal
        // allocation for this key, leaving plain command runs, which is what Parallel uses.
        QVERIFY(writeText(path(QStringLiteral("authorized_keys")),
                          QStringLiteral("restrict ") +
                              readText(path(QStringLiteral("user_key.pub")))));

        // The port is picked first because the server config, the known_hosts entry and the client
        // config must all carry the same number.
        const quint16 port = freeLoopbackPort();
        QVERIFY(port != 0);
        QVERIFY(writeText(path(QStringLiteral("sshd_config")),
                          QStringLiteral("Port %1\nListenAddress 127.0.0.1\nHostKey %2\n"
                                         "AuthorizedKeysFile %3\nPidFile %4\nUsePAM no\n"
                                         // the keys lie under /tmp, which anyone may write
                                         "StrictModes no\n"
                                         "PasswordAuthentication no\n"
                                         "KbdInteractiveAuthentication no\n"
                                         "PermitRootLogin prohibit-password\n")
                              .arg(port)
                              .arg(path(QStringLiteral("host_key")),
                                   path(QStringLiteral("authorized_keys")),
                                   path(QStringLiteral("sshd.pid")))));
        // The host key is known beforehand, so the client checks it strictly.
        QVERIFY(writeText(path(QStringLiteral("known_hosts")),
                          QStringLiteral("[127.0.0.1]:%1 ").arg(port) +
                              readText(path(QStringLiteral("host_key.pub")))));
        // The alias remote carries every connection setting, since --sshlogin passes only a host
        // name; User is the effective user running this test, and BatchMode makes ssh fail rather
        // than ask.
        m_sshConfig = path(QStringLiteral("ssh_config"));
        QVERIFY(writeText(m_sshConfig,
                          QStringLiteral("Host remote\n  HostName 127.0.0.1\n  Port %1\n"
                                         "  User %2\n  IdentityFile %3\n  IdentitiesOnly yes\n"
                                         "  UserKnownHostsFile %4\n  StrictHostKeyChecking yes\n"
                                         "  BatchMode yes\n  LogLevel ERROR\n")
                              .arg(port)
                              .arg(QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name),
                                   path(QStringLiteral("user_key")),
                                   path(QStringLiteral("known_hosts")))));

        // sshd started by root wants its privilege separation folder, which
        // the system's service would make.
        if (::geteuid() == 0 && !QFileInfo::exists(QStringLiteral("/run/sshd")))
            QDir().mkpath(QStringLiteral("/run/sshd"));
        // Merged channels let the skip message below include what sshd printed about its failure.
        m_sshd.setProcessChannelMode(QProcess::MergedChannels);
        Platform::endChildWithParent(m_sshd); // no server left behind by a crashed test
        // -D keeps sshd in the foreground so QProcess keeps track of it, and -e sends its log to
        // stderr instead of the system log.
        m_sshd.start(sshd, {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"),
                            path(QStringLiteral("sshd_config"))});
        bool listening = false;
        // Polls up to 100 times, each a connect that waits 100 ms plus a further 100 ms pause on
        // failure, so about 20 s at most, and stops early once sshd has exited.
        for (int i = 0; i < 100 && !listening && m_sshd.state() != QProcess::NotRunning; ++i) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            listening = socket.waitForConnected(100);
            if (!listening)
                QTest::qWait(100);
        }
        // A server that never listens skips the test case with sshd's own output rather than
        // failing it.
        if (!listening)
            QSKIP(qPrintable(QStringLiteral("cannot start sshd on a loopback port: ") +
                             QString::fromLocal8Bit(m_sshd.readAll()).trimmed()));
    }

    void cleanupTestCase()
    {
        // terminate sends SIGTERM; the wait of up to 5 s lets sshd exit before the temporary
        // folder with its keys goes away.
        if (m_sshd.state() != QProcess::NotRunning) {
            m_sshd.terminate();
            m_sshd.waitForFinished(5000);
        }
    }

    // Converts two clips through Parallel on remote, one in a subfolder, with spaces in names,
    // then checks the outputs came back beside their sources and nothing stayed in the remote work
    // folder.
    void convertsOnTheRemoteAndBringsBothBack()
    {
        const QString local = path(QStringLiteral("local"));
        // The remote work folder lies in the same temporary folder, since remote is this machine.
        const QString remote = path(QStringLiteral("remote"));
        QVERIFY(QDir().mkpath(local + QStringLiteral("/sub dir")));
        const QString clip = Fixtures::sharedClip();
        QVERIFY(QFile::copy(clip, local + QStringLiteral("/one.mp4")));
        QVERIFY(QFile::copy(clip, local + QStringLiteral("/sub dir/two clip.mp4")));

        QProcess parallel;
        parallel.setWorkingDirectory(local);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // This rsync quotes names itself; Parallel quotes them too (see README).
        env.insert(QStringLiteral("RSYNC_OLD_ARGS"), QStringLiteral("1"));
        // PARALLEL_HOME keeps Parallel's own state files in the temporary folder, away from the
        // user's home.
        env.insert(QStringLiteral("PARALLEL_HOME"), path(QStringLiteral("parallel")));
        parallel.setProcessEnvironment(env);
        // --sshlogin 2/remote runs at most two jobs at a time on remote; each input is copied into
        // --workdir, {.}.mkv, the input with its extension replaced, is copied back, and --cleanup
        // deletes both there; {//} is the input's folder, so the output lands beside it.
        parallel.start(QStringLiteral("parallel"),
                       {QStringLiteral("--will-cite"), QStringLiteral("--ssh"),
                        QStringLiteral("ssh -F ") + m_sshConfig, QStringLiteral("--sshlogin"),
                        QStringLiteral("2/remote"), QStringLiteral("--workdir"), remote,
                        QStringLiteral("--transferfile"), QStringLiteral("{}"),
                        QStringLiteral("--return"), QStringLiteral("{.}.mkv"),
                        QStringLiteral("--cleanup"),
                        // Keeps the encoder cache of the test apart from the user's.
                        QStringLiteral("env"),
                        QStringLiteral("XDG_CACHE_HOME=") + path(QStringLiteral("cache")),
                        QStringLiteral(AMBRELL_CLI), QStringLiteral("--profile"),
                        QStringLiteral("MKV"), QStringLiteral("--dest"), QStringLiteral("{//}"),
                        QStringLiteral("{}"), QStringLiteral(":::"), QStringLiteral("one.mp4"),
                        QStringLiteral("sub dir/two clip.mp4")});
        // A five-minute limit covers both transfers and both encodes.
        QVERIFY(parallel.waitForFinished(300000));
        const QString out = QString::fromUtf8(parallel.readAllStandardOutput());
        const QString err = QString::fromUtf8(parallel.readAllStandardError());
        // On failure the message carries everything Parallel and the remote side printed.
        QVERIFY2(parallel.exitCode() == 0, qPrintable(out + err));

        // One report line per file, written on the remote side.
        QStringList lines;
        // Each report line holds remote paths, so a file at the top gives a path like
        // remote/./one.mkv, which cleaning every field turns into remote/one.mkv.
        for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts)) {
            QStringList fields = line.split(u'\t');
            for (QString &field : fields)
                field = QDir::cleanPath(field); // the destination is "{//}", here "."
            lines << fields.join(u'\t');
        }
        // Two jobs run at once and finish in either order, so the lines are sorted before they are
        // compared.
        lines.sort();
        QCOMPARE(lines,
                 QStringList({QStringLiteral("OK\t%1/one.mp4\t%1/one.mkv").arg(remote),
                              QStringLiteral("OK\t%1/sub dir/two clip.mp4\t%1/sub dir/two clip.mkv")
                                  .arg(remote)}));
        // The returned files must probe as whole videos, not just exist.
        for (const char *name : {"/one.mkv", "/sub dir/two clip.mkv"})
            QVERIFY2(Fixtures::probeOk(local + QLatin1String(name)), name);
        // Nothing left behind on the "remote".
        QVERIFY(!QFileInfo::exists(remote + QStringLiteral("/one.mkv")));
        // The transferred input is gone from remote as well, not only the output.
        QVERIFY(!QFileInfo::exists(remote + QStringLiteral("/one.mp4")));
        QVERIFY(!QFileInfo::exists(remote + QStringLiteral("/sub dir/two clip.mkv")));
    }

    // With storage the hosts share: each runs tasks of one plan; the job log
    // lets a second pass run only what failed.
    void runsAPlansTasksAndResumesTheFailed()
    {
        // The share folder stands for storage both sides see; here it is one folder, since remote
        // is this machine.
        const QString share = path(QStringLiteral("share"));
        const QString plan = share + QStringLiteral("/plan");
        QVERIFY(QDir().mkpath(share + QStringLiteral("/in/sub dir")));
        const QString clip = Fixtures::sharedClip();
        QVERIFY(QFile::copy(clip, share + QStringLiteral("/in/one.mp4")));
        QVERIFY(QFile::copy(clip, share + QStringLiteral("/in/sub dir/two clip.mp4")));
        const QString broken = share + QStringLiteral("/in/three.mp4");
        // Text that is no video makes its task fail on the first pass.
        QVERIFY(writeText(broken, QStringLiteral("not a video yet")));
        QString output;
        // The plan is written locally with --root share; its tasks, numbered 0 to 2, are then run
        // by number on remote.
        QVERIFY2(run(QStringLiteral(AMBRELL_CLI),
                     {QStringLiteral("--plan"), plan, QStringLiteral("--root"), share,
                      QStringLiteral("--profile"), QStringLiteral("MKV"), QStringLiteral("--dest"),
                      share + QStringLiteral("/out"), share + QStringLiteral("/in")},
                     &output),
                 qPrintable(output));
        // The job log sits outside the share and records each job's exit status, which
        // --resume-failed reads on the second pass.
        const QString joblog = path(QStringLiteral("tasks.joblog"));
        // Runs one Parallel pass of tasks 0, 1 and 2 on remote, with extra options placed before
        // the command, and returns Parallel's exit code, the number of jobs that failed.
        const auto pass = [&](const QStringList &extra) {
            QProcess parallel;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("PARALLEL_HOME"), path(QStringLiteral("parallel")));
            parallel.setProcessEnvironment(env);
            parallel.start(
                QStringLiteral("parallel"),
                QStringList{QStringLiteral("--will-cite"), QStringLiteral("--ssh"),
                            QStringLiteral("ssh -F ") + m_sshConfig, QStringLiteral("--sshlogin"),
                            QStringLiteral("2/remote"), QStringLiteral("--joblog"), joblog} +
                    extra +
                    QStringList{QStringLiteral("env"),
                                QStringLiteral("XDG_CACHE_HOME=") + path(QStringLiteral("cache")),
                                QStringLiteral(AMBRELL_CLI), QStringLiteral("--task"), plan,
                                QStringLiteral("{}"), QStringLiteral(":::"), QStringLiteral("0"),
                                QStringLiteral("1"), QStringLiteral("2")});
            parallel.waitForFinished(300000);
            return parallel.exitCode();
        };
        QCOMPARE(pass({}), 1); // one job failed
        // The time of task 0's done marker is kept; its existence shows task 0 succeeded, and an
        // unchanged time later shows it was not run again.
        const QDateTime oneDone = QFileInfo(plan + QStringLiteral("/state/0.done")).lastModified();
        QVERIFY(oneDone.isValid());

        // Replacing the broken input with a real clip lets its task succeed on the second pass.
        QVERIFY(QFile::remove(broken));
        QVERIFY(QFile::copy(clip, broken));
        // The short wait makes a rewritten done marker get a later time than the one kept.
        QTest::qWait(20);
        // --resume-failed runs again only the jobs the log lists as failed, and 0 means that rerun
        // succeeded.
        QCOMPARE(pass({QStringLiteral("--resume-failed")}), 0);
        // Only the failed one ran again.
        QCOMPARE(QFileInfo(plan + QStringLiteral("/state/0.done")).lastModified(), oneDone);
        // --finish, run locally, gathers the results of all three tasks, one OK line each.
        QVERIFY2(run(QStringLiteral(AMBRELL_CLI), {QStringLiteral("--finish"), plan}, &output),
                 qPrintable(output));
        QCOMPARE(output.count(QStringLiteral("OK\t")), 3);
        // The subfolder's file has its output directly in out, the plan having been made without
        // --keep-tree.
        for (const char *name : {"/out/one.mkv", "/out/two clip.mkv", "/out/three.mkv"})
            QVERIFY2(Fixtures::probeOk(share + QLatin1String(name)), name);
    }
};

QTEST_GUILESS_MAIN(TestParallelRecipe)
#include "tst_parallelrecipe.moc"
