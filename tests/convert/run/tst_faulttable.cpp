// Faults found by injecting them into runs: each one ends with a clear
// status, promptly, and leaves nothing that is not the user's under a name.
#include "convert/output/partialoutput.h"
#include "convert/run/batchrun.h"
#include "listjobs.h"
#include "mediafixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>

namespace {

struct Harness
{
    PlainJobList jobs;
    RunSettings settings;
    FilterChain filters;
    BatchRun run;
    QList<QPair<QString, QString>> finished; // status, output

    Harness() : run(jobs, BatchRun::Hooks{[this] { return settings; }, [this] { return filters; }})
    {
        QObject::connect(&run, &BatchRun::entryFinished, &run,
                         [this](quint64, JobState state, const QString &, const QString &output) {
                             finished.append({jobStateWord(state), output});
                         });
    }
};

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pid a stand-in wrote to `file`, once it has written it.
qint64 pidIn(const QString &file)
{
    return readFile(file).trimmed().toLongLong();
}

// Running, not merely a zombie nobody has reaped yet.
bool alive(qint64 pid)
{
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || stat.isEmpty())
        return false;
    const qsizetype close = stat.lastIndexOf(')');
    return close > 0 && stat.mid(close + 2, 1) != "Z";
}

// Everything in `folder` apart from the stand-ins and the files named.
QStringList leftIn(const QString &folder, const QStringList &besides = {})
{
    QStringList left = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name :
         besides + QStringList{QStringLiteral("enc"), QStringLiteral("pid"),
                               QStringLiteral("child"), QStringLiteral("asked")})
        left.removeAll(name);
    return left;
}

// A stand-in encoder: the capability query runs `query`, an encode `body`
// ($out: the file it is asked to write).
QString standIn(const QTemporaryDir &dir, const QString &query, const QString &body)
{
    return Fixtures::writeScript(
        dir.filePath(QStringLiteral("enc")),
        QStringLiteral("if [ \"$1\" = -hide_banner ]; then %1\nexit 0; fi\n"
                       "for a; do last=$a; done; out=${last#file:}\n%2")
            .arg(query, body));
}

struct CliRun
{
    QProcess process;
    QString err() { return QString::fromUtf8(process.readAllStandardError()); }
};

void startCli(CliRun &cli, const QString &encoderFolder, const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!encoderFolder.isEmpty())
        env.insert(QStringLiteral("PATH"),
                   encoderFolder + u':' + env.value(QStringLiteral("PATH")));
    cli.process.setProcessEnvironment(env);
    cli.process.start(QStringLiteral(AMBRELL_CLI), arguments);
}

} // namespace

class TestFaultTable : public QObject
{
    Q_OBJECT
    QString m_clip;

private slots:
    void initTestCase() { FIXTURES_NEED_SHARED_CLIP(m_clip); }

    // A segment name taken while the playlist was being written (another
    // entry's or run's output) is never replaced: the playlist moves on to
    // the next free base and names its segments anew.
    void takenSegmentNameMovesThePlaylistOn()
    {
        QTemporaryDir dest;
        QString error;
        const auto reservation = reserveOutputName(dest.filePath(QStringLiteral("a.m3u8")), error);
        QVERIFY2(reservation, qPrintable(error));
        auto partial = PartialOutput::create(*reservation, error);
        QVERIFY2(partial, qPrintable(error));
        QByteArray playlist = "#EXTM3U\n";
        for (int i = 0; i < 3; ++i) {
            const QString segment =
                partial->segmentPattern().replace(QStringLiteral("%d"), QString::number(i));
            QVERIFY(writeFile(segment, "segment " + QByteArray::number(i)));
            playlist += "#EXTINF:2.0,\n" + QFile::encodeName(QFileInfo(segment).fileName()) + '\n';
        }
        QVERIFY(writeFile(partial->encoderPath(), playlist + "#EXT-X-ENDLIST\n"));
        // Another run's finished "a_1.webm" → "a_1.ts", made meanwhile.
        QVERIFY(writeFile(dest.filePath(QStringLiteral("a_1.ts")), "mine"));

        QCOMPARE(partial->commit(), QString());
        const QString moved = dest.filePath(QStringLiteral("a (2).m3u8"));
        QCOMPARE(partial->outputPath(), moved);
        QCOMPARE(readFile(dest.filePath(QStringLiteral("a_1.ts"))), QByteArray("mine"));
        QCOMPARE(readFile(moved), "#EXTM3U\n#EXTINF:2.0,\na (2)_0.ts\n#EXTINF:2.0,\na (2)_1.ts\n"
                                  "#EXTINF:2.0,\na (2)_2.ts\n#EXT-X-ENDLIST\n");
        QCOMPARE(readFile(dest.filePath(QStringLiteral("a (2)_1.ts"))), QByteArray("segment 1"));
        QCOMPARE(leftIn(dest.path()),
                 (QStringList{QStringLiteral("a (2).m3u8"), QStringLiteral("a (2)_0.ts"),
                              QStringLiteral("a (2)_1.ts"), QStringLiteral("a (2)_2.ts"),
                              QStringLiteral("a_1.ts")}));
    }

