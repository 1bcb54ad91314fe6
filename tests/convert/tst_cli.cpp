/*
 * Runs the ambrell-cli executable as a child process and checks its contract. Each input gets one
 * tab-separated line on stdout: status, input, output. The exit code is 0 when all inputs are OK,
 * 1 when any fails or is stopped, and 2 for usage errors. Messages go to stderr. runCli gathers
 * the code and both streams. withFakeEncoder puts a shell script named ffmpeg first on PATH, so
 * tests can control a long-running encoder while the CLI is interrupted or killed.
 */
#include "mediafixtures.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// code stays -1 unless the process exits normally, so a crash is never read as success.
struct Result
{
    int code = -1;
    QString out;
    QString err;
};

// Waits up to two minutes and reads the streams whether or not the wait succeeded.
Result runCli(const QStringList &args,
              const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    // AMBRELL_CLI is a compile-time string literal naming the executable.
    p.start(QStringLiteral(AMBRELL_CLI), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// PATH with a fake "ffmpeg" first.
QProcessEnvironment withFakeEncoder(const QTemporaryDir &dir, const QString &body)
{
    // The script exits 0 at once on the -hide_banner capability query and runs body only for real
    // encodes.
    QDir().mkpath(dir.filePath(QStringLiteral("bin")));
    Fixtures::writeScript(dir.filePath(QStringLiteral("bin/ffmpeg")),
                          QStringLiteral("[ \"$1\" = -hide_banner ] && exit 0\n") + body);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Putting bin first means a PATH lookup of ffmpeg reaches the script before any installed one.
    env.insert(QStringLiteral("PATH"),
               dir.filePath(QStringLiteral("bin")) + u':' + env.value(QStringLiteral("PATH")));
    return env;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT
    QString m_clip;

private slots:
    // Skips everything when ffmpeg is absent, and fails once here if the shared clip is missing.
    void initTestCase()
    {
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        m_clip = Fixtures::sharedClip();
        QVERIFY(!m_clip.isEmpty());
    }

    // Three inputs with WEBM. Two real clips convert and the missing file gives an Error line, in
    // input order. That one failure makes the exit code 1.
    void convertsAndReportsEachFile()
    {
        QTemporaryDir dest;
        const QString second = dest.filePath(QStringLiteral("second.avi"));
        QVERIFY(QFile::copy(m_clip, second));
        const Result r =
            runCli({QStringLiteral("--profile"), QStringLiteral("webm"), QStringLiteral("--dest"),
                    dest.path(), m_clip, second, dest.filePath(QStringLiteral("missing.mkv"))});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QStringLiteral("OK\t%1\t%2\nOK\t%3\t%4\nError\t%5\t%6\n")
                            .arg(m_clip, dest.filePath(QStringLiteral("clip.webm")), second,
                                 dest.filePath(QStringLiteral("second.webm")),
                                 dest.filePath(QStringLiteral("missing.mkv")),
                                 dest.filePath(QStringLiteral("missing.webm"))));
        QVERIFY(r.err.isEmpty()); // no --show-errors, not a terminal
        QVERIFY(Fixtures::probeOk(dest.filePath(QStringLiteral("clip.webm"))));
    }

    // --encoder mpeg4 with one good input exits 0. --show-errors on a missing input puts the
    // encoder's error text on stderr, which the previous test shows is empty without it.
    void allOkExitsZeroAndShowErrors()
    {
        QTemporaryDir dest;
        Result r = runCli({QStringLiteral("--dest"), dest.path(), QStringLiteral("--encoder"),
                           QStringLiteral("mpeg4"), m_clip});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.startsWith(QStringLiteral("OK\t")));
        r = runCli({QStringLiteral("--dest"), dest.path(), QStringLiteral("--show-errors"),
                    dest.filePath(QStringLiteral("nothing.mp4"))});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("No such file or directory")), qPrintable(r.err));
    }

    // --dry-run prints the command and writes nothing. Resize and rotate join into one
    // -filter_complex chain, with cw90 as transpose=1. Paths carry the file: prefix.
    void dryRunPrintsCommandsOnly()
    {
        QTemporaryDir dest;
        const Result r = runCli({QStringLiteral("--dry-run"), QStringLiteral("--dest"), dest.path(),
                                 QStringLiteral("--resize"), QStringLiteral("640:360"),
                                 QStringLiteral("--rotate"), QStringLiteral("cw90"), m_clip});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.endsWith(
                     QStringLiteral(" -y -i file:%1 -filter_complex scale=640:360,transpose=1 "
                                    "-vcodec libx264 -pix_fmt yuv420p file:%2/clip.mp4\n")
                         .arg(m_clip, dest.path())),
                 qPrintable(r.out));
        QCOMPARE(QDir(dest.path()).entryList(QDir::Files).size(), 0);
    }

    // Each row must exit 2 with an empty stdout, an ambrell-cli: message first on stderr and a
    // usage line second.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no files") << QStringList{};
        QTest::newRow("bad option")
            << QStringList{QStringLiteral("--frobnicate"), QStringLiteral("a.mp4")};
        QTest::newRow("bad value") << QStringList{
            QStringLiteral("--crop"), QStringLiteral("1:x:0:0"), QStringLiteral("a.mp4")};
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        const Result r = runCli(args);
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY(r.err.startsWith(QStringLiteral("ambrell-cli: ")));
        // section with 1, 1 takes the second line of stderr.
        QCOMPARE(r.err.section(u'\n', 1, 1).left(6), QStringLiteral("usage:"));
    }

    // @DEST@ and @CLIP@ stand for a scratch folder and the test clip.
    void argumentConventions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out"); // a pattern the whole of stdout matches
        QTest::addColumn<QString>("err"); // the start of stderr
        // Pattern for the help text: the literal usage line, then anything, newlines included.
        const QString usage =
            QStringLiteral("usage: ambrell-cli \\[OPTION\\]\\.\\.\\. FILE\\.\\.\\.\n(.|\n)*");
        // Splits the row text on single spaces, so no row can hold an argument that contains a
        // space.
        const auto l = [](const char *text) { return QString::fromUtf8(text).split(u' '); };
        QTest::newRow("-h") << l("-h") << 0 << usage << QString();
        // --help still wins when it comes after a file operand.
        QTest::newRow("--help after a file") << l("@CLIP@ --help") << 0 << usage << QString();
        QTest::newRow("--version")
            << l("--version") << 0 << QStringLiteral("ambrell-cli \\(Ambrell\\) 2\\.5\\.0\\.0\n")
            << QString();
        QTest::newRow("= form, profile in any case")
            << l("--dry-run --profile=MkV --dest=@DEST@ @CLIP@") << 0
            << QStringLiteral(".* file:@DEST@/clip\\.mkv\n") << QString();
        QTest::newRow("encoder in any case")
            << l("--dry-run --encoder=MPEG4 --dest @DEST@ @CLIP@") << 0
            << QStringLiteral(".* -i file:@CLIP@ file:@DEST@/clip\\.mp4\n") << QString();
        // After --, both -h and --version are files. Each gets its own command, writing -h.mp4 and
        // --version.mp4 into the destination.
        QTest::newRow("-- ends options")
            << l("--dry-run --dest @DEST@ -- -h --version") << 0
            << QStringLiteral(
                   ".*/-h .*file:@DEST@/-h\\.mp4\n.*/--version .*file:@DEST@/--version\\.mp4\n")
            << QString();
        QTest::newRow("unknown option")
            << l("--frobnicate @CLIP@") << 2 << QString()
            << QStringLiteral("ambrell-cli: unknown option --frobnicate\nusage: ");
        // With the unknown option last, only the message line is checked.
        QTest::newRow("unknown option last")
            << l("@CLIP@ --frobnicate") << 2 << QString()
            << QStringLiteral("ambrell-cli: unknown option --frobnicate\n");
        QTest::newRow("unknown short option") << l("-x @CLIP@") << 2 << QString()
                                              << QStringLiteral("ambrell-cli: unknown option -x\n");
        QTest::newRow("unknown = option") << l("--frob=1 @CLIP@") << 2 << QString()
                                          << QStringLiteral("ambrell-cli: unknown option --frob\n");
        // A switch given with =value is refused rather than ignored.
        QTest::newRow("value on a switch")
            << l("--dry-run=yes @CLIP@") << 2 << QString()
            << QStringLiteral("ambrell-cli: --dry-run takes no value\n");
        QTest::newRow("missing value") << l("@CLIP@ --profile") << 2 << QString()
                                       << QStringLiteral("ambrell-cli: --profile needs a value\n");
        // --profile= passes an empty value, which counts as a bad value rather than a missing one,
        // so the message ends right after the colon.
        QTest::newRow("empty = value")
            << l("--profile= @CLIP@") << 2 << QString()
            << QStringLiteral("ambrell-cli: bad value for --profile: \n");
    }
    void argumentConventions()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir dest;
        // Swaps in real paths. In patterns the paths are regex-escaped, so dots in temp paths
        // match literally.
        const auto fill = [&](QString text, bool asPattern = false) {
            const auto put = [asPattern](const QString &value) {
                return asPattern ? QRegularExpression::escape(value) : value;
            };
            return text.replace(QStringLiteral("@DEST@"), put(dest.path()))
                .replace(QStringLiteral("@CLIP@"), put(m_clip));
        };
        for (QString &arg : args)
            arg = fill(arg);
        QProcess p;
        p.setWorkingDirectory(dest.path());
        p.start(QStringLiteral(AMBRELL_CLI), args);
        QVERIFY(p.waitForFinished(30000));
        const QString stdOut = QString::fromUtf8(p.readAllStandardOutput());
        const QString stdErr = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), code);
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(fill(out, true)));
        QVERIFY2(pattern.match(stdOut).hasMatch(), qPrintable(stdOut));
        // An empty err column demands an empty stderr; otherwise stderr need only start with it.
        QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.startsWith(err), qPrintable(stdErr));
    }

    // Help must name every profile as one comma list ending in MP3, show the encoder choices and
    // defaults, and keep each line within 80 columns.
    void helpListsProfilesEncodersAndDefaults()
    {
        const Result r = runCli({QStringLiteral("--help")});
        QCOMPARE(r.code, 0);
        for (const char *text : {" MP4,",
                                 " WEBM,",
                                 " MKV,",
                                 " FLV,",
                                 " MOV,",
                                 " AVI,",
                                 " MPEG,",
                                 " WMV,",
                                 " GIF,",
                                 " TS,",
                                 " M3U8,",
                                 " WAV,",
                                 " MP3\n",
                                 "default MP4",
                                 "openh264|mpeg4",
                                 "default openh264",
                                 "(default: the desktop folder)",
                                 "(default 24)",
                                 "(default white)",
                                 "colour yellow",
                                 "colour red",
                                 "default 0:0",
                                 "--",
                                 "--version"})
            QVERIFY2(r.out.contains(QLatin1String(text)), text);
        for (const QString &line : r.out.split(u'\n'))
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    // The script writes a partial output and its pid, then sleeps. SIGINT must end the run like
    // stop(). The first entry is Stopped and its partial clip.mp4 removed. The second never runs
    // and shows as Skipped with an empty output. The exit code is 1.
    void interruptStopsLikeStop()
    {
        QTemporaryDir work;
        const QProcessEnvironment env = withFakeEncoder(
            work, QStringLiteral("for a; do last=$a; done\nprintf partial > \"${last#file:}\"\n"
                                 "echo $$ > '%1'\nexec sleep 30")
                      .arg(work.filePath(QStringLiteral("pid"))));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(AMBRELL_CLI),
                {QStringLiteral("--dest"), work.path(), m_clip, m_clip + QStringLiteral("x")});
        // The pid file fills only once the encoder runs, so SIGINT arrives mid-encode.
        QTRY_VERIFY_WITH_TIMEOUT(QFile(work.filePath(QStringLiteral("pid"))).size() > 0, 10000);
        ::kill(pid_t(p.processId()), SIGINT);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(
            QString::fromUtf8(p.readAllStandardOutput()),
            QStringLiteral("Stopped\t%1\t%2/clip.mp4\nSkipped\t%1x\t\n").arg(m_clip, work.path()));
        QVERIFY(!QFile::exists(work.filePath(QStringLiteral("clip.mp4"))));
    }

    // exec makes the pid in the file that of sleep itself. Even though SIGKILL leaves the CLI no
    // chance to clean up, that process must still vanish within 5 s.
    void killedFrontEndTakesTheEncoderWithIt()
    {
        QTemporaryDir work;
        const QString pidFile = work.filePath(QStringLiteral("pid"));
        const QProcessEnvironment env =
            withFakeEncoder(work, QStringLiteral("echo $$ > '%1'\nexec sleep 30").arg(pidFile));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(AMBRELL_CLI), {QStringLiteral("--dest"), work.path(), m_clip});
        QTRY_VERIFY_WITH_TIMEOUT(QFile(pidFile).size() > 0, 10000);
        QFile f(pidFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString encoderProc =
            QStringLiteral("/proc/") + QString::fromLatin1(f.readAll().trimmed());
        QVERIFY(QFile::exists(encoderProc));
        p.kill(); // SIGKILL: no clean-up code of ours runs
        QVERIFY(p.waitForFinished(5000));
        // The /proc entry going away shows the encoder process ended, rather than living on after
        // the CLI's death.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(encoderProc), 5000);
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
