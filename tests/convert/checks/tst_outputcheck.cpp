/*
 * Checks how a finished conversion is judged. The quick check reads the encoder's log, the probe
 * check reads ffprobe's key=value answer, and the full check decodes the output and measures each
 * stream; each is fed here with made-up logs and numbers, and passes when its sentence is empty.
 * The CLI's --check option is parsed the same way. End-to-end rows drive a one-job BatchRun
 * through Harness with the real encoder or a shell script in its place, on inputs that are cut,
 * tagged, broken in the middle or written to a disk too small for them. After a failure, the
 * destination must hold nothing.
 */
#include "cli/cliarguments.h"
#include "convert/checks/fullcheck.h"
#include "convert/checks/outputcheck.h"
#include "convert/checks/quickcheck.h"
#include "convert/format/profile.h"
#include "convert/run/batchrun.h"
#include "listjobs.h"
#include "mediafixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

namespace {

// One job at a time through a real BatchRun. statuses gathers the state word of each finished
// entry, in order.
struct Harness
{
    PlainJobList jobs;
    RunSettings settings;
    BatchRun run;
    QStringList statuses;

    // The hook returns settings at the moment the run asks for them, so settings changed after
    // construction still count. jobs and settings are declared before run, so they exist when run
    // is built.
    Harness() : run(jobs, BatchRun::Hooks{[this] { return settings; }, {}})
    {
        // The run itself is the context, so the connection ends with the run.
        QObject::connect(&run, &BatchRun::entryFinished, &run,
                         [this](quint64, JobState state) { statuses << jobStateWord(state); });
    }
    // Adds the input to the job list and returns what runBatchToEnd gives with a 120 s limit.
    bool convert(const QString &input)
    {
        jobs.index.add(input);
        return runBatchToEnd(run, 120000);
    }
};

// Everything in `folder`, hidden files too.
QStringList everything(const QString &folder)
{
    // System is included so that sockets and pipes count too, and NoDotAndDotDot makes an empty
    // folder an empty list. The tests compare against that to show nothing was left behind.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// True only when the program exits normally with code 0 within 60 s. A crash, a timeout or a
// failed start counts as failure.
bool runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A clip whose header states `seconds` while its data stop at `share` of it,
// as a download or a copy that broke off leaves it.
bool makeCutClip(const QString &path, double seconds, double share)
{
    // The whole clip stays beside the cut one, under path plus ".whole.mkv".
    const QString whole = path + QStringLiteral(".whole.mkv");
    if (!Fixtures::makeClip(whole, seconds))
        return false;
    QFile in(whole), out(path);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = in.readAll();
    // For 1,000,000 bytes at share 0.5, only the first 500,000 are written, while the header still
    // states the full length. Writing nothing returns false.
    return out.write(data.left(qsizetype(double(data.size()) * share))) > 0;
}

// A clip of `seconds` with `metadata` ("-metadata" switches for the encoder)
// written into it, cut at `share` of its bytes as makeCutClip does.
bool makeTaggedClip(const QString &path, double seconds, double share, const QStringList &metadata)
{
    // Plain names for the steps: only the input itself bears the odd one.
    const QString folder = QFileInfo(path).dir().path();
    // The steps go one folder above the input's, so the input's folder holds nothing but the input
    // with its odd name.
    const QString whole = folder + QStringLiteral("/../plain.mkv");
    const QString tagged = folder + QStringLiteral("/../tagged.mkv");
    // Streams are copied unchanged; only the metadata switches are added.
    if (!Fixtures::makeClip(whole, seconds) ||
        !runTool(Fixtures::ffmpeg(),
                 QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                             whole, QStringLiteral("-c"), QStringLiteral("copy")} +
                     metadata + QStringList{tagged}))
        return false;
    QFile in(tagged), out(path);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = in.readAll();
    // Cut as in makeCutClip.
    return out.write(data.left(qsizetype(double(data.size()) * share))) > 0;
}

// The stats line ffmpeg ends a 20 s encode with, before a message that follows its CR.
const QString kStats = QStringLiteral("frame=  500 fps=0.0 q=-1.0 Lsize=     415kB "
                                      "time=00:00:20.00 bitrate= 341.5kbits/s speed=9x\r");

} // namespace