    // A run that dies once the playlist's segments are out, under a base it
    // moved on to: the next run removes those segments and that name, by
    // what the run recorded, and nothing of anyone else's.
    void deadPlaylistThatMovedOnIsCleaned()
    {
        struct DyingSync : Platform::FileSync
        {
            Platform::FileSync &real = Platform::systemFileSync();
            int syncFile(const QString &path) override { return real.syncFile(path); }
            int rename(const QString &, const QString &) override { return EIO; }
            int renameNoReplace(const QString &from, const QString &to) override
            {
                return real.renameNoReplace(from, to);
            }
            int syncFolder(const QString &path) override { return real.syncFolder(path); }
        } dying;
        QTemporaryDir dest;
        QString error;
        const auto reservation = reserveOutputName(dest.filePath(QStringLiteral("a.m3u8")), error);
        QVERIFY2(reservation, qPrintable(error));
        auto partial = PartialOutput::create(*reservation, error);
        QVERIFY2(partial, qPrintable(error));
        for (int i = 0; i < 2; ++i)
            QVERIFY(writeFile(
                partial->segmentPattern().replace(QStringLiteral("%d"), QString::number(i)), "s"));
        QVERIFY(writeFile(partial->encoderPath(), "#EXTM3U\na_0.ts\na_1.ts\n"));
        QVERIFY(writeFile(dest.filePath(QStringLiteral("a_1.ts")), "mine"));
        QVERIFY(!partial->commit(dying).isEmpty());
        QVERIFY(QFile::exists(dest.filePath(QStringLiteral("a (2)_0.ts"))));
        partial.reset(); // dies: the lock goes, the files stay
        QCOMPARE(removeDeadPartialOutputs(dest.path()).size(), 1);
        QCOMPARE(leftIn(dest.path()), QStringList{QStringLiteral("a_1.ts")});
        QCOMPARE(readFile(dest.filePath(QStringLiteral("a_1.ts"))), QByteArray("mine"));
    }

    // The same with the real encoder, end to end: an "OK" file of another
    // entry that takes a segment's name survives, the playlist plays whole,
    // and a stopped playlist removes only what it made.
    void playlistBesideAnotherEntrysOutput()
    {
        QTemporaryDir dest;
        const QString source = dest.filePath(QStringLiteral("in/a.mkv"));
        QDir().mkpath(dest.filePath(QStringLiteral("in")));
        QVERIFY(Fixtures::makeClip(source, 5));
        Harness h;
        h.settings = {dest.path(), Profile::M3u8, true, true};
        h.jobs.index.add(source);
        QSignalSpy started(&h.run, &BatchRun::entryStarting);
        QSignalSpy done(&h.run, &BatchRun::runFinished);
        QVERIFY(h.run.start());
        QVERIFY(started.wait(10000));
        // What a TS run of "a_1.webm" into the same folder leaves, meanwhile.
        QVERIFY(writeFile(dest.filePath(QStringLiteral("a_1.ts")), "mine"));
        QVERIFY(done.wait(60000));
        QVERIFY2(h.finished.value(0).first == QLatin1String("OK"), qPrintable(h.run.log()));
        QCOMPARE(h.finished[0].second, dest.filePath(QStringLiteral("a (2).m3u8")));
        QCOMPARE(readFile(dest.filePath(QStringLiteral("a_1.ts"))), QByteArray("mine"));
        QVERIFY(qAbs(Fixtures::duration(h.finished[0].second) - 5.0) < 0.5);
        QVERIFY(!QFile::exists(dest.filePath(QStringLiteral("a.m3u8"))));
    }

