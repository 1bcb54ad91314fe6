// Where outputs go: the kept folder tree, and what a run does when an
// output's name holds a file already (number, skip, replace), on the real
// encoder through ambrell-cli.
#include "clirun.h"
#include "convert/output/existingoutput.h"
#include "convert/output/outputnaming.h"
#include "convert/output/partialoutput.h"
#include "convert/output/treeplacement.h"
#include "mediafixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/stat.h>

namespace {

// Every file and folder under `root`, hidden ones too, relative and sorted.
QStringList treeOf(const QString &root)
{
    // Hidden entries are included so that leftover hidden partial outputs show up. The list is
    // sorted so that comparisons do not depend on the order the file system returns.
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

// A file that cannot be opened reads as the marker "<missing>", so a vanished file never compares
// equal to expected contents, empty ones included.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Parent folders are created first. The result is true only when the file opened and every byte
// was written.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The inode, so a file left alone is told from one written anew.
quint64 inodeOf(const QString &path)
{
    // Returns 0 when stat fails, so a missing file never matches a real inode.
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
}

} // namespace

class TestOutputPlace : public QObject
{
    Q_OBJECT
    QString m_clip;
    // A work folder shared by every test; the trip tree is built in it once and reused.
    QTemporaryDir m_work;

    // A folder "Trip" as a phone's card is copied off: files at its top and
    // in nested folders, and a loose file beside it.
    QString makeTrip()
    {
        // The tree is built only on the first call; later calls return the same folder. Tests that
        // add to it must remove what they add.
        const QString trip = m_work.filePath(QStringLiteral("Videos/Trip"));
        if (!QFileInfo::exists(trip)) {
            for (const char *name : {"a.mkv", "day1/b.mkv", "day1/night/c.mkv"}) {
                const QString path = trip + u'/' + QLatin1String(name);
                QDir().mkpath(QFileInfo(path).absolutePath());
                QFile::copy(m_clip, path);
            }
            QFile::copy(m_clip, m_work.filePath(QStringLiteral("Videos/loose.mkv")));
        }
        return trip;
    }

private slots:
    // Every test below uses m_clip as its input, so it is set up once here before any of them.
    void initTestCase() { FIXTURES_NEED_SHARED_CLIP(m_clip); }

    void keptTreeFolders_data()
    {
        QTest::addColumn<QString>("sourceFolder");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kept");
        // The kept part is the source folder's own name followed by the input's path below it:
        // /v/Trip and /v/Trip/day1/night/a.mp4 give Trip/day1/night.
        QTest::newRow("nested") << "/v/Trip"
                                << "/v/Trip/day1/night/a.mp4"
                                << "Trip/day1/night";
        QTest::newRow("top of the folder") << "/v/Trip"
                                           << "/v/Trip/a.mp4"
                                           << "Trip";
        // A trailing slash or a "/." on the folder, and "." inside the input path, must not change
        // the kept part.
        QTest::newRow("folder given with a slash") << "/v/Trip/"
                                                   << "/v/Trip/d/a.mp4"
                                                   << "Trip/d";
        QTest::newRow("folder given as .") << "/v/Trip/."
                                           << "/v/Trip/./d/a.mp4"
                                           << "Trip/d";
        // The root has no name of its own, so only the path below it is kept.
        QTest::newRow("the root has no name") << "/"
                                              << "/d/a.mp4"
                                              << "d";
        // An empty kept part means the output goes straight into the destination. That is the
        // answer for a loose file, for a path that only shares a text prefix ("Tripod"), for one
        // that climbs out with "..", and for one with an empty component.
        QTest::newRow("loose file") << ""
                                    << "/v/a.mp4"
                                    << "";
        QTest::newRow("not below its folder") << "/v/Trip"
                                              << "/v/Tripod/a.mp4"
                                              << "";
        QTest::newRow("edited list climbs out") << "/v/Trip"
                                                << "/v/Trip/../../etc/a.mp4"
                                                << "";
        QTest::newRow("empty name") << "/v/Trip"
                                    << "/v/Trip//a.mp4"
                                    << "";
    }
    void keptTreeFolders()
    {
        QFETCH(QString, sourceFolder);
        QFETCH(QString, input);
        QFETCH(QString, kept);
        QCOMPARE(keptSubfolder(sourceFolder, input), kept);
        // With keepTree the folder is the destination joined with the kept part, or the
        // destination alone when the kept part is empty.
        const QString folder = entryOutputFolder(QStringLiteral("/out"), sourceFolder, input, true);
        QCOMPARE(folder, kept.isEmpty() ? QStringLiteral("/out") : QStringLiteral("/out/") + kept);
        // Without keepTree the folder is always the destination.
        QCOMPARE(entryOutputFolder(QStringLiteral("/out"), sourceFolder, input, false),
                 QStringLiteral("/out"));
    }

