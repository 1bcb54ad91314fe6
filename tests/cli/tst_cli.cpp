/*
 * Runs the ambrell-cli executable (AMBRELL_CLI) as a child process and checks its exit codes, the
 * tab-separated result lines on stdout, its messages on stderr and the files left in scratch
 * folders. Most tests start it through runCli or QProcess on a shared clip. Some wrap it in
 * /bin/sh to remove the working folder, cap file size or pass raw byte names. Others hand it an
 * encoder shell script through the environment from withFakeEncoder, so a run can be held,
 * signalled or made to fail. Terminal gives the program a pseudo-terminal as stderr, so its
 * redrawn progress line can be read back, and partialSize watches the hidden file being encoded.
 */
#include "clirun.h"
#include "mediafixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The size of the hidden file an encoder is writing in `folder`, or -1.
qint64 partialSize(const QString &folder)
{
    // The pattern matches names that begin with a dot and end in .part. On Unix such dot-files
    // count as hidden, so QDir::Hidden is needed or the list would always be empty.
    const QFileInfoList found =
        QDir(folder).entryInfoList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden);
    // If several partial files exist, only the first one listed is measured.
    return found.isEmpty() ? -1 : found.constFirst().size();
}

// A pseudo-terminal for the program's standard error, as in an interactive
// shell; what the program writes there is read from the other side.
class Terminal
{
public:
    // The slave side's path is recorded only if all three setup calls succeed. Otherwise
    // slavePath() stays empty, and each test checks that before using it.
    Terminal()
    {
        // O_NOCTTY keeps the pseudo-terminal from becoming the test process's controlling
        // terminal.
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0) {
            // ptsname gives the device path that the child later opens as its stderr file.
            m_slave = QString::fromLocal8Bit(::ptsname(m_master));
            ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
        }
    }
    // Closing the master hangs up the slave side for any process still holding it.
    ~Terminal()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    // Copying would let two objects close the same descriptor.
    Q_DISABLE_COPY_MOVE(Terminal)
    QString slavePath() const { return m_slave; }
    // Sets the window size on the master, so a program asking its stderr terminal for its width
    // sees the value given here. The row count is fixed at 24 because only the width matters to
    // the tests.
    void setColumns(int columns)
    {
        struct winsize size = {};
        size.ws_row = 24;
        size.ws_col = (unsigned short)columns;
        ::ioctl(m_master, TIOCSWINSZ, &size);
    }
    // Everything written so far.
    QString screen()
    {
        // m_seen keeps everything read across calls, so repeated polling builds up the whole
        // output rather than only what is new.
        char buffer[4096];
        ssize_t n = 0;
        // The master was made non-blocking, so read returns -1 once nothing is pending and the
        // loop ends instead of waiting.
        while ((n = ::read(m_master, buffer, sizeof buffer)) > 0)
            m_seen.append(buffer, n);
        return QString::fromUtf8(m_seen);
    }
    // The line as it now stands: the text after the last "erase line".
    QString currentLine()
    {
        const QString all = screen();
        // The erase-line sequence ESC [ K is three characters long, so adding 3 skips past it to
        // the text written after the last redraw.
        return all.mid(all.lastIndexOf(QStringLiteral("\033[K")) + 3);
    }

private:
    // Stays -1 if posix_openpt fails; the destructor checks this before closing.
    int m_master = -1;
    QString m_slave;
    // Raw bytes are kept, not text, so a UTF-8 character split across two reads is decoded whole.
    QByteArray m_seen;
};

} // namespace

// One test case per behaviour of the command-line front end. m_clip is the input most tests
// convert, and each test makes its own QTemporaryDir for outputs so runs never see each other's
// files.
class TestCli : public QObject
{
    Q_OBJECT
    QString m_clip;

private slots:
    // Runs once before any test, with m_clip passed to the fixture macro; every test below reads
    // m_clip as its input path.
    void initTestCase() { FIXTURES_NEED_SHARED_CLIP(m_clip); }