class TestOutputCheck : public QObject
{
    Q_OBJECT

private slots:
    // An empty sentence means the verdict is ok.
    void quickJudgement_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("time");
        QTest::addColumn<QString>("sentence"); // empty: the output passes
        const QString full =
            QStringLiteral("The disk is full: the encoder could not write the whole output.");
        QTest::newRow("clean, whole") << kStats << 20.0 << 20.0 << QString();
        // 19.96 s is 20 s less one 0.04 s frame (500 frames in 20 s), and it passes.
        QTest::newRow("last frame not counted") << kStats << 20.0 << 19.96 << QString();
        QTest::newRow("cut at half")
            << kStats << 20.0 << 10.0
            << QStringLiteral("The output lasts 10.0 s of the input's 20.0 s.");
        // 90% of the length fails at 3 s, 20 s and 600 s alike.
        QTest::newRow("cut at 90% of 20 s")
            << kStats << 20.0 << 18.0
            << QStringLiteral("The output lasts 18.0 s of the input's 20.0 s.");
        QTest::newRow("cut at 90% of 3 s")
            << kStats << 3.0 << 2.7
            << QStringLiteral("The output lasts 2.7 s of the input's 3.0 s.");
        QTest::newRow("cut at 90% of 600 s")
            << kStats << 600.0 << 540.0
            << QStringLiteral("The output lasts 540.0 s of the input's 600.0 s.");
        const QString gifToMp4 = QStringLiteral(
            "Output #0, mp4, to 'file:/d/.a.part':\n"
            "  Stream #0:0: Video: h264 (avc1 / 0x31637661), yuv420p, 200x150, q=2-31, 10 fps, "
            "10240 tbn\n"
            "frame=   %1 fps=0.0 q=-1.0 Lsize=      42kB time=00:00:02.70 bitrate= 128.9kbits/s "
            "speed=4.42x    \r");
        // 30 frames at 10 fps is 3.0 s, the whole input, so it passes although the clock shows
        // only 2.7 s.
        QTest::newRow("B-frames hold the clock back, the frames count")
            << gifToMp4.arg(30) << 3.0 << 2.7 << QString();
        // 27 frames at 10 fps is 2.7 s; the sentence quotes that figure, not the 2.5 s passed in.
        QTest::newRow("B-frames, cut at 90%")
            << gifToMp4.arg(27) << 3.0 << 2.5
            << QStringLiteral("The output lasts 2.7 s of the input's 3.0 s.");
        // Falling short by 0.2 s of 600 s still passes.
        QTest::newRow("600 s, 5 fps, last frame short") << kStats << 600.0 << 599.8 << QString();
        // An empty log is judged as 0 s of output.
        QTest::newRow("nothing reported")
            << QString() << 4.0 << 0.0
            << QStringLiteral("The output lasts 0.0 s of the input's 4.0 s.");
        // With an unknown length (-1) there is nothing to measure against, so the output passes.
        QTest::newRow("still image, unknown length") << kStats << -1.0 << 0.0 << QString();
        // A 0.04 s input with no reported time passes.
        QTest::newRow("a picture's 0.04 s") << kStats << 0.04 << 0.0 << QString();
        // The error on the trailer decides the verdict even though the time matches the input.
        QTest::newRow("full disk at the trailer, exit 0")
            << kStats +
                   QStringLiteral("Error writing trailer of file:/d/.a.part: No space left on "
                                  "device\nError closing file file:/d/.a.part: No space left on "
                                  "device\n")
            << 20.0 << 20.0 << full;
        QTest::newRow("full disk mid-write")
            << QStringLiteral("frame= 1 time=00:00:00.04 speed=9x    "
                              "\rav_interleaved_write_frame(): No space left on device\n")
            << 20.0 << 20.0 << full;
        // A quota error gets the same disk-full sentence as no space.
        QTest::newRow("quota") << QStringLiteral("[hls @ 0x55d] failed to rename file x: Disk "
                                                 "quota exceeded\n")
                               << 20.0 << 20.0 << full;
        // Any other write error quotes the system's message that follows the last ": ".
        QTest::newRow("other write error")
            << kStats + QStringLiteral("Error writing trailer of file:/d/x: Input/output error\n")
            << 20.0 << 20.0
            << QStringLiteral("The output could not be written: Input/output error.");
        // The same words inside the input's metadata are not taken as the encoder's error.
        QTest::newRow("a title that reads like an error")
            << QStringLiteral("Input #0, matroska,webm, from 'file:/a.mkv':\n"
                              "  Metadata:\n    title           : No space left on device\n") +
                   kStats
            << 20.0 << 20.0 << QString();
        // When both apply, the disk sentence wins over the length sentence.
        QTest::newRow("write error before a short time: the disk is named")
            << QStringLiteral("Error closing file x: No space left on device\n") << 20.0 << 5.0
            << full;
    }
    void quickJudgement()
    {
        QFETCH(QString, log);
        QFETCH(double, duration);
        QFETCH(double, time);
        QFETCH(QString, sentence);
        const CheckVerdict verdict = judgeQuickCheck(log, duration, time);
        QCOMPARE(verdict.sentence, sentence);
        // ok must hold exactly when there is no sentence.
        QCOMPARE(verdict.ok, sentence.isEmpty());
    }

    // Only Input #0's streams count. An attached picture is not video, and neither a second
    // input's streams nor the output's are counted.
    void inputStreams_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("audio");
        const QString output =
            QStringLiteral("Output #0, mp4, to 'file:/d/.x.part':\n  Stream #0:0: Video: h264\n"
                           "  Stream #0:1: Audio: aac\n");
        QTest::newRow("video and sound")
            << QStringLiteral("Input #0, matroska,webm, from 'a':\n  Duration: 00:00:01.00\n"
                              "  Stream #0:0: Video: mpeg4\n  Stream #0:1: Audio: aac\n") +
                   output
            << true << true;
        QTest::newRow("sound with a cover picture")
            << QStringLiteral("Input #0, mp3, from 'a':\n  Stream #0:0: Audio: mp3\n"
                              "  Stream #0:1: Video: mjpeg, 600x600 (attached pic)\n") +
                   output
            << false << true;
        QTest::newRow("the overlay's picture is not the input's")
            << QStringLiteral("Input #0, mp3, from 'a':\n  Stream #0:0: Audio: mp3\n"
                              "Input #1, png_pipe, from 'b':\n  Stream #1:0: Video: png\n") +
                   output
            << false << true;
    }
    void inputStreams()
    {
        QFETCH(QString, log);
        QFETCH(bool, video);
        QFETCH(bool, audio);
        const InputStreams streams = inputStreamsOf(log);
        QCOMPARE(streams.video, video);
        QCOMPARE(streams.audio, audio);
    }

    // The answer is ffprobe's key=value text. When the output could not be opened, the same text
    // is passed as the errors and quoted with a full stop added.
    void probeJudgement_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("needAudio");
        QTest::addColumn<QString>("sentence");
        const QString both =
            QStringLiteral("codec_type=video\ncodec_type=audio\nduration=20.010000\n");
        QTest::newRow("whole") << both << true << true << QString();
        QTest::newRow("cannot be opened")
            << QStringLiteral("file:/d/x: Invalid data found when processing input\n") << false
            << true
            << QStringLiteral("The output cannot be opened: file:/d/x: Invalid data found when "
                              "processing input.");
        // A missing audio stream fails only when audio is needed.
        QTest::newRow("sound lost") << QStringLiteral("codec_type=video\nduration=20.0\n") << true
                                    << true << QStringLiteral("The output holds no audio stream.");
        QTest::newRow("no sound needed")
            << QStringLiteral("codec_type=video\nduration=20.0\n") << true << false << QString();
        // 9.5 s is measured against request.inputDuration, 20 s.
        QTest::newRow("short") << QStringLiteral(
                                      "codec_type=video\ncodec_type=audio\nduration=9.5\n")
                               << true << true
                               << QStringLiteral("The output lasts 9.5 s of the input's 20.0 s.");
        QTest::newRow("no duration")
            << QStringLiteral("codec_type=video\ncodec_type=audio\nduration=N/A\n") << true << true
            << QStringLiteral("The output does not state its duration.");
    }
    void probeJudgement()
    {
        QFETCH(QString, answer);
        QFETCH(bool, opened);
        QFETCH(bool, needAudio);
        QFETCH(QString, sentence);
        FullCheckRequest request;
        request.needVideo = true;
        request.needAudio = needAudio;
        request.inputDuration = 20.0;
        const QString errors = opened ? QString() : answer;
        const CheckVerdict verdict = judgeProbe(opened, parseProbeOutput(answer), request, errors);
        QCOMPARE(verdict.sentence, sentence);
        QCOMPARE(verdict.ok, sentence.isEmpty());
    }

    // The decode's frame listing, as ffmpeg writes it, cut into pieces
    // anywhere: each stream's length from its first frame to its last one's end.
    void decodedLengths_data()
    {
        // The listing is fed in slices of 1, 7 and 64 bytes, so lines break across calls; 100000
        // is larger than the listing and feeds it as one piece.
        QTest::addColumn<int>("piece");
        QTest::addColumn<QString>("lengths");
        for (const int piece : {1, 7, 64, 100000})
            QTest::newRow(qPrintable(QStringLiteral("pieces of %1").arg(piece)))
                << piece << QStringLiteral("video 2.00, audio 2.02, audio 1.00, subtitle 1.60");
    }
    void decodedLengths()
    {
        QFETCH(int, piece);
        QFETCH(QString, lengths);
        // Stream 0, with time base 1/10, has its last frame at 19 with duration 1: (19+1)/10 =
        // 2.00 s. Stream 1 ends at (88068+1024)/44100 ≈ 2.02 s; repeating its last line does not
        // lengthen it. Stream 2 ends at (43076+1024)/44100 = 1.00 s. Stream 3 runs from its first
        // frame at 200 to 200+1600, giving 1.60 s at 1/1000.
        const QByteArray listing = "#software: Lavf59.27.100\n"
                                   "#tb 0: 1/10\n#media_type 0: video\n#codec_id 0: rawvideo\n"
                                   "#tb 1: 1/44100\n#media_type 1: audio\n"
                                   "#tb 2: 1/44100\n#media_type 2: audio\n"
                                   "#tb 3: 1/1000\n#media_type 3: subtitle\n"
                                   "0,          0,          0,        1,    28800, 0x09d5c283\n"
                                   "1,          0,          0,     1024,     2048, 0x4ff1e56f\n"
                                   "2,          0,          0,     1024,     2048, 0x4355e4ec\n"
                                   "3,        200,        200,     1600,        5, 0x058701f4\n"
                                   "2,      43076,      43076,     1024,     2048, 0x4355e4ec\n"
                                   "0,         19,         19,        1,    28800, 0x09d5c283\n"
                                   "1,      88068,      88068,     1024,     2048, 0xb32a0b5c\n"
                                   "1,      88068,      88068,     1024,     2048, 0xb32a0b5c";
        DecodedLengths decoded;
        for (qsizetype at = 0; at < listing.size(); at += piece)
            decoded.add(QByteArrayView(listing).sliced(
                at, std::min<qsizetype>(piece, listing.size() - at)));
        // finish() follows the last piece; the final line has no newline.
        decoded.finish();
        QStringList found;
        // Names are indexed by the Kind's int value.
        static const char *const kinds[] = {"video", "audio", "subtitle", "other"};
        for (const DecodedLengths::Stream &s : decoded.streams())
            found << QLatin1String(kinds[int(s.kind)]) + u' ' + QString::number(s.seconds, 'f', 2);
        QCOMPARE(found.join(QStringLiteral(", ")), lengths);
    }

    // Full's measure of each decoded stream, within the tolerance of the
    // input's (or the range's) length.
    void decodedJudgement_data()
    {
        QTest::addColumn<double>("video");
        QTest::addColumn<double>("english");
        QTest::addColumn<double>("french");
        QTest::addColumn<QString>("sentence");
        // 118.3 s of 120 passes, within 2 s of a 2 min input.
        QTest::newRow("whole") << 120.0 << 120.0 << 119.9 << QString();
        QTest::newRow("within 2 s of a 2 min input") << 118.5 << 120.0 << 118.3 << QString();
        QTest::newRow("French track cut short")
            << 120.0 << 120.0 << 60.0
            << QStringLiteral("Sound track 2 (fra) decodes to 60.0 s of the input's 120.0 s.");
        QTest::newRow("picture cut short")
            << 100.0 << 120.0 << 120.0
            << QStringLiteral("The decoded picture lasts 100.0 s of the input's 120.0 s.");
        // -1 stands for a track with no frames, and the sentence reports it as 0.0 s.
        QTest::newRow("a track without frames")
            << 120.0 << -1.0 << 120.0
            << QStringLiteral("Sound track 1 (eng) decodes to 0.0 s of the input's 120.0 s.");
    }
    void decodedJudgement()
    {
        QFETCH(double, video);
        QFETCH(double, english);
        QFETCH(double, french);
        QFETCH(QString, sentence);
        FullCheckRequest request;
        request.needVideo = true;
        request.needAudio = true;
        // The sentences quote the planned 120 s, not this 121 s, so each stream is measured
        // against its own planned length.
        request.inputDuration = 121.0; // the container's; the picture's own counts
        request.planned.known = true;
        request.planned.video = 1;
        request.planned.audio = 2;
        request.planned.videoDuration = 120.0;
        request.planned.audioDurations = {120.0, 120.0};
        using K = DecodedLengths::Kind;
        const QList<DecodedLengths::Stream> decoded = {
            {K::Video, video}, {K::Audio, english}, {K::Audio, french}, {K::Subtitle, 3.0}};
        const CheckVerdict verdict =
            judgeDecodedLengths(decoded, request, {QStringLiteral("eng"), QStringLiteral("fra")});
        QCOMPARE(verdict.sentence, sentence);
        QCOMPARE(verdict.ok, sentence.isEmpty());
    }

    // The probe's answer names each sound track's language for the sentence.
    void probeReadsLanguages()
    {
        // A track with no language tag gets an empty string, keeping the lists aligned by track.
        // Each "N/A" becomes -1, and the [FORMAT] block gives the overall duration.
        const ProbeFacts facts =
            parseProbeOutput(u"[STREAM]\ncodec_type=audio\nduration=N/A\n[/STREAM]\n[STREAM]\n"
                             u"codec_type=audio\nduration=N/A\nTAG:language=fra\n[/STREAM]\n"
                             u"[FORMAT]\nduration=2.023000\n[/FORMAT]\n");
        QCOMPARE(facts.audioLanguages, (QStringList{QString(), QStringLiteral("fra")}));
        QCOMPARE(facts.audioDurations, (QList<double>{-1, -1}));
        QCOMPARE(facts.duration, 2.023);
    }

    // Values are matched in any case. "none" and "off" both give Off, and an empty value is an
    // error.
    void cliCheckOption_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("expected"); // the check's name, or the error
        QTest::newRow("default") << QString() << QStringLiteral("Quick");
        QTest::newRow("quick") << QStringLiteral("--check=quick") << QStringLiteral("Quick");
        QTest::newRow("full, any case") << QStringLiteral("--check=FULL") << QStringLiteral("Full");
        QTest::newRow("none") << QStringLiteral("--check=none") << QStringLiteral("Off");
        QTest::newRow("the menu's word") << QStringLiteral("--check=off") << QStringLiteral("Off");
        QTest::newRow("unknown") << QStringLiteral("--check=some")
                                 << QStringLiteral("bad value for --check: some");
        QTest::newRow("empty") << QStringLiteral("--check=")
                               << QStringLiteral("bad value for --check: ");
    }
    void cliCheckOption()
    {
        QFETCH(QString, argument);
        QFETCH(QString, expected);
        // a.mp4 is the input; "/tmp" is handed to the parser as its folder.
        QStringList args{QStringLiteral("a.mp4")};
        if (!argument.isEmpty())
            args.prepend(argument);
        QString error;
        const auto options = parseCliArguments(args, QStringLiteral("/tmp"), error);
        // Only the part of the error before " (" is compared.
        QCOMPARE(options ? OutputCheckWords::stored(options->settings.check)
                         : error.section(QStringLiteral(" ("), 0, 0),
                 expected);
        QVERIFY(cliUsage().contains(QStringLiteral("--check quick|full|none")));
    }

    // The real encoder exits 0 on an input whose data stop early; only the
    // check tells. Off keeps the old verdict.
    void inputCutAtHalf_data()
    {
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("status");
        QTest::newRow("Quick") << int(OutputCheck::Quick) << QStringLiteral("Error");
        QTest::newRow("Full") << int(OutputCheck::Full) << QStringLiteral("Error");
        QTest::newRow("Off") << int(OutputCheck::Off) << QStringLiteral("OK");
    }
    // The 20 s clip keeps half its bytes. Off passes it whole-heartedly as "OK" and keeps the
    // output; the checks fail it and remove it.
    void inputCutAtHalf()
    {
        QFETCH(int, check);
        QFETCH(QString, status);
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        QTemporaryDir work;
        const QString input = work.filePath(QStringLiteral("cut.mkv"));
        QVERIFY(makeCutClip(input, 20, 0.5));
        const QString dest = work.filePath(QStringLiteral("out"));
        Harness h;
        h.settings.destination = dest;
        h.settings.profile = Profile::Mkv;
        h.settings.check = OutputCheck(check);
        QVERIFY(h.convert(input));
        QCOMPARE(h.statuses, QStringList{status});
        const QString log = h.run.log();
        if (status == QLatin1String("OK")) {
            QCOMPARE(everything(dest), QStringList{QStringLiteral("cut.mkv")});
            return;
        }
        // The encoder reaches about half; the sentence closes the log.
        static const QRegularExpression sentence(
            QStringLiteral("The output lasts (\\d+\\.\\d) s of the input's 20\\.0 s\\.\n$"));
        const auto match = sentence.match(log);
        QVERIFY2(match.hasMatch(), qPrintable(log.right(400)));
        QVERIFY(qAbs(match.captured(1).toDouble() - 10.0) < 2.0);
        QCOMPARE(everything(dest), QStringList());
    }

    // The encoder's log echoes the input's name and tags before its own
    // "Duration:" line, the output's name after it: none of them may change
    // the input's length the checks measure against. A half input stays
    // "Error", a whole one "OK".
    void hostileNamesAndTags_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("metadata");
        QTest::addColumn<double>("share"); // of the input's bytes kept
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("status");
        const QString plain = QStringLiteral("talk.mkv");
        const QString named = QStringLiteral("talk Duration: 00:00:01 x.mkv");
        // The line break makes the name look like a "Duration:" line of its own in the log.
        const QString broken = QStringLiteral("a\n  Duration: 00:00:01.00, start: 0.000000\nb.mkv");
        const auto tag = [](const QString &item) {
            return QStringList{QStringLiteral("-metadata"), item};
        };
        const auto streamTag = [](const QString &item) {
            return QStringList{QStringLiteral("-metadata:s:v:0"), item};
        };
        // Each case runs under both Quick and Full.
        for (const OutputCheck check : {OutputCheck::Quick, OutputCheck::Full}) {
            const QString on = OutputCheckWords::stored(check);
            QTest::addRow("%s: a name saying 1 s, cut", qPrintable(on))
                << named << QStringList() << 0.5 << int(check) << "Error";
            QTest::addRow("%s: a name with a line break saying 1 s, cut", qPrintable(on))
                << broken << QStringList() << 0.5 << int(check) << "Error";
            QTest::addRow("%s: a title saying 1 s, cut", qPrintable(on))
                << plain << tag(QStringLiteral("title=Duration: 00:00:01.00")) << 0.5 << int(check)
                << "Error";
            QTest::addRow("%s: a comment saying an hour, whole", qPrintable(on))
                << plain << tag(QStringLiteral("comment=Duration: 01:00:00")) << 1.0 << int(check)
                << "OK";
            QTest::addRow("%s: a stream tag's value with a line break, whole", qPrintable(on))
                << plain
                << streamTag(QStringLiteral("comment=x\n  Duration: 01:00:00.00, start: 0")) << 1.0
                << int(check) << "OK";
            QTest::addRow("%s: a tag's key with a line break, whole", qPrintable(on))
                << plain << tag(QStringLiteral("x\n  Duration: 01:00:00.00, start: 0=y")) << 1.0
                << int(check) << "OK";
        }
    }
    void hostileNamesAndTags()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, metadata);
        QFETCH(double, share);
        QFETCH(int, check);
        QFETCH(QString, status);
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        QTemporaryDir work;
        QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("in"))));
        const QString input = work.filePath(QStringLiteral("in/") + name);
        // A 10 s clip. Cut in half it must stay "Error" even where a text claims 1 s; kept whole
        // it must stay "OK" even where a text claims an hour.
        QVERIFY(makeTaggedClip(input, 10, share, metadata));
        Harness h;
        h.settings.destination = work.filePath(QStringLiteral("out"));
        h.settings.profile = Profile::Mkv;
        h.settings.check = OutputCheck(check);
        QVERIFY(h.convert(input));
        QVERIFY2(h.statuses == QStringList{status}, qPrintable(h.run.log().right(1500)));
    }

    // A disk that fills up: ffmpeg 5.1 reports the trailer it could not write
    // and still exits 0 for most containers. Every profile is "Error" and
    // nothing is left, neither the name nor the hidden file.
    void fullDisk_data()
    {
        QTest::addColumn<QString>("profile");
        for (const QString &profile : Profile::names())
            QTest::newRow(qPrintable(profile)) << profile;
    }
    void fullDisk()
    {
        QFETCH(QString, profile);
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        // Mounting the small tmpfs needs root.
        if (geteuid() != 0)
            QSKIP("mounting a small disk needs root");
        const QString input = clip10();
        QVERIFY(!input.isEmpty());
        QTemporaryDir work;
        // The whole output's size, first on a disk with room.
        const QString roomy = work.filePath(QStringLiteral("roomy"));
        {
            Harness h;
            h.settings.destination = roomy;
            h.settings.profile = Profile::parse(profile).value();
            QVERIFY(h.convert(input));
            QCOMPARE(h.statuses, QStringList{QStringLiteral("OK")});
        }
        // Sums every file, hidden and in subfolders, so profiles that write more than one file
        // count in full.
        qint64 size = 0;
        QDirIterator it(roomy, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            size += QFileInfo(it.next()).size();
        // Room for all but the last 2 KB, in whole pages: for MP4 and MOV the
        // data fit and the index at the end does not.
        const qint64 room = std::max<qint64>(4096, (size - 2048) / 4096 * 4096);
        const QString disk = work.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(disk));
        if (!runTool(QStringLiteral("mount"),
                     {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                      QStringLiteral("size=%1").arg(room), QStringLiteral("tmpfs"), disk}))
            QSKIP("a tmpfs cannot be mounted here");
        // The guard unmounts on every way out, including a failed QVERIFY, which returns from the
        // test.
        const auto unmount = qScopeGuard([&] { runTool(QStringLiteral("umount"), {disk}); });
        Harness h;
        h.settings.destination = disk;
        h.settings.profile = Profile::parse(profile).value();
        QVERIFY(h.convert(input));
        const QString log = h.run.log();
        QVERIFY2(h.statuses == QStringList{QStringLiteral("Error")}, qPrintable(log.right(600)));
        // The playlist is written last and left empty, and the encoder says
        // nothing; opening it for its streams is where the check stops.
        if (h.settings.profile == Profile::M3u8)
            QVERIFY2(log.contains(QStringLiteral("The output is empty.\n")) ||
                         log.contains(QStringLiteral("The output cannot be opened")),
                     qPrintable(log.right(600)));
        else
            QVERIFY2(log.contains(QStringLiteral("No space left on device")),
                     qPrintable(log.right(600)));
        // For MP4 and MOV the disk sentence must close the log.
        if (h.settings.profile == Profile::Mp4 || h.settings.profile == Profile::Mov) {
            QVERIFY2(log.endsWith(QStringLiteral("The disk is full: the encoder could not write "
                                                 "the whole output.\n")),
                     qPrintable(log.right(600)));
        }
        // Neither the output's name nor its hidden file may remain.
        QCOMPARE(everything(disk), QStringList());
    }

    // Full decodes the output whole; a broken middle that the container and
    // the encoder's clock do not show is caught there. The stand-in encoder
    // prints what ffmpeg would and leaves a prepared broken file.
    void fullCatchesABrokenMiddle_data()
    {
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("status");
        QTest::newRow("Quick misses it") << int(OutputCheck::Quick) << QStringLiteral("OK");
        QTest::newRow("Full catches it") << int(OutputCheck::Full) << QStringLiteral("Error");
    }
    void fullCatchesABrokenMiddle()
    {
        QFETCH(int, check);
        QFETCH(QString, status);
        if (Fixtures::ffmpeg().isEmpty() || Fixtures::ffprobe().isEmpty())
            QSKIP("ffmpeg or ffprobe is not installed");
        QTemporaryDir work;
        const QString good = work.filePath(QStringLiteral("good.mkv"));
        QVERIFY(Fixtures::makeClip(good, 4));
        QFile file(good);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray data = file.readAll();
        file.close();
        // 4000 bytes in the middle become 'Z'; the length is unchanged.
        data.replace(data.size() / 2, 4000, QByteArray(4000, 'Z'));
        const QString broken = work.filePath(QStringLiteral("broken.mkv"));
        QFile out(broken);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(data) == data.size());
        out.close();
        // The script prints an input header and a stats line claiming the full 4 s to stderr, then
        // copies the broken file to "$out". Quick therefore sees a whole clock and passes it.
        const QString encoder = Fixtures::writeScript(
            work.filePath(QStringLiteral("encoder.sh")),
            kLastArg +
                QStringLiteral("printf \"Input #0, matroska,webm, from 'x':\\n"
                               "  Duration: 00:00:04.00, start: 0.000000\\n"
                               "  Stream #0:0: Video: mpeg4\\n  Stream #0:1: Audio: aac\\n"
                               "frame=  100 time=00:00:04.00 speed=9x\\r\" >&2\n"
                               "cp '") +
                broken + QStringLiteral("' \"$out\"\n"));
        Harness h;
        h.run.setEncoderProgram(encoder);
        h.settings.destination = work.filePath(QStringLiteral("out"));
        h.settings.profile = Profile::Mkv;
        h.settings.openH264 = false;
        h.settings.check = OutputCheck(check);
        // entryChecking is counted to show that Full ran its decode exactly once.
        QSignalSpy checking(&h.run, &BatchRun::entryChecking);
        QVERIFY(h.convert(good));
        QCOMPARE(h.statuses, QStringList{status});
        if (status == QLatin1String("Error")) {
            QCOMPARE(checking.count(), 1);
            // The last non-empty line of the log carries the verdict.
            const QString last = h.run.log().trimmed().section(u'\n', -1);
            QVERIFY2(last.startsWith(QStringLiteral("The output does not decode cleanly: ")),
                     qPrintable(h.run.log()));
            QCOMPARE(everything(h.settings.destination), QStringList());
        }
    }

    // A good output passes Full; while it is checked its status says so.
    void fullPassesAGoodOutput()
    {
        if (Fixtures::ffmpeg().isEmpty() || Fixtures::ffprobe().isEmpty())
            QSKIP("ffmpeg or ffprobe is not installed");
        QTemporaryDir work;
        Harness h;
        h.settings.destination = work.path();
        h.settings.profile = Profile::Mp4;
        h.settings.check = OutputCheck::Full;
        QString statusWhileChecking;
        QObject::connect(&h.run, &BatchRun::entryChecking, &h.run,
                         [&](quint64 id) { statusWhileChecking = h.jobs.statuses.value(id); });
        QVERIFY(h.convert(Fixtures::sharedClip()));
        QVERIFY2(h.statuses == QStringList{QStringLiteral("OK")}, qPrintable(h.run.log()));
        QCOMPARE(statusWhileChecking, QStringLiteral("Checking"));
        // The full check decodes to framecrc on standard output and logs that command.
        QVERIFY(h.run.log().contains(QStringLiteral(" -f framecrc -\n")));
        // Only the output is left: no hidden file and no check files.
        QCOMPARE(everything(work.path()), QStringList{QStringLiteral("clip.mp4")});
    }

    // Stop reaches a check as it reaches an encoder.
    void stopEndsTheCheck()
    {
        if (Fixtures::ffmpeg().isEmpty() || Fixtures::ffprobe().isEmpty())
            QSKIP("ffmpeg or ffprobe is not installed");
        QTemporaryDir work;
        Harness h;
        h.settings.destination = work.path();
        h.settings.profile = Profile::Mkv;
        h.settings.check = OutputCheck::Full;
        QObject::connect(&h.run, &BatchRun::entryChecking, &h.run,
                         [&] { QTimer::singleShot(0, &h.run, [&] { h.run.stop(); }); });
        QSignalSpy done(&h.run, &BatchRun::runFinished);
        QVERIFY(h.convert(Fixtures::sharedClip()));
        QCOMPARE(h.statuses, QStringList{QStringLiteral("Stopped")});
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QCOMPARE(everything(work.path()), QStringList());
    }

private:
    // A 10 s clip, made once: long enough that an MP4's index at its end
    // outgrows the last 2 KB.
    QString clip10()
    {
        // Made once and then reused. A failure leaves the path empty, so the next call tries again
        // and the caller's QVERIFY fails.
        if (m_clip10.isEmpty()) {
            const QString path = m_folder.filePath(QStringLiteral("ten.mkv"));
            if (Fixtures::makeClip(path, 10))
                m_clip10 = path;
        }
        return m_clip10;
    }

    // Lives as long as the test object, so the clip lasts across data rows.
    QTemporaryDir m_folder;
    QString m_clip10;
};

QTEST_GUILESS_MAIN(TestOutputCheck)
#include "tst_outputcheck.moc"