    void existingDecisions_data()
    {
        QTest::addColumn<QString>("setting");
        // The columns give the setting, what lies at the plain output name, whether this run
        // already claimed that name, the expected action, and whether an explanatory note is
        // expected.
        QTest::addColumn<QString>("atPlainName"); // what lies there: "", a kind of file
        QTest::addColumn<bool>("claimed");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("noted");
        QTest::newRow("number") << "number"
                                << "file" << false << "number" << false;
        // Skip takes a finished file, or a link to one, as already done. An empty file with no
        // live run behind it is only a dead reservation, so the name is numbered instead.
        QTest::newRow("skip a finished output") << "skip"
                                                << "file" << false << "skip" << false;
        QTest::newRow("skip through a link") << "skip"
                                             << "link" << false << "skip" << false;
        QTest::newRow("skip: nothing there") << "skip"
                                             << "" << false << "number" << false;
        QTest::newRow("skip: an empty reservation") << "skip"
                                                    << "empty" << false << "number" << false;
        // An empty reservation still counts as taken while another run holds it, whether or not
        // its hidden output exists yet.
        QTest::newRow("skip: a live run's empty reservation") << "skip"
                                                              << "live" << false << "skip" << false;
        // The moment between a name reserved and its hidden output made.
        QTest::newRow("skip: a live run's reservation alone")
            << "skip"
            << "reserved" << false << "skip" << false;
        // A file this run itself wrote under the name, or the input itself, is never taken as
        // done, so such a row is numbered.
        QTest::newRow("skip: this run's own output") << "skip"
                                                     << "file" << true << "number" << false;
        QTest::newRow("skip: the input itself") << "skip"
                                                << "input" << false << "number" << false;
        // Replace applies only to an ordinary file that is not the input. The input, a hard link
        // to it, a folder, a symbolic link and a playlist are numbered instead, each with a note.
        QTest::newRow("replace a file") << "replace"
                                        << "file" << false << "replace" << false;
        QTest::newRow("replace: nothing there") << "replace"
                                                << "" << false << "number" << false;
        QTest::newRow("replace: this run's own output") << "replace"
                                                        << "file" << true << "number" << false;
        QTest::newRow("replace: the input itself") << "replace"
                                                   << "input" << false << "number" << true;
        QTest::newRow("replace: a hard link to the input")
            << "replace"
            << "hardlink" << false << "number" << true;
        QTest::newRow("replace: a folder") << "replace"
                                           << "folder" << false << "number" << true;
        QTest::newRow("replace: a link") << "replace"
                                         << "link" << false << "number" << true;
        QTest::newRow("replace: a playlist") << "replace"
                                             << "playlist" << false << "number" << true;
    }
    void existingDecisions()
    {
        QFETCH(QString, setting);
        QFETCH(QString, atPlainName);
        QFETCH(bool, claimed);
        QFETCH(QString, action);
        QFETCH(bool, noted);
        QTemporaryDir dir;
        const QString input = dir.filePath(QStringLiteral("in/clip.mkv"));
        QVERIFY(writeBytes(input, "input"));
        // In the playlist row the older output is a playlist, so the plain name ends in ".m3u8".
        QString plain =
            dir.filePath(atPlainName == QLatin1String("playlist") ? QStringLiteral("clip.m3u8")
                                                                  : QStringLiteral("clip.mp4"));
        // other.mp4 is the target of the symbolic-link rows, so the link points at a real finished
        // output.
        const QString other = dir.filePath(QStringLiteral("other.mp4"));
        QVERIFY(writeBytes(other, "an older output"));
        if (atPlainName == QLatin1String("file") || atPlainName == QLatin1String("playlist"))
            QVERIFY(writeBytes(plain, "an older output"));
        else if (atPlainName == QLatin1String("empty"))
            QVERIFY(writeBytes(plain, {}));
        // Both optionals stay alive until decideExisting has run, so the other run's hold on the
        // name is still in place while the decision is made.
        std::optional<PartialOutput> live; // another run writing the name now
        std::optional<OutputReservation> reserved;
        if (atPlainName == QLatin1String("reserved")) {
            QString error;
            reserved = reserveOutputName(plain, error);
            QVERIFY2(reserved, qPrintable(error));
        } else if (atPlainName == QLatin1String("live")) {
            QString error;
            const auto reservation = reserveOutputName(plain, error);
            QVERIFY2(reservation, qPrintable(error));
            live = PartialOutput::create(*reservation, error);
            QVERIFY2(live, qPrintable(error));
        } else if (atPlainName == QLatin1String("link"))
            QVERIFY(QFile::link(other, plain));
        else if (atPlainName == QLatin1String("input"))
            plain = input;
        else if (atPlainName == QLatin1String("hardlink"))
            QVERIFY(::link(QFile::encodeName(input).constData(),
                           QFile::encodeName(plain).constData()) == 0);
        else if (atPlainName == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(plain));
        // Every setting in the rows is a valid word, so the parse result is dereferenced directly.
        const ExistingDecision decision =
            decideExisting(*ExistingOutputWords::parse(setting), plain, input, claimed);
        // The words are indexed by the action's integer value, so the test relies on the enum
        // being declared in the order number, skip, replace.
        const char *names[] = {"number", "skip", "replace"};
        QCOMPARE(QLatin1String(names[int(decision.action)]), action);
        QCOMPARE(!decision.note.isEmpty(), noted);
        // Whatever is decided, deciding must never change the input's bytes.
        QCOMPARE(bytesOf(input), QByteArray("input"));
    }