    void convertsAndReportsEachFile()
    {
        // The destination also holds the inputs, so the expected paths can be built with
        // dest.filePath.
        QTemporaryDir dest;
        const QString second = dest.filePath(QStringLiteral("second.avi"));
        QVERIFY(QFile::copy(m_clip, second));
        const CliResult r =
            runCli({QStringLiteral("--profile"), QStringLiteral("webm"), QStringLiteral("--dest"),
                    dest.path(), m_clip, second, dest.filePath(QStringLiteral("missing.mkv"))});
        QCOMPARE(r.code, 1);
        // Each result is one line: status, input and output, separated by tabs. The output name is
        // the input's base name with the profile's extension, so second.avi becomes second.webm. A
        // failed input still gets its would-be name, missing.webm.
        QCOMPARE(r.out, QStringLiteral("OK\t%1\t%2\nOK\t%3\t%4\nError\t%5\t%6\n")
                            .arg(m_clip, dest.filePath(QStringLiteral("clip.webm")), second,
                                 dest.filePath(QStringLiteral("second.webm")),
                                 dest.filePath(QStringLiteral("missing.mkv")),
                                 dest.filePath(QStringLiteral("missing.webm"))));
        // No --show-errors, not a terminal: only the missing input's reason.
        QCOMPARE(r.err, QStringLiteral("ambrell-cli: %1: File not found\n")
                            .arg(dest.filePath(QStringLiteral("missing.mkv"))));
        // A zero exit and an OK line do not prove the file is playable, so the output is probed as
        // well.
        QVERIFY(Fixtures::probeOk(dest.filePath(QStringLiteral("clip.webm"))));
    }

