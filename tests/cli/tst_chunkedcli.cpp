#include "clirun.h"
#include "mediafixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// A long input cut into chunks gives the frames, times and sound of a
// whole-file encode. The clip is short and small, and the shortest chunk
// lowered to match, so the suite stays fast.
namespace {
constexpr double kRate = 10;
constexpr int kFrames = 120;
// Key frames every 2 s: three chunks cut at 4 s and 8 s.
const QList<int> kBoundaries = {40, 80};

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

// The picture's frame times, decoded, in order.
QList<double> frameTimes(const QString &path)
{
    QList<double> times;
    const QString out =
        run(Fixtures::ffprobe(),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
             QStringLiteral("v:0"), QStringLiteral("-show_entries"),
             QStringLiteral("frame=best_effort_timestamp_time"), QStringLiteral("-of"),
             QStringLiteral("csv=p=0"), path});
    // A frame's side data (an encoder's note at a key frame) adds a line of its own.
    for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts)) {
        bool ok = false;
        const double time = line.section(u',', 0, 0).trimmed().toDouble(&ok);
        if (ok)
            times << time;
    }
    return times;
}

// The sound's start and length.
QPair<double, double> soundSpan(const QString &path)
{
    const QString out =
        run(Fixtures::ffprobe(),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
             QStringLiteral("a:0"), QStringLiteral("-show_entries"),
             QStringLiteral("packet=pts_time,duration_time"), QStringLiteral("-of"),
             QStringLiteral("csv=p=0"), path});
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return {-1, -1};
    const double first = lines.constFirst().section(u',', 0, 0).toDouble();
    const double last = lines.constLast().section(u',', 0, 0).toDouble() +
                        lines.constLast().section(u',', 1, 1).toDouble();
    return {first, last - first};
}

// SSIM of each frame of `a` against the same frame of `b`, paired by their
// number: the filter pairs by time, and a few milliseconds between the two
// files' starts (an encoder's lead-in that the muxer moves the picture by)
// would pair each frame with the one before. The times are held apart.
QList<double> ssimPerFrame(const QString &a, const QString &b, const QString &stats)
{
    run(Fixtures::ffmpeg(),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), a,
         QStringLiteral("-i"), b, QStringLiteral("-lavfi"),
         QStringLiteral("[0:v]settb=1/10,setpts=N[a];[1:v]settb=1/10,setpts=N[b];[a][b]ssim="
                        "stats_file=") +
             stats,
         QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    QFile file(stats);
    QList<double> values;
    if (!file.open(QIODevice::ReadOnly))
        return values;
    static const QRegularExpression all(QStringLiteral("All:([0-9.]+)"));
    for (const QByteArray &line : file.readAll().split('\n'))
        if (const auto match = all.match(QString::fromLatin1(line)); match.hasMatch())
            values << match.captured(1).toDouble();
    return values;
}

// The real encoder, each call's arguments noted in `calls` first.
QProcessEnvironment notingEncoder(const QTemporaryDir &dir, const QString &calls,
                                  const QString &before = QString())
{
    QProcessEnvironment env =
        withFakeEncoder(dir, QStringLiteral("echo \"$*\" >> '%1'\n%2exec '%3' \"$@\"\n")
                                 .arg(calls, before, Fixtures::ffmpeg()));
    env.insert(QStringLiteral("AMBRELL_SHORTEST_CHUNK_SECONDS"), QStringLiteral("2"));
    return env;
}

// What a player sees of the output besides its frames: each stream's kind,
// codec, language and dispositions, the chapters and the file's title.
QString streamSummary(const QString &path)
{
    return run(Fixtures::ffprobe(),
               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                QStringLiteral("stream=codec_type,codec_name:stream_tags=language,title:"
                               "stream_disposition=default,forced:chapter=start_time,end_time:"
                               "chapter_tags=title:format_tags=title"),
                QStringLiteral("-of"), QStringLiteral("compact"), path});
}

int countLines(const QString &path, const QString &containing)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromUtf8(file.readAll()).split(u'\n').filter(containing).size());
}

QStringList hiddenChunkFolders(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("*.ambrell-chunks")},
                               QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}
} // namespace

class ChunkedCliTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (Fixtures::ffmpeg().isEmpty() || Fixtures::ffprobe().isEmpty())
            QSKIP("ffmpeg is not installed");
        QVERIFY(m_dir.isValid());
        m_input = m_dir.filePath(QStringLiteral("counter.mp4"));
        // testsrc burns in a moving counter; sound all along.
        run(Fixtures::ffmpeg(),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
             QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("testsrc=s=128x96:r=10:d=12"), QStringLiteral("-f"),
             QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=f=440:d=12"),
             QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-g"),
             QStringLiteral("20"), QStringLiteral("-c:a"), QStringLiteral("aac"), m_input});
        QCOMPARE(frameTimes(m_input).size(), kFrames);

        // The same picture with two sound tracks in two languages, the
        // second not the default, a text subtitle, chapters and a title.
        m_tracks = m_dir.filePath(QStringLiteral("tracks.mkv"));
        const QString subtitle = m_dir.filePath(QStringLiteral("tracks.srt"));
        const QString chapters = m_dir.filePath(QStringLiteral("chapters.txt"));
        QFile srt(subtitle);
        QVERIFY(srt.open(QIODevice::WriteOnly));
        srt.write("1\n00:00:01,000 --> 00:00:03,000\nOne\n\n"
                  "2\n00:00:07,000 --> 00:00:09,000\nAcross the cut\n");
        srt.close();
        QFile meta(chapters);
        QVERIFY(meta.open(QIODevice::WriteOnly));
        meta.write(";FFMETADATA1\ntitle=Two tracks\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\n"
                   "END=6000\ntitle=First\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=6000\n"
                   "END=12000\ntitle=Second\n");
        meta.close();
        run(Fixtures::ffmpeg(),
            QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                        QStringLiteral("-i"), m_input, QStringLiteral("-f"),
                        QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=f=660:d=12"), QStringLiteral("-i"), subtitle,
                        QStringLiteral("-i"), chapters}
                << QStringLiteral("-map 0:v -map 0:a -map 1:a -map 2:s -map_metadata 3 "
                                  "-map_chapters 3 -c:v copy -c:a aac -c:s srt "
                                  "-metadata:s:a:0 language=eng -metadata:s:a:1 language=fre "
                                  "-metadata:s:s:0 language=eng -disposition:a:0 default "
                                  "-disposition:a:1 0")
                       .split(u' ')
                << m_tracks);
        QVERIFY(streamSummary(m_tracks).contains(QStringLiteral("language=fre")));
    }

    void sameAsWhole_data()
    {
        QTest::addColumn<bool>("tracks");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("webm") << false << QStringLiteral("webm") << QStringList();
        QTest::newRow("mp4") << false << QStringLiteral("mp4") << QStringList();
        QTest::newRow("avi") << false << QStringLiteral("avi") << QStringList();
        // Its sound part in ASF: NUT loses wmav2's block size. The profile's
        // own encoder (msmpeg4): ASF gives H.264's last frames no time.
        QTest::newRow("wmv") << false << QStringLiteral("wmv")
                             << QStringList{QStringLiteral("--encoder"), QStringLiteral("mpeg4")};
        // The fade starts at 7 s, across the cut at 8 s.
        QTest::newRow("webm fade-out and text")
            << false << QStringLiteral("webm")
            << QStringList{QStringLiteral("--fade-out"), QStringLiteral("5s:black"),
                           QStringLiteral("--text"), QStringLiteral("Chunked")};
        QTest::newRow("mkv two sound tracks, subtitle, chapters")
            << true << QStringLiteral("mkv") << QStringList();
        QTest::newRow("mp4 two sound tracks, subtitle, chapters")
            << true << QStringLiteral("mp4") << QStringList();
        // The subtitle shown across the cut at 8 s, burned at its whole-file times.
        QTest::newRow("webm burned subtitle")
            << true << QStringLiteral("webm")
            << QStringList{QStringLiteral("--subtitles"), QStringLiteral("burn")};
    }

    void sameAsWhole()
    {
        QFETCH(bool, tracks);
        QFETCH(QString, profile);
        QFETCH(QStringList, filters);
        const QString input = tracks ? m_tracks : m_input;
        QTemporaryDir work;
        const QString calls = work.filePath(QStringLiteral("calls"));
        const QProcessEnvironment env = notingEncoder(work, calls);
        const QStringList common = QStringList{QStringLiteral("--profile"), profile,
                                               QStringLiteral("--quality"), QStringLiteral("high"),
                                               QStringLiteral("--jobs"),    QStringLiteral("2")} +
                                   filters;
        const QString whole = work.filePath(QStringLiteral("whole"));
        const QString chunked = work.filePath(QStringLiteral("chunked"));
        CliResult result =
            runCli(common + QStringList{QStringLiteral("--dest"), whole, input}, env);
        QVERIFY2(result.code == 0, qPrintable(result.out + result.err));
        QCOMPARE(countLines(calls, QStringLiteral("-f nut")), 0);
        result = runCli(common + QStringList{QStringLiteral("--chunks"), QStringLiteral("3"),
                                             QStringLiteral("--dest"), chunked, input},
                        env);
        QVERIFY2(result.code == 0, qPrintable(result.out + result.err));
        // Three pictures and the sound (every track at once), each encoded once.
        QCOMPARE(countLines(calls, QStringLiteral("-an -sn -dn -f nut")), 3);
        QCOMPARE(countLines(calls, QStringLiteral("-vn -sn -dn -f ")), 1);
        QVERIFY(hiddenChunkFolders(chunked).isEmpty());

        const QString name = u'/' + QFileInfo(input).completeBaseName() + u'.' +
                             (profile == QLatin1String("mkv") ? QStringLiteral("mkv") : profile);
        const QList<double> wholeTimes = frameTimes(whole + name);
        const QList<double> chunkedTimes = frameTimes(chunked + name);
        QCOMPARE(wholeTimes.size(), kFrames);
        QCOMPARE(chunkedTimes.size(), wholeTimes.size());
        for (int i = 1; i < chunkedTimes.size(); ++i)
            QVERIFY2(chunkedTimes.at(i) > chunkedTimes.at(i - 1), qPrintable(QString::number(i)));
        const QList<double> ssim =
            ssimPerFrame(chunked + name, whole + name, work.filePath(QStringLiteral("ssim")));
        QCOMPARE(ssim.size(), kFrames);
        for (const int boundary : kBoundaries) {
            for (const int frame : {boundary - 1, boundary}) {
                // The same picture at the same time: in sync with the sound,
                // which is encoded whole.
                QVERIFY2(qAbs(chunkedTimes.at(frame) - wholeTimes.at(frame)) < 1 / kRate,
                         qPrintable(QString::number(frame)));
                // The chunk's first frame and the frame before as the whole
                // encode's.
                QVERIFY2(ssim.at(frame) >= 0.99,
                         qPrintable(QStringLiteral("frame %1: %2").arg(frame).arg(ssim.at(frame))));
            }
        }
        const auto [wholeStart, wholeLength] = soundSpan(whole + name);
        const auto [chunkedStart, chunkedLength] = soundSpan(chunked + name);
        QVERIFY(wholeLength > 11);
        QVERIFY(qAbs(chunkedStart - wholeStart) < 1 / kRate);
        QVERIFY(qAbs(chunkedLength - wholeLength) < 1 / kRate);
        // Every stream, language, disposition, chapter and tag a whole encode keeps.
        QCOMPARE(streamSummary(chunked + name), streamSummary(whole + name));
    }

    // A chunk's encoder failing ends the entry Error with that chunk's log,
    // and takes the kept chunks with it.
    void chunkFailureIsError()
    {
        QTemporaryDir work;
        const QString calls = work.filePath(QStringLiteral("calls"));
        const QProcessEnvironment env = notingEncoder(
            work, calls,
            QStringLiteral("case \"$*\" in *'-ss 3.95'*) echo 'the second chunk broke' >&2; "
                           "exit 1;; esac\n"));
        const QString dest = work.filePath(QStringLiteral("out"));
        const CliResult result =
            runCli({QStringLiteral("--show-errors"), QStringLiteral("--profile"),
                    QStringLiteral("webm"), QStringLiteral("--chunks"), QStringLiteral("3"),
                    QStringLiteral("--dest"), dest, m_input},
                   env);
        QCOMPARE(result.code, 1);
        QVERIFY2(result.out.startsWith(QStringLiteral("Error\t")), qPrintable(result.out));
        QVERIFY2(
            QString(result.out + result.err).contains(QStringLiteral("the second chunk broke")),
            qPrintable(result.out + result.err));
        QVERIFY(!QFile::exists(dest + QStringLiteral("/counter.webm")));
        QVERIFY(hiddenChunkFolders(dest).isEmpty());
    }

    // Killed after a chunk was finished, the run again encodes only those missing.
    void keptChunksSurviveACrash()
    {
        QTemporaryDir work;
        const QString calls = work.filePath(QStringLiteral("calls"));
        const QProcessEnvironment env = notingEncoder(work, calls);
        const QString dest = work.filePath(QStringLiteral("out"));
        const QStringList args = {QStringLiteral("--profile"),
                                  QStringLiteral("webm"),
                                  QStringLiteral("--chunks"),
                                  QStringLiteral("3"),
                                  QStringLiteral("--jobs"),
                                  QStringLiteral("1"),
                                  QStringLiteral("--dest"),
                                  dest,
                                  m_input};
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(AMBRELL_CLI), args);
        const auto keptChunks = [&] {
            const QStringList folders = hiddenChunkFolders(dest);
            return folders.isEmpty()
                       ? 0
                       : int(QDir(dest + u'/' + folders.constFirst())
                                 .entryList({QStringLiteral("picture-*.nut")}, QDir::Files)
                                 .size());
        };
        QTRY_VERIFY_WITH_TIMEOUT(keptChunks() >= 1, 60000);
        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(10000));
        // Its encoders end with it, or soon after.
        QTest::qWait(500);
        const int kept = keptChunks();
        QVERIFY(kept >= 1 && kept < 3);
        QFile::remove(calls);
        const CliResult again = runCli(args, env);
        QVERIFY2(again.code == 0, qPrintable(again.out + again.err));
        QCOMPARE(countLines(calls, QStringLiteral("-an -sn -dn -f nut")), 3 - kept);
        QCOMPARE(frameTimes(dest + QStringLiteral("/counter.webm")).size(), kFrames);
        QVERIFY(hiddenChunkFolders(dest).isEmpty());
    }

private:
    QTemporaryDir m_dir;
    QString m_input;
    QString m_tracks;
};

QTEST_GUILESS_MAIN(ChunkedCliTest)
#include "tst_chunkedcli.moc"