    void stoppedPlaylistRemovesOnlyItsOwnFiles()
    {
        QTemporaryDir dest;
        Harness h;
        const QString pidFile = dest.filePath(QStringLiteral("pid"));
        h.run.setEncoderProgram(standIn(
            dest, {},
            QStringLiteral("printf x > \"$out\"; echo $$ > '%1'; exec sleep 60").arg(pidFile)));
        h.settings = {dest.path(), Profile::M3u8, true, true};
        h.jobs.index.add(dest.filePath(QStringLiteral("a.mkv")));
        QSignalSpy done(&h.run, &BatchRun::runFinished);
        QVERIFY(h.run.start());
        QTRY_VERIFY_WITH_TIMEOUT(pidIn(pidFile) > 0, 10000);
        QVERIFY(writeFile(dest.filePath(QStringLiteral("a_5.ts")), "mine"));
        h.run.stop();
        QVERIFY(done.wait(10000));
        QCOMPARE(leftIn(dest.path()), QStringList{QStringLiteral("a_5.ts")});
        QCOMPARE(readFile(dest.filePath(QStringLiteral("a_5.ts"))), QByteArray("mine"));
    }

    // Inputs that are not regular files could keep the encoder waiting
    // forever: refused before it starts, with a sentence in the log.
    void notRegularInputsAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("asOverlay");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("pipe as input") << "fifo" << false << "The input \"%1\" is not a regular";
        QTest::newRow("device as input")
            << "/dev/zero" << false << "The input \"%1\" is not a regular";
        QTest::newRow("pipe as overlay")
            << "fifo" << true << "The overlay picture \"%1\" is not a regular";
    }
    void notRegularInputsAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(bool, asOverlay);
        QFETCH(QString, sentence);
        QTemporaryDir dest;
        QString odd = kind;
        if (kind == QLatin1String("fifo")) {
            odd = dest.filePath(QStringLiteral("odd.png"));
            QCOMPARE(::mkfifo(QFile::encodeName(odd).constData(), 0600), 0);
        }
        Harness h;
        h.settings = {dest.filePath(QStringLiteral("out")), Profile::Mp4, true, true};
        FilterOptions options;
        options.overlayEnabled = asOverlay;
        options.overlayImageFile = odd;
        h.filters = buildFilterChain(options, [](const QString &) { return true; });
        h.jobs.index.add(asOverlay ? m_clip : odd);
        QVERIFY(runBatchToEnd(h.run, 60000));
        QCOMPARE(h.finished.value(0).first, QStringLiteral("Error"));
        QVERIFY2(h.run.log().contains(sentence.arg(odd)), qPrintable(h.run.log()));
        QCOMPARE(leftIn(dest.filePath(QStringLiteral("out"))), QStringList());
    }

    // An encoder that says nothing at all for the limit (ffmpeg reports
    // twice a second) has hung; one that keeps talking is left alone.
    void silentEncoderIsEnded_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("status");
        QTest::newRow("silent") << "echo $$ > \"$(dirname \"$0\")/pid\"; exec sleep 60"
                                << "Error";
        QTest::newRow("talking, slowly")
            << "for i in 1 2 3 4 5 6; do echo frame=$i; sleep 0.2; done; printf x > \"$out\""
            << "OK";
    }
    void silentEncoderIsEnded()
    {
        QFETCH(QString, body);
        QFETCH(QString, status);
        QTemporaryDir dest;
        Harness h;
        h.run.setEncoderProgram(standIn(dest, {}, body));
        h.run.setSilenceLimit(std::chrono::milliseconds(700));
        h.settings = {dest.path(), Profile::Webm, true, true};
        h.jobs.index.add(dest.filePath(QStringLiteral("a.mkv")));
        QVERIFY(runBatchToEnd(h.run, 30000));
        QCOMPARE(h.finished.value(0).first, status);
        QCOMPARE(h.run.log().endsWith(QStringLiteral("The encoder stopped responding.\n")),
                 status == QLatin1String("Error"));
        if (status == QLatin1String("Error")) {
            QCOMPARE(leftIn(dest.path()), QStringList());
            QVERIFY(!alive(pidIn(dest.filePath(QStringLiteral("pid")))));
        }
    }

    // The capability query ends with the run, not ten seconds later.
    void stopEndsTheEncoderQuery()
    {
        QTemporaryDir dest;
        Harness h;
        const QString pidFile = dest.filePath(QStringLiteral("pid"));
        h.run.setEncoderProgram(
            standIn(dest, QStringLiteral("echo $$ > '%1'; exec sleep 60").arg(pidFile), {}));
        h.settings = {dest.path(), Profile::Mp4, true, true};
        h.jobs.index.add(m_clip);
        QSignalSpy done(&h.run, &BatchRun::runFinished);
        QVERIFY(h.run.start());
        QTRY_VERIFY_WITH_TIMEOUT(pidIn(pidFile) > 0, 10000);
        h.run.stop();
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().at(0).toBool(), true);
        QVERIFY(!alive(pidIn(pidFile)));
        QCOMPARE(leftIn(dest.path()), QStringList());
    }

    // What the encoder starts ends with it: on a stop, a failure, and when
    // the program ends with the run still going.
    void encoderChildrenEndWithIt_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("stopped") << "stop";
        QTest::newRow("failed") << "fail";
        QTest::newRow("program ends") << "destroy";
    }
    void encoderChildrenEndWithIt()
    {
        QFETCH(QString, end);
        QTemporaryDir dest;
        const QString childFile = dest.filePath(QStringLiteral("child"));
        const QString pidFile = dest.filePath(QStringLiteral("pid"));
        auto h = std::make_unique<Harness>();
        h->run.setEncoderProgram(
            standIn(dest, {},
                    QStringLiteral("sleep 60 & echo $! > '%1'; echo $$ > '%2'; %3")
                        .arg(childFile, pidFile,
                             end == QLatin1String("fail") ? QStringLiteral("exit 1")
                                                          : QStringLiteral("exec sleep 60"))));
        h->settings = {dest.path(), Profile::Webm, true, false};
        h->jobs.index.add(dest.filePath(QStringLiteral("a.mkv")));
        QSignalSpy done(&h->run, &BatchRun::runFinished);
        QVERIFY(h->run.start());
        QTRY_VERIFY_WITH_TIMEOUT(pidIn(pidFile) > 0, 10000);
        const qint64 child = pidIn(childFile);
        QVERIFY(child > 0);
        if (end == QLatin1String("stop"))
            h->run.stop();
        if (end == QLatin1String("destroy"))
            h.reset();
        else
            QVERIFY(done.wait(10000) || done.count() == 1);
        QTRY_VERIFY_WITH_TIMEOUT(!alive(child), 5000);
        QVERIFY(!alive(pidIn(pidFile)));
        QCOMPARE(leftIn(dest.path()), QStringList());
    }

    // SIGINT or SIGTERM ends the CLI promptly wherever the run stands, and
    // nothing is left under a final name (nor hidden).
    void interruptedCliLeavesNothing_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("signal");
        const QString record = QStringLiteral("echo $$ > \"$(dirname \"$0\")/pid\"; ");
        for (const int signal : {SIGINT, SIGTERM}) {
            const QByteArray name = signal == SIGINT ? "SIGINT" : "SIGTERM";
            QTest::newRow(QByteArray(name + " during the query").constData())
                << record + QStringLiteral("exec sleep 60") << QString() << signal;
            QTest::newRow(QByteArray(name + " to a silent encoder").constData())
                << QString() << record + QStringLiteral("exec sleep 60") << signal;
            QTest::newRow(QByteArray(name + " to a forking encoder").constData())
                << QString()
                << QStringLiteral("sleep 60 & echo $! > \"$(dirname \"$0\")/child\"; ") + record +
                       QStringLiteral("printf x > \"$out\"; exec sleep 60")
                << signal;
        }
    }
    void interruptedCliLeavesNothing()
    {
        QFETCH(QString, query);
        QFETCH(QString, body);
        QFETCH(int, signal);
        QTemporaryDir bin;
        QTemporaryDir dest;
        QVERIFY(QFile::rename(standIn(bin, query, body), bin.filePath(QStringLiteral("ffmpeg"))));
        CliRun run;
        startCli(run, bin.path(), {QStringLiteral("--dest"), dest.path(), m_clip});
        QTRY_VERIFY_WITH_TIMEOUT(pidIn(bin.filePath(QStringLiteral("pid"))) > 0, 10000);
        ::kill(pid_t(run.process.processId()), signal);
        // Well before the query's own ten seconds run out.
        QVERIFY(run.process.waitForFinished(5000));
        QCOMPARE(run.process.exitCode(), 1);
        QVERIFY(!alive(pidIn(bin.filePath(QStringLiteral("pid")))));
        if (QFile::exists(bin.filePath(QStringLiteral("child"))))
            QTRY_VERIFY_WITH_TIMEOUT(!alive(pidIn(bin.filePath(QStringLiteral("child")))), 5000);
        QCOMPARE(leftIn(dest.path()), QStringList());
    }

    // A destination that cannot be made (longer than a path may be) leaves
    // none of the folders made on the way, in the window's run and the CLI's.
    void unmakeableDestinationLeavesNoFolders_data()
    {
        QTest::addColumn<bool>("cli");
        QTest::newRow("run") << false;
        QTest::newRow("CLI") << true;
    }
    void unmakeableDestinationLeavesNoFolders()
    {
        QFETCH(bool, cli);
        QTemporaryDir dest;
        QVERIFY(QDir().mkdir(dest.filePath(QStringLiteral("mine"))));
        QString folder = dest.filePath(QStringLiteral("mine"));
        while (folder.size() < 5043)
            folder += u'/' + QString(240, u'd');
        if (cli) {
            CliRun run;
            startCli(run, {}, {QStringLiteral("--dest"), folder, m_clip});
            QVERIFY(run.process.waitForFinished(60000));
            QCOMPARE(run.process.exitCode(), 1);
            QVERIFY(run.err().contains(QStringLiteral("File name too long")));
        } else {
            Harness h;
            h.settings = {folder, Profile::Mp4, true, true};
            h.jobs.index.add(m_clip);
            QSignalSpy refused(&h.run, &BatchRun::cannotStart);
            QVERIFY(!h.run.start());
            QCOMPARE(refused.count(), 1);
        }
        QCOMPARE(leftIn(dest.path()), QStringList{QStringLiteral("mine")});
        QCOMPARE(leftIn(dest.filePath(QStringLiteral("mine"))), QStringList());
    }

    // The report is the CLI's answer: when it cannot be written the run has
    // failed, whatever was converted (as coreutils do).
    void unwritableReportFails_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("conversion")
            << QStringList{QStringLiteral("--profile"), QStringLiteral("mp3")};
        QTest::newRow("dry run") << QStringList{QStringLiteral("--dry-run")};
        QTest::newRow("help") << QStringList{QStringLiteral("--help")};
    }
    void unwritableReportFails()
    {
        QFETCH(QStringList, options);
        QTemporaryDir dest;
        CliRun run;
        run.process.setStandardOutputFile(QStringLiteral("/dev/full"));
        startCli(run, {}, options + QStringList{QStringLiteral("--dest"), dest.path(), m_clip});
        QVERIFY(run.process.waitForFinished(60000));
        QCOMPARE(run.process.exitCode(), 1);
        QCOMPARE(run.err(), QStringLiteral("ambrell-cli: write error: No space left on device\n"));
    }

    // Every entry is one line of the report and of a dry run, whatever its
    // name holds, for any reader's idea of a line break.
    void namesStayOnOneLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("line separator") << QStringLiteral("a\u2028b") << "a\\xe2\\x80\\xa8b";
        QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << "a\\xe2\\x80\\xa9b";
        QTest::newRow("line break") << QStringLiteral("a\nb") << "a\\nb";
        QTest::newRow("escape sequence") << QStringLiteral("a\033[2Jb") << "a\\x1b[2Jb";
    }
    void namesStayOnOneLine()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QTemporaryDir dest;
        const QString input = dest.filePath(name + QStringLiteral(".mp4"));
        QVERIFY(QFile::copy(m_clip, input));
        // Every break Python's splitlines() knows, besides the line's end.
        static const QRegularExpression breaks(
            QStringLiteral("[\\n\\r\\x0b\\x0c\\x1c\\x1d\\x1e\\x85\\x{2028}\\x{2029}\\x1b]"));
        for (const QString &mode : {QStringLiteral("--dry-run"), QString()}) {
            CliRun run;
            QStringList args{QStringLiteral("--profile"), QStringLiteral("mp3"),
                             QStringLiteral("--dest"), dest.path(), input};
            if (mode == QLatin1String("--dry-run"))
                args.prepend(mode);
            startCli(run, {}, args);
            QVERIFY(run.process.waitForFinished(60000));
            const QString out = QString::fromUtf8(run.process.readAllStandardOutput());
            QVERIFY2(out.endsWith(u'\n') && !out.chopped(1).contains(breaks), qPrintable(out));
            QVERIFY2(out.contains(dest.path() + u'/' + shown), qPrintable(out));
        }
    }
};

QTEST_GUILESS_MAIN(TestFaultTable)
#include "tst_faulttable.moc"