    void allOkExitsZeroAndShowErrors()
    {
        QTemporaryDir dest;
        CliResult r = runCli({QStringLiteral("--dest"), dest.path(), QStringLiteral("--encoder"),
                           QStringLiteral("mpeg4"), m_clip});
        // A run where every file succeeds exits 0, unlike the mixed run above.
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.startsWith(QStringLiteral("OK\t")));
        r = runCli({QStringLiteral("--dest"), dest.path(), QStringLiteral("--show-errors"),
                    dest.filePath(QStringLiteral("nothing.mp4"))});
        QCOMPARE(r.code, 1);
        // With --show-errors, stderr carries the system's own error text for the missing file, not
        // only the short reason.
        QVERIFY2(r.err.contains(QStringLiteral("No such file or directory")), qPrintable(r.err));
    }

    void dryRunPrintsCommandsOnly()
    {
        QTemporaryDir dest;
        // --dry-run must print the encoder command and stop, so the later folder check expects
        // nothing written.
        const CliResult r = runCli({QStringLiteral("--dry-run"), QStringLiteral("--dest"), dest.path(),
                                 QStringLiteral("--resize"), QStringLiteral("640:360"),
                                 QStringLiteral("--rotate"), QStringLiteral("cw90"), m_clip});
        QCOMPARE(r.code, 0);
        // The pinned command shows the filter order: scale, then transpose=1 for cw90, then a crop
        // to even sizes. For example, a 361-pixel width gives trunc(361/2)*2 = 360.
        QVERIFY2(r.out.endsWith(
                     QStringLiteral(" -y -i file:%1 -filter_complex 'scale=640:360,transpose=1,"
                                    "crop=trunc(iw/2)*2:trunc(ih/2)*2:0:0' -vcodec libx264 "
                                    "-pix_fmt yuv420p -map 0:1 -map_metadata 0 -map_chapters 0 "
                                    "-movflags +use_metadata_tags -f mp4 file:%2/clip.mp4\n")
                         .arg(m_clip, dest.path())),
                 qPrintable(r.out));
        // Proves dry-run created no output, not even an empty file.
        QCOMPARE(QDir(dest.path()).entryList(QDir::Files).size(), 0);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        // No file arguments at all counts as a usage error, like a bad option.
        QTest::newRow("no files") << QStringList{};
        QTest::newRow("bad option")
            << QStringList{QStringLiteral("--frobnicate"), QStringLiteral("a.mp4")};
        // The second crop field, x, is not a number.
        QTest::newRow("bad value") << QStringList{
            QStringLiteral("--crop"), QStringLiteral("1:x:0:0"), QStringLiteral("a.mp4")};
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        const CliResult r = runCli(args);
        // Usage errors exit 2, apart from the 1 that per-file failures give.
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY(r.err.startsWith(QStringLiteral("ambrell-cli: ")));
        // section(…, 1, 1) takes the second line of stderr, so the usage text must start right
        // after the one-line reason.
        QCOMPARE(r.err.section(u'\n', 1, 1).left(6), QStringLiteral("usage:"));
    }

    // @DEST@ and @CLIP@ stand for a scratch folder and the test clip.
    void argumentConventions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        // The pattern is anchored in argumentConventions, so it must cover all of stdout, not just
        // part of it.
        QTest::addColumn<QString>("out"); // a pattern the whole of stdout matches
        QTest::addColumn<QString>("err"); // the start of stderr
        const QString usage = QStringLiteral(
            "usage: ambrell-cli \\[OPTION\\]\\.\\.\\. FILE\\|FOLDER\\.\\.\\.\n(.|\n)*");
        // Arguments are split on single spaces, so no argument here can hold a space. "--profile=
        // x" yields the argument "--profile=" with an empty value.
        const auto l = [](const char *text) { return QString::fromUtf8(text).split(u' '); };
        QTest::newRow("-h") << l("-h") << 0 << usage << QString();
        // --help is honoured even after a file name and wins over converting it.
        QTest::newRow("--help after a file") << l("@CLIP@ --help") << 0 << usage << QString();
        QTest::newRow("--version")
            << l("--version") << 0 << QStringLiteral("ambrell-cli \\(Ambrell\\) 2\\.5\\.0\n")
            << QString();
        QTest::newRow("= form, profile in any case")
            << l("--dry-run --profile=MkV --dest=@DEST@ @CLIP@") << 0
            << QStringLiteral(".* file:@DEST@/clip\\.mkv\n") << QString();
        QTest::newRow("short option with a value, = on --jobs")
            << l("-j 2 --jobs=2 --dry-run --dest @DEST@ @CLIP@") << 0
            << QStringLiteral(".* file:@DEST@/clip\\.mp4\n") << QString();
        QTest::newRow("encoder in any case")
            << l("--dry-run --encoder=MPEG4 --dest @DEST@ @CLIP@") << 0
            << QStringLiteral("(?!.*-vcodec).* -i file:@CLIP@ .*file:@DEST@/clip\\.mp4\n")
            << QString();
        QTest::newRow("-- ends options")
            << l("--dry-run --dest @DEST@ -- -h --version") << 0
            << QStringLiteral(
                   ".*/-h .*file:@DEST@/-h\\.mp4\n.*/--version .*file:@DEST@/--version\\.mp4\n")
            << QString();
        QTest::newRow("unknown option")
            << l("--frobnicate @CLIP@") << 2 << QString()
            << QStringLiteral("ambrell-cli: unknown option --frobnicate\nusage: ");
        QTest::newRow("unknown option last")
            << l("@CLIP@ --frobnicate") << 2 << QString()
            << QStringLiteral("ambrell-cli: unknown option --frobnicate\n");
        QTest::newRow("unknown short option") << l("-x @CLIP@") << 2 << QString()
                                              << QStringLiteral("ambrell-cli: unknown option -x\n");
        QTest::newRow("unknown = option") << l("--frob=1 @CLIP@") << 2 << QString()
                                          << QStringLiteral("ambrell-cli: unknown option --frob\n");
        QTest::newRow("value on a switch")
            << l("--dry-run=yes @CLIP@") << 2 << QString()
            << QStringLiteral("ambrell-cli: --dry-run takes no value\n");
        QTest::newRow("missing value") << l("@CLIP@ --profile") << 2 << QString()
                                       << QStringLiteral("ambrell-cli: --profile needs a value\n");
        QTest::newRow("a short option's value attached, as getopt takes it")
            << l("-j2 --dry-run --dest @DEST@ @CLIP@") << 0
            << QStringLiteral(".* file:@DEST@/clip\\.mp4\n") << QString();
        // "-jobs 2" is parsed getopt-style as -j with the attached value "obs", so the error names
        // -j and obs rather than an unknown --jobs.
        QTest::newRow("a word after one dash is a short option and its value")
            << l("-jobs 2 @CLIP@") << 2 << QString()
            << QStringLiteral("ambrell-cli: bad value for -j: obs (a whole number from 0 (one "
                              "per processor) to 256)\n");
        // -h takes no value, so "x" cannot attach to it, and the whole word is reported as
        // unknown.
        QTest::newRow("a switch takes no attached value")
            << l("-hx @CLIP@") << 2 << QString()
            << QStringLiteral("ambrell-cli: unknown option -hx\n");
        QTest::newRow("bad quality: the accepted values")
            << l("--quality x @CLIP@") << 2 << QString()
            << QStringLiteral("ambrell-cli: bad value for --quality: x (choose default, high, "
                              "balanced, small, target-size)\n");
        QTest::newRow("bad rotation: the accepted values")
            << l("--rotate=left @CLIP@") << 2 << QString()
            << QStringLiteral("ambrell-cli: bad value for --rotate: left (choose ");
        QTest::newRow("bad resize: the value's form")
            << l("--resize 640 @CLIP@") << 2 << QString()
            << QStringLiteral(
                   "ambrell-cli: bad value for --resize: 640 (expected W:H[:fit|:fit-nopad])\n");
        // Help is acted on before the later unknown option is looked at, so this exits 0 with the
        // usage text.
        QTest::newRow("help before a later error")
            << l("-h --frobnicate") << 0 << usage << QString();
        // With both a bad value and an unknown option, whichever comes first on the line is the
        // one reported. This row and the next show both orders.
        QTest::newRow("bad value before an unknown option")
            << l("--profile OGG --frobnicate @CLIP@") << 2 << QString()
            << QStringLiteral("ambrell-cli: bad value for --profile: OGG (choose MP4, WEBM, ");
        QTest::newRow("unknown option before a bad value")
            << l("--frobnicate --profile OGG @CLIP@") << 2 << QString()
            << QStringLiteral("ambrell-cli: unknown option --frobnicate\n");
        // Because --help takes no value, --help=1 is not recognised at all rather than reported as
        // a value error.
        QTest::newRow("no value on help") << l("--help=1 @CLIP@") << 2 << QString()
                                          << QStringLiteral("ambrell-cli: unknown option --help\n");
        QTest::newRow("a value may start with a dash")
            << l("--dry-run --dest @DEST@ --text -x @CLIP@") << 0
            << QStringLiteral(".*drawtext=text=.*-x.* file:@DEST@/clip\\.mp4\n") << QString();
        QTest::newRow("--check in any case")
            << l("--dry-run --check=FULL --check none --dest @DEST@ @CLIP@") << 0
            << QStringLiteral(".* file:@DEST@/clip\\.mp4\n") << QString();
        QTest::newRow("--check of an unknown kind")
            << l("--check maybe @CLIP@") << 2 << QString()
            << QStringLiteral("ambrell-cli: bad value for --check: maybe (choose quick, full, "
                              "none)\n");
        QTest::newRow("--copy-streams: mpeg4 video encoded, AAC copied")
            << l("--dry-run --copy-streams --dest @DEST@ @CLIP@") << 0
            << QStringLiteral(".* -vcodec libx264 -pix_fmt yuv420p -map 0:0 -map 0:1 -c:a:0 copy "
                              "-map_metadata 0 -map_chapters 0 -movflags \\+use_metadata_tags -f mp4 "
                              "file:@DEST@/clip\\.mp4\n")
            << QString();
        QTest::newRow("--copy-streams takes no value")
            << l("--copy-streams=yes @CLIP@") << 2 << QString()
            << QStringLiteral("ambrell-cli: --copy-streams takes no value\n");
        QTest::newRow("empty = value")
            << l("--profile= @CLIP@") << 2 << QString()
            << QStringLiteral("ambrell-cli: bad value for --profile:  (choose MP4, ");
    }
    void argumentConventions()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir dest;
        // With asPattern set, the paths are regex-escaped so characters such as dots or brackets
        // in the temporary folder's name match literally. Arguments get the plain paths.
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
        // Relative file names such as "-h" after -- resolve inside the scratch folder.
        p.setWorkingDirectory(dest.path());
        p.start(QStringLiteral(AMBRELL_CLI), args);
        // Thirty seconds is enough because every row either fails while parsing or uses --dry-run.
        QVERIFY(p.waitForFinished(30000));
        const QString stdOut = QString::fromUtf8(p.readAllStandardOutput());
        const QString stdErr = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), code);
        // anchoredPattern makes the expression match all of stdout, not a substring.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(fill(out, true)));
        QVERIFY2(pattern.match(stdOut).hasMatch(), qPrintable(stdOut));
        // An empty expected err means stderr must be empty; otherwise it only has to start with
        // the given text.
        QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.startsWith(err), qPrintable(stdErr));
    }

    void helpListsProfilesEncodersAndDefaults()
    {
        const CliResult r = runCli({QStringLiteral("--help")});
        QCOMPARE(r.code, 0);
        // Each fragment proves the help names a profile, an encoder choice or a default value.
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
                                 " MP3,",
                                 "default MP4",
                                 "openh264|mpeg4",
                                 "default openh264",
                                 "the current folder)",
                                 "(default 24)",
                                 "(default white)",
                                 "colour yellow",
                                 "colour red",
                                 "default 0:0",
                                 "--",
                                 "--version",
                                 "--copy-streams",
                                 "(default: off)"})
            QVERIFY2(r.out.contains(QLatin1String(text)), text);
        // Every help line must fit an 80-column terminal.
        for (const QString &line : r.out.split(u'\n'))
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    void interruptStopsLikeStop_data()
    {
        // Both signals must leave the same result lines and clean-up behind.
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP, terminal closed") << SIGHUP;
    }
    void interruptStopsLikeStop()
    {
        QFETCH(int, signal);
        QTemporaryDir work;
        // The script finds its last argument, the output path, and strips the file: prefix to
        // write a partial file there. It then records its PID and execs sleep, so that PID stays
        // the running process.
        const QProcessEnvironment env = withFakeEncoder(
            work, QStringLiteral("for a; do last=$a; done\nprintf partial > \"${last#file:}\"\n"
                                 "echo $$ > '%1'\nexec sleep 30")
                      .arg(work.filePath(QStringLiteral("pid"))));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(AMBRELL_CLI),
                {QStringLiteral("--dest"), work.path(), m_clip, m_clip + QStringLiteral("x")});
        // A non-empty PID file means the encoder is running and the partial output exists, so the
        // signal lands mid-file.
        QTRY_VERIFY_WITH_TIMEOUT(QFile(work.filePath(QStringLiteral("pid"))).size() > 0, 10000);
        ::kill(pid_t(p.processId()), signal);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 1);
        // The interrupted file reports Stopped with its intended output. The file not yet begun
        // reports Skipped with an empty output field.
        QCOMPARE(
            QString::fromUtf8(p.readAllStandardOutput()),
            QStringLiteral("Stopped\t%1\t%2/clip.mp4\nSkipped\t%1x\t\n").arg(m_clip, work.path()));
        // The partial file the script wrote must be removed after the stop.
        QVERIFY(!QFile::exists(work.filePath(QStringLiteral("clip.mp4"))));
    }

    void terminalLineShowsPercentageSpeedAndEta()
    {
        // The encoder is held a quarter through (the lines it prints are the
        // real encoder's) so the line can be read mid-run.
        Terminal terminal;
        QVERIFY(!terminal.slavePath().isEmpty());
        QTemporaryDir work;
        const QString go = work.filePath(QStringLiteral("go"));
        // The script reports a 20-second duration and then progress at 5 seconds, which the line
        // shows as 25%. It then waits for the go file before reporting the full 20 seconds and
        // copying the clip to the output path.
        const QProcessEnvironment env = withFakeEncoder(
            work, QStringLiteral(
                      "for a; do last=$a; done\n"
                      "printf '  Duration: 00:00:20.00, start: 0.000000, bitrate: 112 kb/s\\n'\n"
                      "printf 'frame=  125 fps=0.0 q=3.4 size=  128kB time=00:00:05.00 "
                      "bitrate= 304.8kbits/s speed=2.5x    \\r'\n"
                      "while [ ! -e '%1' ]; do sleep 0.05; done\n"
                      // The whole length at the end, as the output check wants it.
                      "printf 'frame=  500 fps=0.0 q=3.4 size=  512kB time=00:00:20.00 "
                      "bitrate= 304.8kbits/s speed=2.5x    \\r'\n"
                      "cp '%2' \"${last#file:}\"")
                      .arg(go, m_clip));
        QProcess p;
        p.setProcessEnvironment(env);
        // The program opens the pseudo-terminal as its stderr, so it should behave as in an
        // interactive shell.
        p.setStandardErrorFile(terminal.slavePath());
        // The stand-in's output is no conversion: only its progress is looked at.
        p.start(QStringLiteral(AMBRELL_CLI),
                {QStringLiteral("--check"), QStringLiteral("none"), QStringLiteral("--dest"),
                 work.path(), m_clip});
        const QRegularExpression line(
            QStringLiteral("^\\[1/1\\] clip\\.mp4  25%  \\d+\\.\\d×  ETA \\d+:\\d\\d$"));
        // QTRY_VERIFY2 polls, because the line appears only after the program has read the
        // script's progress.
        QTRY_VERIFY2(line.match(terminal.currentLine()).hasMatch(),
                     qPrintable(terminal.currentLine()));
        // Rewritten in place: no line break until the file is done.
        QVERIFY(!terminal.screen().contains(u'\n'));
        // Creating the go file releases the waiting script.
        QFile(go).open(QIODevice::WriteOnly);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        // The progress line is erased before the summary, which closes with the only line break.
        QTRY_VERIFY(terminal.screen().endsWith(QStringLiteral("\033[KFinished — 1 OK\r\n")));
    }

    void terminalLineWithTheRealEncoder()
    {
        Terminal terminal;
        QVERIFY(!terminal.slavePath().isEmpty());
        QTemporaryDir dest;
        QProcess p;
        p.setStandardErrorFile(terminal.slavePath());
        // The second input does not exist, so the summary must count one OK and one Error.
        p.start(QStringLiteral(AMBRELL_CLI), {QStringLiteral("--dest"), dest.path(), m_clip,
                                              dest.filePath(QStringLiteral("nothing.mp4"))});
        // A real encode can be slow, so the wait here is 60 seconds rather than 10.
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        const QString screen = terminal.screen();
        // The line for the first of two files reaches 100%.
        QVERIFY2(screen.contains(QStringLiteral("[1/2] clip.mp4  100%")), qPrintable(screen));
        QVERIFY2(screen.endsWith(QStringLiteral("Finished — 1 OK, 1 Error\r\n")),
                 qPrintable(screen));
    }

    void terminalLineFitsANarrowTerminal()
    {
        Terminal terminal;
        QVERIFY(!terminal.slavePath().isEmpty());
        // Must be set before the program starts, so it reads a 40-column width.
        terminal.setColumns(40);
        QTemporaryDir dest;
        const QString longName =
            dest.filePath(QStringLiteral("a holiday film with a very long name indeed.mp4"));
        QVERIFY(QFile::copy(m_clip, longName));
        QProcess p;
        p.setStandardErrorFile(terminal.slavePath());
        p.start(QStringLiteral(AMBRELL_CLI), {QStringLiteral("--profile"), QStringLiteral("mkv"),
                                              QStringLiteral("--dest"), dest.path(), longName});
        QVERIFY(p.waitForFinished(60000));
        // Splitting on the erase sequence gives each redrawn line separately. More than two pieces
        // means the line was redrawn at least twice.
        const QStringList lines = terminal.screen().split(QStringLiteral("\033[K"));
        QVERIFY(lines.size() > 2);
        for (QString line : lines) {
            line.remove(u'\r');
            line.remove(u'\n');
            // Strictly under 40, so a line never fills the last column.
            QVERIFY2(line.size() < 40, qPrintable(line));
        }
        // The name is shortened in its middle; its start and end stay.
        QVERIFY2(lines.join(QString()).contains(
                     QRegularExpression(QStringLiteral("\\[1/1\\] a ho[^ ]*…[^ ]*\\.mkv  100%"))),
                 qPrintable(lines.join(u'|')));
    }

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
        // The encoder counts as alive while its /proc entry exists, so its disappearance is what
        // the test waits for.
        const QString encoderProc =
            QStringLiteral("/proc/") + QString::fromLatin1(f.readAll().trimmed());
        QVERIFY(QFile::exists(encoderProc));
        p.kill(); // SIGKILL: no clean-up code of ours runs
        QVERIFY(p.waitForFinished(5000));
        // The front end gets no chance to run clean-up, so the encoder must end some other way
        // within 5 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(encoderProc), 5000);
    }

    // A truncated file must never be reported "OK": killed mid-file, over a
    // file-size limit, or a disk that fills up (the encoder writes, then fails).
    void brokenEncodesSayError_data()
    {
        // how selects the failure: a killed real encoder, a file-size limit through the shell, or
        // an encoder script that fails after writing.
        QTest::addColumn<QString>("how");
        QTest::newRow("killed mid-file") << QStringLiteral("kill");
        QTest::newRow("file-size limit") << QStringLiteral("ulimit");
        QTest::newRow("disk full") << QStringLiteral("full");
    }
    void brokenEncodesSayError()
    {
        QFETCH(QString, how);
        QTemporaryDir work;
        const QString clip = work.filePath(QStringLiteral("long.mkv"));
        // The killed case needs a 20-second clip so the encode lasts long enough to be caught
        // mid-file. The others use 2 seconds.
        QVERIFY(Fixtures::makeClip(clip, how == QLatin1String("kill") ? 20 : 2,
                                   QStringLiteral("640x480")));
        const QString dest = work.filePath(QStringLiteral("out"));
        QProcess p;
        // Only the disk-full case uses a script. It writes a partial output, prints the system's
        // no-space message and exits 1.
        if (how == QLatin1String("full"))
            p.setProcessEnvironment(withFakeEncoder(
                work, QStringLiteral("for a; do last=$a; done\nprintf partial > \"${last#file:}\"\n"
                                     "echo 'No space left on device' >&2; exit 1")));
        const QStringList args = {QStringLiteral("--dest"), dest, clip};
        // ulimit -f 16 caps the size of files written by the shell and the processes it execs.
        // "sh" fills $0, so "$@" is exactly the program and its arguments.
        if (how == QLatin1String("ulimit"))
            p.start(QStringLiteral("/bin/sh"),
                    QStringList{QStringLiteral("-c"), QStringLiteral("ulimit -f 16; exec \"$@\""),
                                QStringLiteral("sh"), QStringLiteral(AMBRELL_CLI)} +
                        args);
        else
            p.start(QStringLiteral(AMBRELL_CLI), args);
        if (how == QLatin1String("kill")) {
            // The real encoder, killed once it has written part of the file.
            QTRY_VERIFY_WITH_TIMEOUT(partialSize(dest) > 0, 60000);
            // This Linux /proc file lists the children of the front end's main thread, which
            // should be just the encoder.
            QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(p.processId()));
            QVERIFY(children.open(QIODevice::ReadOnly));
            const QByteArray encoder = children.readAll().trimmed();
            QVERIFY(!encoder.isEmpty());
            ::kill(pid_t(encoder.toInt()), SIGKILL);
        }
        QVERIFY(p.waitForFinished(120000));
        // All three failures must end as an Error line and exit 1, never OK.
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
                 QStringLiteral("Error\t%1\t%2/long.mp4\n").arg(clip, dest));
        // The destination must hold nothing: neither the partial output nor the hidden .part file.
        QCOMPARE(QDir(dest).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void concurrentRunsNeverShareAName()
    {
        QTemporaryDir dest;
        QProcess a, b;
        const QStringList args = {QStringLiteral("--profile"), QStringLiteral("mkv"),
                                  QStringLiteral("--dest"), dest.path(), m_clip};
        // Both runs start together on the same destination and input, so they race for the name
        // clip.mkv.
        a.start(QStringLiteral(AMBRELL_CLI), args);
        b.start(QStringLiteral(AMBRELL_CLI), args);
        QVERIFY(a.waitForFinished(60000) && b.waitForFinished(60000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        // section(u'\t', 2) keeps the third field onward, the output path, and trimmed removes the
        // newline.
        QStringList outputs = {
            QString::fromUtf8(a.readAllStandardOutput()).section(u'\t', 2).trimmed(),
            QString::fromUtf8(b.readAllStandardOutput()).section(u'\t', 2).trimmed()};
        // Sorting makes the order independent of which run finished first. "clip (2).mkv" sorts
        // first because a space comes before a dot.
        outputs.sort();
        QCOMPARE(outputs, (QStringList{dest.filePath(QStringLiteral("clip (2).mkv")),
                                       dest.filePath(QStringLiteral("clip.mkv"))}));
        for (const QString &output : std::as_const(outputs))
            QVERIFY(Fixtures::probeOk(output));
    }

    // The link points at a file that does not exist, so the name clip.mp4 is taken in the folder
    // even though its target is not.
    void danglingLinkIsNotWrittenThrough()
    {
        QTemporaryDir work;
        const QString outside = work.filePath(QStringLiteral("outside.mp4"));
        QDir().mkpath(work.filePath(QStringLiteral("dest")));
        QVERIFY(QFile::link(outside, work.filePath(QStringLiteral("dest/clip.mp4"))));
        const CliResult r =
            runCli({QStringLiteral("--dest"), work.filePath(QStringLiteral("dest")), m_clip});
        QCOMPARE(r.code, 0);
        // The program must treat the link as an existing name and choose clip (2).mp4.
        QVERIFY(r.out.endsWith(QStringLiteral("/dest/clip (2).mp4\n")));
        // Nothing may be created through the link.
        QVERIFY(!QFile::exists(outside));
    }

    void currentFolderIsTheDefaultDestination()
    {
        QTemporaryDir work;
        QProcess p;
        // With no --dest, the output goes to the working folder.
        p.setWorkingDirectory(work.path());
        p.start(QStringLiteral(AMBRELL_CLI),
                {QStringLiteral("--profile"), QStringLiteral("webm"), m_clip});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY(Fixtures::probeOk(work.filePath(QStringLiteral("clip.webm"))));
        // A relative destination is made where the user stands.
        p.start(QStringLiteral(AMBRELL_CLI),
                {QStringLiteral("--dest"), QStringLiteral("new/out"), m_clip});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(Fixtures::probeOk(work.filePath(QStringLiteral("new/out/clip.mp4"))));
    }

    void deletedCurrentFolderIsAUsageError()
    {
        QTemporaryDir work;
        QDir().mkpath(work.filePath(QStringLiteral("gone")));
        QProcess p;
        p.setWorkingDirectory(work.filePath(QStringLiteral("gone")));
        // The shell removes its own current folder, then execs the CLI, given as $0, with the clip
        // as $1. The program starts in a folder that no longer exists.
        p.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("rmdir \"$PWD\" && exec \"$0\" \"$1\""),
                 QStringLiteral(AMBRELL_CLI), m_clip});
        QVERIFY(p.waitForFinished(60000));
        // An unresolvable current folder is a usage error and exits 2, not a per-file failure.
        QCOMPARE(p.exitCode(), 2);
        QVERIFY2(p.readAllStandardError().startsWith(
                     "ambrell-cli: cannot resolve the current folder: No such file or directory\n"),
                 "");
        // The output must not fall back to the root folder.
        QVERIFY(!QFile::exists(QStringLiteral("/clip.mp4")));
    }

    void missingOverlayIsAUsageError()
    {
        QTemporaryDir dest;
        // The overlay image does not exist, so the run must fail before any conversion.
        const CliResult r = runCli({QStringLiteral("--dest"), dest.path(), QStringLiteral("--overlay"),
                                 dest.filePath(QStringLiteral("nope.png")), m_clip});
        // A missing overlay file is a usage error and exits 2.
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.startsWith(QStringLiteral("ambrell-cli: --overlay: no such file: ")),
                 qPrintable(r.err));
        QCOMPARE(QDir(dest.path()).entryList(QDir::Files), QStringList());
    }

    // Bytes that are not UTF-8 could decode to another file's name: that file
    // must not be converted, and two such names are two entries.
    void namesThatAreNotUtf8AreNeverConverted()
    {
        QTemporaryDir work;
        // U+FFFD is the replacement character that lossy UTF-8 decoding produces. This file is the
        // one an invalid name could be mistaken for.
        QVERIFY(QFile::copy(m_clip, work.filePath(QStringLiteral("\uFFFD.mp4"))));
        QProcess p;
        p.setWorkingDirectory(work.path());
        // The shell makes two copies named by single bytes that are not valid UTF-8, then runs the
        // CLI on both with a relative --dest of out.
        p.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("cp \"$1\" \"$(printf '\\377.mp4')\" && "
                                "cp \"$1\" \"$(printf '\\376.mp4')\" && "
                                "exec \"$0\" --dest out \"$(printf '\\377.mp4')\" "
                                "\"$(printf '\\376.mp4')\""),
                 QStringLiteral(AMBRELL_CLI), m_clip});
        QVERIFY(p.waitForFinished(60000));
        // Both inputs fail, so the exit code is 1.
        QCOMPARE(p.exitCode(), 1);
        const QString base = work.path();
        // The byte names are shown as \x escapes in both the input and output fields, and the two
        // names stay two separate lines.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
                 QStringLiteral("Error\t%1/\\xff.mp4\t%1/out/\\xff.mp4\n"
                                "Error\t%1/\\xfe.mp4\t%1/out/\\xfe.mp4\n")
                     .arg(base));
        // No output for either name, nor for the U+FFFD file, may appear.
        QCOMPARE(QDir(work.filePath(QStringLiteral("out"))).entryList(QDir::Files), QStringList());
        // QTemporaryDir cannot name these files to remove them.
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), work.path()});
    }

    void notUtf8NameExplainedInTheLog()
    {
        QTemporaryDir work;
        QProcess p;
        p.setWorkingDirectory(work.path());
        p.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("exec \"$0\" --show-errors \"$(printf 'a\\377')\""),
                 QStringLiteral(AMBRELL_CLI)});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        // The reason names the file with its invalid byte written as an escape.
        QVERIFY2(p.readAllStandardError().contains(QByteArray(
                     "The file name is not valid UTF-8: " + work.path().toUtf8() + "/a\\xff\n")),
                 "");
    }

    void controlCharactersInNamesAreEscaped()
    {
        QTemporaryDir work;
        // The name holds a tab, a newline and a backslash. Written raw, it would forge a second
        // "OK" record in the tab-separated output.
        const QString odd = work.filePath(QStringLiteral("tab\there\nOK\tforged\\.mp4"));
        QVERIFY(QFile::copy(m_clip, odd));
        const CliResult r = runCli({QStringLiteral("--dest"), work.path(), QStringLiteral("--profile"),
                                 QStringLiteral("mkv"), odd});
        QCOMPARE(r.code, 0);
        QCOMPARE(
            r.out,
            QStringLiteral(
                "OK\t%1/tab\\there\\nOK\\tforged\\\\.mp4\t%1/tab\\there\\nOK\\tforged\\\\.mkv\n")
                .arg(work.path()));
    }
};

// A test main without a GUI application. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