    void settingNames()
    {
        // Each setting's stored word parses back to the same setting. Its command-line word parses
        // even in upper case, so parsing ignores letter case.
        for (const ExistingOutput existing : ExistingOutputWords::all()) {
            QVERIFY(ExistingOutputWords::parse(ExistingOutputWords::stored(existing)) == existing);
            QVERIFY(ExistingOutputWords::parse(ExistingOutputWords::cli(existing).toUpper()) ==
                    existing);
        }
        QVERIFY(!ExistingOutputWords::parse(u"overwrite"));
        // An unknown value is refused by the command line with exit code 2 and names the bad
        // value.
        const CliResult bad = runCli({QStringLiteral("--existing=overwrite"), m_clip});
        QCOMPARE(bad.code, 2);
        QVERIFY(bad.err.contains(QStringLiteral("bad value for --existing: overwrite")));
    }

    // The folder argument's tree comes out under the destination, loose
    // files beside it; "--existing skip" the second time converts only what
    // is new and says Exists for the rest.
    void keptTreeRunAgainConvertsOnlyWhatIsNew()
    {
        // The run passes the trip folder and one loose file beside it, with skip set, so that a
        // second run can show which files are left alone.
        const QString trip = makeTrip();
        const QString loose = m_work.filePath(QStringLiteral("Videos/loose.mkv"));
        QTemporaryDir dest;
        const QStringList args = {QStringLiteral("--keep-tree"),
                                  QStringLiteral("--existing"),
                                  QStringLiteral("skip"),
                                  QStringLiteral("--profile"),
                                  QStringLiteral("mkv"),
                                  QStringLiteral("--dest"),
                                  dest.path(),
                                  trip,
                                  loose};
        const CliResult first = runCli(args);
        QCOMPARE(first.code, 0);
        const QStringList expected = {QStringLiteral("Trip"),
                                      QStringLiteral("Trip/a.mkv"),
                                      QStringLiteral("Trip/day1"),
                                      QStringLiteral("Trip/day1/b.mkv"),
                                      QStringLiteral("Trip/day1/night"),
                                      QStringLiteral("Trip/day1/night/c.mkv"),
                                      QStringLiteral("loose.mkv")};
        QCOMPARE(treeOf(dest.path()), expected);
        // Four outputs are converted: three from the tree and the loose file.
        QCOMPARE(first.out.count(QStringLiteral("OK\t")), 4);
        for (const QString &file : expected)
            if (file.endsWith(QLatin1String(".mkv")))
                QVERIFY2(Fixtures::probeOk(dest.filePath(file)), qPrintable(file));

        // b.mkv's inode is taken before the second run, to prove afterwards that the file was left
        // alone rather than written again.
        const quint64 before = inodeOf(dest.filePath(QStringLiteral("Trip/day1/b.mkv")));
        // New since: a file in a new folder.
        const QString added = trip + QStringLiteral("/day2/e.mkv");
        QVERIFY(QDir().mkpath(trip + QStringLiteral("/day2")));
        QVERIFY(QFile::copy(m_clip, added));
        const CliResult second = runCli(args);
        QCOMPARE(second.code, 0);
        // The second run prints five lines: one OK for the new file and four Exists. The OK line
        // is removed wherever it appears, and the four Exists lines must remain in the order
        // shown.
        QStringList lines = second.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        QVERIFY(
            lines.removeOne(QStringLiteral("OK\t%1\t%2/Trip/day2/e.mkv").arg(added, dest.path())));
        QCOMPARE(
            lines,
            (QStringList{
                QStringLiteral("Exists\t%1/a.mkv\t%2/Trip/a.mkv").arg(trip, dest.path()),
                QStringLiteral("Exists\t%1/day1/b.mkv\t%2/Trip/day1/b.mkv").arg(trip, dest.path()),
                QStringLiteral("Exists\t%1/day1/night/c.mkv\t%2/Trip/day1/night/c.mkv")
                    .arg(trip, dest.path()),
                QStringLiteral("Exists\t%1\t%2/loose.mkv").arg(loose, dest.path())}));
        // An unchanged inode means b.mkv was neither replaced nor rewritten.
        QCOMPARE(inodeOf(dest.filePath(QStringLiteral("Trip/day1/b.mkv"))), before);
        // No numbered "(2)" name may appear, since skip treats every existing output as done.
        QVERIFY(!treeOf(dest.path()).join(u' ').contains(QStringLiteral("(2)")));
        // The day2 folder is removed so the shared trip tree is back to what makeTrip built, for
        // later tests.
        QVERIFY(QDir(trip + QStringLiteral("/day2")).removeRecursively());
    }

