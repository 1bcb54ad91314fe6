// A key on the terminal pauses the command line's run and resumes it; the
// terminal's mode is put back on every way out. A pseudo-terminal stands in
// for the user's.
#include "clirun.h"
#include "mediafixtures.h"
#include "platform/terminalkeys.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A pseudo-terminal pair. The test writes keys into the master end, and the code under test reads
// the slave end as if it were the user's terminal.
struct Pty
{
    // Stays -1 when openpty fails, so each test checks it before using the pair.
    int master = -1;
    int slave = -1;
    // The slave's device path. A child process's standard input is pointed at it, so the child
    // reads the same terminal.
    QString slaveName;
    Pty()
    {
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) == 0)
            slaveName = QString::fromLocal8Bit(name);
    }
    ~Pty()
    {
        ::close(master);
        ::close(slave);
    }
    // A copy would close the same two descriptors twice.
    Q_DISABLE_COPY_MOVE(Pty)
    tcflag_t localModes() const
    {
        // Zeroed, so that a failed tcgetattr yields no flags rather than leftover stack bytes.
        struct termios mode = {};
        ::tcgetattr(slave, &mode);
        // Only the local modes are compared, since ICANON and ECHO are the bits TerminalKeys
        // changes.
        return mode.c_lflag;
    }
    void type(const char *keys) const
    {
        // Bytes written to the master come out of the slave as typed input, with no Enter needed
        // once canonical mode is off.
        [[maybe_unused]] auto written = ::write(master, keys, strlen(keys));
    }
};

// The states of the encoders whose parent is `parent`, from /proc.
QList<char> encoderStates(qint64 parent)
{
    // Every entry in /proc is tried; entries that are not processes have no stat file and are
    // skipped.
    QList<char> states;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The fields are cut after the last ')' because a command name can itself hold spaces or
        // parentheses. For "42 (ffmpeg) T 7 …", rest[0] is "T", the state, and rest[1] is "7", the
        // parent's pid.
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        const int open = line.indexOf('(');
        const QByteArray name = line.mid(open + 1, line.lastIndexOf(')') - open - 1);
        // The state is the one-letter code /proc gives, such as 'T' for a stopped process.
        if (name == "ffmpeg" && rest.size() > 1 && rest[1].toLongLong() == parent)
            states << rest[0].at(0);
    }
    return states;
}

} // namespace

class TestTerminalKeys : public QObject
{
    Q_OBJECT

private slots:
    // Taking the terminal clears ICANON and ECHO, so each key is signalled alone and unseen. Two
    // keys typed with no newline give two signals.
    void keysAreReadWithoutEnter()
    {
        Pty pty;
        QVERIFY(pty.master >= 0);
        const tcflag_t before = pty.localModes();
        // The pair must start in canonical mode, or the checks that it is cleared would prove
        // nothing.
        QVERIFY(before & ICANON);
        {
            Platform::TerminalKeys keys(pty.slave);
            QVERIFY(keys.isActive());
            QCOMPARE(pty.localModes() & (ICANON | ECHO), tcflag_t(0));
            QSignalSpy pressed(&keys, &Platform::TerminalKeys::keyPressed);
            pty.type("p ");
            QTRY_COMPARE(pressed.count(), 2);
            QCOMPARE(pressed.at(0).at(0).value<char>(), 'p');
            QCOMPARE(pressed.at(1).at(0).value<char>(), ' ');
            // Ctrl-Z gives the terminal back; going on takes it again.
            keys.release();
            // release puts back exactly the flags saved when the terminal was taken, not only
            // ICANON.
            QCOMPARE(pty.localModes(), before);
            keys.take();
            QCOMPARE(pty.localModes() & ICANON, tcflag_t(0));
        }
        // Leaving the scope without a release restores the mode as well.
        QCOMPARE(pty.localModes(), before);
    }

    void notATerminalIsLeftAlone()
    {
        QTemporaryDir work;
        QFile file(work.filePath(QStringLiteral("keys")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A plain file's descriptor is not a terminal, so nothing is taken and no mode is touched.
        Platform::TerminalKeys keys(file.handle());
        QVERIFY(!keys.isActive());
    }

    void keyPausesTheRun_data()
    {
        QTest::addColumn<bool>("interrupt");
        QTest::newRow("to its end") << false;
        QTest::newRow("Ctrl-C while paused") << true;
    }
    void keyPausesTheRun()
    {
        QFETCH(bool, interrupt);
        QTemporaryDir work;
        const QString clip = work.filePath(QStringLiteral("clip.mp4"));
        QProcess make;
        // A 6 s test-pattern clip, so the WEBM encode lasts long enough to be paused part-way.
        make.start(Fixtures::ffmpeg(),
                   {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-t",
                    "6", "-c:v", "libx264", "-preset", "ultrafast", clip});
        QVERIFY(make.waitForFinished(60000) && make.exitCode() == 0);
        Pty pty;
        QVERIFY(pty.master >= 0);
        const tcflag_t before = pty.localModes();
        QProcess cli;
        // The CLI reads its keys from the pty's slave, standing in for the user's terminal.
        cli.setStandardInputFile(pty.slaveName);
        // WEBM: slow enough to be caught encoding.
        cli.start(QStringLiteral(AMBRELL_CLI),
                  {"--profile", "webm", "--dest", work.filePath(QStringLiteral("out")), clip});
        QVERIFY(cli.waitForStarted());
        const qint64 pid = cli.processId();
        // Waits until exactly one encoder is a child of the CLI before typing, or the key could
        // arrive before there is anything to pause.
        QTRY_VERIFY_WITH_TIMEOUT(encoderStates(pid).size() == 1, 30000);
        // Waits until the CLI has taken the terminal.
        QTRY_COMPARE_WITH_TIMEOUT(pty.localModes() & ICANON, tcflag_t(0), 10000);
        QString err;
        pty.type("p");
        // Each read empties the process's buffer, so err keeps what was read before.
        QTRY_VERIFY_WITH_TIMEOUT((err += QString::fromUtf8(cli.readAllStandardError()))
                                     .contains(QStringLiteral("paused")),
                                 10000);
        // The CLI holds the run by stopping its encoder, which /proc then shows in state 'T'.
        QTRY_COMPARE_WITH_TIMEOUT(encoderStates(pid), QList<char>{'T'}, 10000);
        // Held, not ended: the program still runs.
        QTest::qWait(500);
        QCOMPARE(cli.state(), QProcess::Running);
        if (interrupt) {
            ::kill(pid_t(pid), SIGINT);
        } else {
            pty.type(" ");
            QTRY_VERIFY_WITH_TIMEOUT((err += QString::fromUtf8(cli.readAllStandardError()))
                                         .contains(QStringLiteral("resumed")),
                                     10000);
        }
        QVERIFY(cli.waitForFinished(120000));
        const QString out = QString::fromUtf8(cli.readAllStandardOutput());
        // Ctrl-C while paused ends with exit code 1 and a "Stopped" line; resuming ends with 0 and
        // "OK".
        QCOMPARE(cli.exitCode(), interrupt ? 1 : 0);
        QVERIFY2(out.startsWith(interrupt ? QStringLiteral("Stopped\t") : QStringLiteral("OK\t")),
                 qPrintable(out + err));
        // The terminal's mode is back to what it was on both ways out.
        QCOMPARE(pty.localModes(), before);
    }
};

QTEST_GUILESS_MAIN(TestTerminalKeys)
#include "tst_terminalkeys.moc"