    // An interrupted kept-tree run left a dead run's hidden output and empty
    // reservation in a subfolder: the next run clears them and converts.
    void resumeClearsDeadLeftoversBelowTheDestination()
    {
        const QString day1 = makeTrip() + QStringLiteral("/day1");
        QTemporaryDir dest;
        // The run is given day1 itself with a kept tree, so its outputs go to dest/day1.
        const QString folder = dest.filePath(QStringLiteral("day1"));
        // An empty b.mkv stands for a dead run's reservation. The hidden partial file's name is
        // built from that file's inode in hexadecimal, which links it to the reservation.
        QVERIFY(writeBytes(folder + QStringLiteral("/b.mkv"), {}));
        const quint64 reserved = inodeOf(folder + QStringLiteral("/b.mkv"));
        QVERIFY(writeBytes(
            folder + QStringLiteral("/.b.mkv.ambrell-%1-1.part").arg(reserved, 0, 16), "half"));
        const CliResult r =
            runCli({QStringLiteral("--keep-tree"), QStringLiteral("--existing=skip"),
                    QStringLiteral("--profile=mkv"), QStringLiteral("--dest"), dest.path(), day1});
        // Skip does not take the empty reservation as done: b.mkv is converted, a note reports the
        // removed partial file, and afterwards no hidden entry is left in the folder.
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains(QStringLiteral("OK\t%1/b.mkv\t%2/b.mkv").arg(day1, folder)));
        QVERIFY(r.err.contains(QStringLiteral("Removed the unfinished output")));
        QCOMPARE(treeOf(folder), (QStringList{QStringLiteral("b.mkv"), QStringLiteral("night"),
                                              QStringLiteral("night/c.mkv")}));
    }

    // Replace: a conversion that fails or is stopped leaves the old output
    // as it was; one that succeeds takes its place, under its plain name.
    void replaceLeavesTheOldFileUntilTheNewIsDone_data()
    {
        QTest::addColumn<QString>("encoder"); // a fake's script, or "" for the real one
        QTest::addColumn<bool>("interrupt");
        QTest::addColumn<QString>("status");
        // The fake encoder finds its last argument, which is the output it was asked to write,
        // drops a "file:" prefix, and writes broken bytes there. It then either fails or records
        // its pid and sleeps until it is interrupted.
        const QString writeThen =
            QStringLiteral("for a; do last=$a; done\nprintf new-but-broken > \"${last#file:}\"\n");
        QTest::newRow("encoder fails") << writeThen + QStringLiteral("exit 1") << false << "Error";
        QTest::newRow("stopped") << writeThen +
                                        QStringLiteral("echo $$ > \"$PIDFILE\"\nexec sleep 30")
                                 << true << "Stopped";
        // An empty script means the real encoder is used, and the conversion must succeed.
        QTest::newRow("real encoder") << QString() << false << "OK";
    }
    void replaceLeavesTheOldFileUntilTheNewIsDone()
    {
        QFETCH(QString, encoder);
        QFETCH(bool, interrupt);
        QFETCH(QString, status);
        QTemporaryDir work;
        const QString old = work.filePath(QStringLiteral("out/clip.mkv"));
        const QByteArray oldBytes = "the old output, kept byte for byte";
        QVERIFY(writeBytes(old, oldBytes));
        QProcessEnvironment env = encoder.isEmpty() ? QProcessEnvironment::systemEnvironment()
                                                    : withFakeEncoder(work, encoder);
        // Both environments get PIDFILE. Only the stopping fake writes to it, and the test uses it
        // to tell that the encoder has started.
        const QString pid = work.filePath(QStringLiteral("pid"));
        env.insert(QStringLiteral("PIDFILE"), pid);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(AMBRELL_CLI),
                {QStringLiteral("--existing=replace"), QStringLiteral("--profile=mkv"),
                 QStringLiteral("--dest"), work.filePath(QStringLiteral("out")), m_clip});
        if (interrupt) {
            // The test waits up to ten seconds for the fake to write its pid, so the interrupt
            // reaches the command-line process while a conversion is under way.
            QTRY_VERIFY_WITH_TIMEOUT(QFile(pid).size() > 0, 10000);
            ::kill(pid_t(p.processId()), SIGINT);
        }
        QVERIFY(p.waitForFinished(60000));
        // The one status line has the form: status, input, output, separated by tabs.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
                 QStringLiteral("%1\t%2\t%3\n").arg(status, m_clip, old));
        // Whatever the outcome, only clip.mkv remains in the folder: no numbered copy and no
        // leftover partial file.
        QCOMPARE(treeOf(work.filePath(QStringLiteral("out"))),
                 QStringList{QStringLiteral("clip.mkv")});
        // Success replaces the old bytes with a file the prober can open. A failure or a stop
        // exits with code 1 and leaves the old bytes exactly as they were.
        if (status == QLatin1String("OK")) {
            QCOMPARE(p.exitCode(), 0);
            QVERIFY(Fixtures::probeOk(old));
            QVERIFY(bytesOf(old) != oldBytes);
        } else {
            QCOMPARE(p.exitCode(), 1);
            QCOMPARE(bytesOf(old), oldBytes);
        }
    }

    // Two entries of one batch that want the same name: the second never
    // replaces (nor skips for) the first's fresh output; the input itself
    // is never replaced.
    void replaceNeverTakesTheInputNorAFreshOutput_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("inputs"); // relative to the work folder
        // Each expected line is a status and a path, where the leading "in" stands for the work
        // folder.
        QTest::addColumn<QStringList>("lines");  // status and output, "in" is the work folder
        QTest::addColumn<bool>("noted");
        // Both inputs are named a, so both want a.mp4. The older a.mp4 is replaced by the first
        // input, and the second gets "a (2).mp4" rather than replacing the first's fresh output.
        QTest::newRow("same name twice, replace")
            << "mp4"
            << "replace" << QStringList{"a.mkv", "sub/a.mkv"}
            << QStringList{"OK in/a.mp4", "OK in/a (2).mp4"} << false;
        // No older b.mp4 exists, so the first input writes b.mp4. The second does not skip for it,
        // because the file is this run's own output, and is numbered instead.
        QTest::newRow("same name twice, skip")
            << "mp4"
            << "skip" << QStringList{"b.mkv", "sub/b.mkv"}
            << QStringList{"OK in/b.mp4", "OK in/b (2).mp4"} << false;
        // Converting own.mkv to mkv in its own folder would overwrite the input, so it is numbered
        // with a note.
        QTest::newRow("the input's own name")
            << "mkv"
            << "replace" << QStringList{"own.mkv"} << QStringList{"OK in/own (2).mkv"} << true;
    }
    void replaceNeverTakesTheInputNorAFreshOutput()
    {
        QFETCH(QString, profile);
        QFETCH(QString, setting);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, lines);
        QFETCH(bool, noted);
        QTemporaryDir work;
        QStringList args = {QStringLiteral("--existing"), setting,
                            QStringLiteral("--profile"),  profile,
                            QStringLiteral("--dest"),     work.path()};
        for (const QString &input : inputs) {
            QDir().mkpath(QFileInfo(work.filePath(input)).absolutePath());
            QVERIFY(QFile::copy(m_clip, work.filePath(input)));
            args << work.filePath(input);
        }
        // The older a.mp4 only matters in the first row; in the others it lies beside the inputs
        // untouched.
        QVERIFY(writeBytes(work.filePath(QStringLiteral("a.mp4")), "an older output"));
        const QByteArray inputBytes = bytesOf(work.filePath(inputs.constFirst()));
        const CliResult r = runCli(args);
        QCOMPARE(r.code, 0);
        QStringList expected;
        for (qsizetype i = 0; i < inputs.size(); ++i) {
            const QString line = lines[i];
            // Example: "OK in/a (2).mp4" splits at the first space into "OK" and "in/a (2).mp4";
            // dropping "in" and prefixing the work folder gives the output path "work/a (2).mp4".
            expected << line.section(u' ', 0, 0) + u'\t' + work.filePath(inputs[i]) + u'\t' +
                            work.path() + line.section(u' ', 1).mid(2);
        }
        QCOMPARE(r.out, expected.join(u'\n') + u'\n');
        // The note is printed only when the plain name was the input's own.
        QCOMPARE(r.err.contains(QStringLiteral("It gets the next free name.")), noted);
        // The first input's bytes must be the same after the run.
        QCOMPARE(bytesOf(work.filePath(inputs.constFirst())), inputBytes);
    }

    // An old playlist is never replaced: its segments cannot all take the
    // old ones' places in one step. The new one gets the next free name, and
    // whatever stops the run (a kill or an I/O error at any rename, the
    // encoder's own or the run's), the old playlist and its segments stay.
    void neverReplacesAPlaylist_data()
    {
        // "at" selects which rename call gets the fault. Each of the first five renames is hit
        // once by a kill and once by an I/O error, giving ten fault rows besides the clean run.
        QTest::addColumn<QString>("fault"); // strace's inject action; none when empty
        QTest::addColumn<int>("at");
        QTest::newRow("no fault") << QString() << 0;
        for (int at = 1; at <= 5; ++at) {
            QTest::addRow("killed at rename %d", at) << QStringLiteral("signal=KILL") << at;
            QTest::addRow("EIO at rename %d", at) << QStringLiteral("error=EIO") << at;
        }
    }
    void neverReplacesAPlaylist()
    {
        QFETCH(QString, fault);
        QFETCH(int, at);
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        // The fault rows need strace; the clean run does not and runs anyway.
        if (!fault.isEmpty() && strace.isEmpty())
            QSKIP("strace is not installed");
        QTemporaryDir dest;
        // Each old segment holds "old " followed by its own path, so every file's contents are
        // distinct and any swap or overwrite shows up.
        const QByteArray oldPlaylist("#EXTM3U\nlist_0.ts\n#EXTINF:9\nlist_1.ts\n");
        const QString playlist = dest.filePath(QStringLiteral("list.m3u8"));
        const QStringList oldSegments = {dest.filePath(QStringLiteral("list_0.ts")),
                                         dest.filePath(QStringLiteral("list_1.ts"))};
        QVERIFY(writeBytes(playlist, oldPlaylist));
        for (const QString &segment : oldSegments)
            QVERIFY(writeBytes(segment, "old " + QFile::encodeName(segment)));
        const QString input = dest.filePath(QStringLiteral("in/list.mkv"));
        QVERIFY(QDir().mkpath(dest.filePath(QStringLiteral("in"))));
        QVERIFY(QFile::copy(m_clip, input));
        const QStringList args = {QStringLiteral("--existing=replace"),
                                  QStringLiteral("--profile=m3u8"), QStringLiteral("--dest"),
                                  dest.path(), input};
        QProcess cli;
        if (fault.isEmpty()) {
            cli.start(QStringLiteral(AMBRELL_CLI), args);
        } else {
            // strace follows child processes with -f, so the encoder's renames are faulted too. It
            // traces only the rename calls, discards its own output, and injects the fault at the
            // "at"-th matching call.
            const QString renames = QStringLiteral("rename,renameat,renameat2");
            cli.start(
                strace,
                QStringList{
                    QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                    QStringLiteral("/dev/null"), QStringLiteral("-e"),
                    QStringLiteral("trace=") + renames, QStringLiteral("-e"),
                    QStringLiteral("inject=%1:%2:when=%3").arg(renames, fault, QString::number(at)),
                    QStringLiteral(AMBRELL_CLI)} +
                    args);
        }
        // Two minutes are allowed because the run is slowed by tracing. Whatever fault was
        // injected, the old playlist and both segments must read back unchanged.
        QVERIFY(cli.waitForFinished(120000));
        QCOMPARE(bytesOf(playlist), oldPlaylist);
        for (const QString &segment : oldSegments)
            QCOMPARE(bytesOf(segment), "old " + QFile::encodeName(segment));
        // Only a clean run is checked for a new output: it is numbered "list (2).m3u8", a note
        // explains why, the prober can open it, and no hidden working files are left.
        if (fault.isEmpty()) {
            const QString output = dest.filePath(QStringLiteral("list (2).m3u8"));
            QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()),
                     QStringLiteral("OK\t%1\t%2\n").arg(input, output));
            QVERIFY(QString::fromUtf8(cli.readAllStandardError())
                        .contains(QStringLiteral("is an M3U8 playlist, so it is not replaced.")));
            QVERIFY(Fixtures::probeOk(output));
            QCOMPARE(treeOf(dest.path()).filter(QStringLiteral(".ambrell-")), QStringList());
        }
    }

    // Skip takes a finished playlist as done; the dry run says so too.
    void skipTakesAFinishedPlaylist()
    {
        QTemporaryDir dest;
        const QStringList args = {QStringLiteral("--existing=skip"),
                                  QStringLiteral("--profile=m3u8"), QStringLiteral("--dest"),
                                  dest.path(), m_clip};
        // The first run makes the playlist; the tree it leaves is recorded so the second run can
        // be shown to change nothing.
        QCOMPARE(runCli(args).code, 0);
        const QStringList made = treeOf(dest.path());
        const CliResult again = runCli(args);
        QCOMPARE(again.code, 0);
        // The second run reports Exists for the finished playlist and converts nothing.
        QCOMPARE(again.out, QStringLiteral("Exists\t%1\t%2/clip.m3u8\n").arg(m_clip, dest.path()));
        QCOMPARE(treeOf(dest.path()), made);
        // A dry run with the same arguments must print the same line as the real run.
        const CliResult dry = runCli(QStringList{QStringLiteral("--dry-run")} + args);
        QCOMPARE(dry.out, again.out);
    }
};

QTEST_MAIN(TestOutputPlace)
#include "tst_outputplace.moc"
