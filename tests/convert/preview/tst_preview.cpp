/*
 * Tests the one-frame preview path of the converter: how a preview request becomes an encoder
 * argument list, how preview times are parsed and printed, when a preview is refused, and how
 * PreviewRender runs the encoder and reports back. Helpers in the anonymous namespace drive the
 * real encoder through QProcess to make a moving clip and to score two pictures by SSIM, so the
 * pixel test can tell one frame from the next. Data-driven slots pair a _data method with a QFETCH
 * body. The shared clip set in initTestCase and the m_work temporary directory are read by several
 * slots. Command-line cases go through runCli and compare standard output after filling in path
 * placeholders.
 */
#include "clirun.h"
#include "convert/command/encodercommand.h"
#include "convert/filters/filterfields.h"
#include "convert/preview/previewrender.h"
#include "convert/preview/previewrequest.h"
#include "convert/run/batchrun.h"
#include "convert/run/inputneeds.h"
#include "listjobs.h"
#include "mediafixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// Lets Profile live in a QVariant, which QTest needs to use it as a data column and to QFETCH it.
Q_DECLARE_METATYPE(Profile)

namespace {

// Runs the fixture encoder without its banner and returns everything it printed, waiting up to two
// minutes; the exit code is ignored, so callers judge success by the output text or the files left
// behind.
QByteArray runEncoder(const QStringList &args)
{
    QProcess p;
    // Merging the channels makes the encoder's log, where the ssim summary appears, readable
    // through readAll.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(Fixtures::ffmpeg(), QStringList{QStringLiteral("-hide_banner")} + args);
    p.waitForFinished(120000);
    return p.readAll();
}

// A clip whose every frame differs from the next (moving shapes, a clock),
// so that a frame from the wrong time shows.
bool makeMovingClip(const QString &path)
{
    // 320x240 at 25 frames a second for 2 seconds gives 50 frames, 0.04 s apart; success is judged
    // by probing the written file, not by the process result.
    runEncoder({QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("testsrc2=size=320x240:rate=25:duration=2"), QStringLiteral("-c:v"),
                QStringLiteral("mpeg4"), QStringLiteral("-q:v"), QStringLiteral("2"),
                QStringLiteral("file:") + path});
    return Fixtures::probeOk(path);
}

// The structural similarity of two pictures of one size, 0 to 1, compared
// in YUV as the encoder stores them.
double ssim(const QString &a, const QString &b)
{
    // Both pictures are converted to yuv444p so neither side's chroma is subsampled before
    // comparison; the ssim filter prints its overall score after "All:".
    const QByteArray out =
        runEncoder({QStringLiteral("-i"), QStringLiteral("file:") + a, QStringLiteral("-i"),
                    QStringLiteral("file:") + b, QStringLiteral("-lavfi"),
                    QStringLiteral("[0]format=yuv444p[a];[1]format=yuv444p[b];[a][b]ssim"),
                    QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    const auto m =
        QRegularExpression(QStringLiteral("All:([0-9.]+)")).match(QString::fromUtf8(out));
    // -1 when no score was printed, e.g. if the encoder could not read a file; that lies below
    // every threshold used here, so such a run fails the checks.
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// Crop 201x151 at (40,30) plus yellow text at (10,10); after the even-size step the picture is
// expected to be 200x150.
FilterOptions textAndCrop()
{
    FilterOptions f = defaultFilterOptions();
    f.cropEnabled = true;
    f.cropWidth = 201; // odd: the even-size step must show in both
    f.cropHeight = 151;
    f.cropLeft = 40;
    f.cropTop = 30;
    f.textEnabled = true;
    f.textContent = QStringLiteral("Preview");
    f.textColor = QStringLiteral("yellow");
    f.textLeft = 10;
    f.textTop = 10;
    return f;
}

// What one render reported: the error text (empty on success) and the picture size.
struct Rendered
{
    QString error;
    QSize size;
};

Rendered renderNow(PreviewRender &render, const EncodeRequest &request,
                   const QString &encoder = Fixtures::ffmpeg())
{
    // The spy is attached before start, so a finished signal is caught whenever it is emitted.
    QSignalSpy done(&render, &PreviewRender::finished);
    render.start(buildEncoderCommand(encoder, request), request.outputPath);
    // "no answer" marks a render that did not finish within a minute.
    if (!done.wait(60000))
        return {QStringLiteral("no answer"), {}};
    // Signal arguments: 0 is the output path, 1 the picture size, 2 the error text.
    return {done.at(0).at(2).toString(), done.at(0).at(1).toSize()};
}

// 0 means not written yet: an unopenable file and unparsable text both yield 0.
qint64 readPid(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

bool alive(qint64 pid)
{
    // Signal 0 delivers nothing and only tests that the process exists; the pid > 0 guard matters
    // because kill with 0 or a negative pid addresses a process group.
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT
    QString m_clip;
    // Shared by every slot and removed with the test object, so slots reuse fixed names such as
    // error.png.
    QTemporaryDir m_work;

private slots:
    // m_clip is set here and read by later slots as the shared input clip.
    void initTestCase() { FIXTURES_NEED_SHARED_CLIP(m_clip); }

    // The one-frame form keeps the input, the filters and the even-size step
    // of the conversion, and leaves out its encoders, sound and segments.
    void previewArguments_data()
    {
        QTest::addColumn<Profile>("profile");
        QTest::addColumn<QString>("filterSwitch");
        QTest::addColumn<QString>("extraInput");
        QTest::addColumn<bool>("fromStart");
        QTest::addColumn<double>("at");
        QTest::addColumn<QString>("expected");
        // %1 takes the seek text; the output path holds a space so the last check can prove it
        // stays one argument.
        const QString even = evenSizeStep();
        const QString in = QStringLiteral("-y -ss %1 -i file:/v/a.avi ");
        const QString out =
            QStringLiteral("-an -frames:v 1 -update 1 -f image2 -vcodec png file:/t/p 1.png");
        QTest::newRow("MP4 seeks the input")
            << Profile(Profile::Mp4) << "-vf"
            << "" << false << 12.5 << in.arg("12.5") + "-vf scale=2:2," + even + ' ' + out;
        QTest::newRow("MP4 without filters keeps the even size")
            << Profile(Profile::Mp4) << ""
            << "" << false << 0.0 << in.arg("0") + "-vf " + even + ' ' + out;
        QTest::newRow("WEBM has no even-size step")
            << Profile(Profile::Webm) << "-vf"
            << "" << false << 1.0 / 3 << in.arg("0.333") + "-vf scale=2:2 " + out;
        QTest::newRow("overlay keeps its second input")
            << Profile(Profile::Ts) << "-filter_complex"
            << "/i/l.png" << false << 3600.0
            << in.arg("3600") + "-i file:/i/l.png -filter_complex scale=2:2," + even + ' ' + out;
        // Here -ss follows the input and filters, making it an output seek: frames are decoded and
        // filtered from time zero and dropped until 2 s.
        QTest::newRow("fades decode from the start")
            << Profile(Profile::Mkv) << "-vf"
            << "" << true << 2.0 << "-y -i file:/v/a.avi -vf scale=2:2," + even + " -ss 2 " + out;
        // GIF gets no -vf at all, unlike MP4, which still adds the even-size step alone.
        QTest::newRow("GIF without filters") << Profile(Profile::Gif) << ""
                                             << "" << false << 1.25 << in.arg("1.25") + out;
        // The segment pattern set on the request does not appear: the preview ends in one PNG.
        QTest::newRow("M3U8 writes no segments")
            << Profile(Profile::M3u8) << ""
            << "" << false << 7.0 << in.arg("7") + "-vf " + even + ' ' + out;
    }
    void previewArguments()
    {
        QFETCH(Profile, profile);
        QFETCH(QString, filterSwitch);
        QFETCH(QString, extraInput);
        QFETCH(bool, fromStart);
        QFETCH(double, at);
        QFETCH(QString, expected);
        EncodeRequest r;
        r.inputPath = QStringLiteral("/v/a.avi");
        r.outputPath = QStringLiteral("/t/p 1.png");
        // Segment and encoder fields are filled in so the expected strings prove the preview drops
        // them.
        r.segmentPattern = QStringLiteral("/d/a_%d.ts");
        r.profile = profile;
        r.haveLibopenh264 = true;
        r.filters.filterSwitch = filterSwitch;
        // A graph exists only with a switch; scale=2:2 is a marker showing where the graph lands
        // in the command.
        r.filters.filterGraph = filterSwitch.isEmpty() ? QString() : QStringLiteral("scale=2:2");
        r.filters.extraInput = extraInput;
        r.previewAt = at;
        r.previewFromStart = fromStart;
        const QStringList args = buildEncoderCommand(QStringLiteral("ffmpeg"), r).arguments;
        QCOMPARE(args.join(u' '), expected);
        // Joining with spaces would hide a split path, so the last element is checked on its own.
        QCOMPARE(args.constLast(), QStringLiteral("file:/t/p 1.png")); // one argument
    }

    // The request is made as the run makes an entry's: its chain from the
    // options, fades decoded from the start.
    void previewRequestFromOptions()
    {
        RunSettings settings;
        FilterOptions f = textAndCrop();
        EncodeRequest r = previewRequest(QStringLiteral("/v/a.avi"), QStringLiteral("/t/p.png"),
                                         settings, f, {}, 2);
        // The chain must match buildFilterChain's, built with a probe that answers yes to every
        // query.
        QCOMPARE(r.filters.filterGraph,
                 buildFilterChain(f, [](const QString &) { return true; }).filterGraph);
        // Without fades the input itself is seeked.
        QVERIFY(!r.previewFromStart);
        QCOMPARE(r.previewAt, std::optional<double>(2));
        // Turning on a fade out switches the request to decoding from the start.
        f.fadeOutEnabled = true;
        r = previewRequest(QStringLiteral("/v/a.avi"), QStringLiteral("/t/p.png"), settings, f, {},
                           2);
        QVERIFY(r.previewFromStart);
        // The run reads the facts for every entry: its streams are mapped from them.
        InputFacts facts;
        facts.known = true;
        facts.duration = 9;
        r = previewRequest(QStringLiteral("/v/a.avi"), QStringLiteral("/t/p.png"), settings, f,
                           facts, 2);
        // Input facts passed in are carried into the request.
        QVERIFY(r.input.known);
        // Stream copying does not drop the facts or change the duration.
        settings.copyStreams = true;
        r = previewRequest(QStringLiteral("/v/a.avi"), QStringLiteral("/t/p.png"), settings, f,
                           facts, 2);
        QVERIFY(r.input.known);
        QCOMPARE(r.input.duration, 9.0);
    }

    void seekArguments_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("tenths") << 12.5 << "12.5";
        QTest::newRow("thirds") << 1.0 / 3 << "0.333";
        // Three decimals turn 3599.9999 into 3600.000, printed without the trailing zeros or
        // point.
        QTest::newRow("rounded away") << 3599.9999 << "3600";
        // Negative times are clamped to 0.
        QTest::newRow("negative") << -2.0 << "0";
    }
    void seekArguments()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(seekArgument(seconds), text);
    }

    void previewTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("seconds"); // negative: refused
        QTest::newRow("seconds") << "90" << 90.0;
        QTest::newRow("fraction") << "12.5" << 12.5;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("minutes") << "1:30" << 90.0;
        QTest::newRow("hours") << "01:02:03.25" << 3723.25;
        // The hours field has no upper bound.
        QTest::newRow("long hours") << "100:00:00" << 360000.0;
        QTest::newRow("empty") << "" << -1.0;
        QTest::newRow("negative") << "-1" << -1.0;
        QTest::newRow("exponent") << "1e3" << -1.0;
        // A 60 in the seconds or minutes field of a clock form is refused, though plain "90"
        // seconds is accepted.
        QTest::newRow("sixty seconds") << "1:60" << -1.0;
        QTest::newRow("sixty minutes") << "1:60:00" << -1.0;
        QTest::newRow("four parts") << "1:2:3:4" << -1.0;
        // Leading blanks are not trimmed away.
        QTest::newRow("blank") << " 5" << -1.0;
        QTest::newRow("unit") << "5s" << -1.0;
        QTest::newRow("infinity") << "inf" << -1.0;
    }
    void previewTimes()
    {
        QFETCH(QString, text);
        QFETCH(double, seconds);
        const std::optional<double> parsed = parsePreviewTime(text);
        QCOMPARE(parsed.has_value(), seconds >= 0);
        if (parsed)
            QCOMPARE(*parsed, seconds);
    }

    void previewTimeTexts_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0.0 << "0:00.0";
        // 75.25 s is 1 minute and 15.25 s, shown to tenths.
        QTest::newRow("minute") << 75.25 << "1:15.3";
        QTest::newRow("hour") << 3723.0 << "1:02:03.0";
    }
    void previewTimeTexts()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(previewTimeText(seconds), text);
        // Every printed time must parse back.
        QCOMPARE(parsePreviewTime(text).has_value(), true);
    }

    void refusals_data()
    {
        QTest::addColumn<Profile>("profile");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("hasVideo");
        QTest::addColumn<double>("at");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("fine") << Profile(Profile::Mp4) << true << true << 1.0 << "";
        // With unknown facts the duration and picture checks are skipped, even at 9 s.
        QTest::newRow("facts unknown") << Profile(Profile::Mp4) << false << false << 9.0 << "";
        QTest::newRow("sound-only profile") << Profile(Profile::Mp3) << true << true << 1.0
                                            << "MP3 holds sound only: there is no picture.";
        QTest::newRow("sound-only input")
            << Profile(Profile::Mp4) << true << false << 1.0 << "The file holds no picture.";
        // A time equal to the 2 s duration is refused: the frame must lie before the end.
        QTest::newRow("past the end")
            << Profile(Profile::Mp4) << true << true << 2.0 << "The file lasts only 0:02.0.";
    }
    void refusals()
    {
        QFETCH(Profile, profile);
        QFETCH(bool, known);
        QFETCH(bool, hasVideo);
        QFETCH(double, at);
        QFETCH(QString, refusal);
        RunSettings settings;
        settings.profile = profile;
        InputFacts facts;
        facts.known = known;
        facts.hasVideo = hasVideo;
        facts.duration = known ? 2 : -1;
        QCOMPARE(previewRefusal(settings, facts, at), refusal);
    }

    void pngSizes()
    {
        const QString png = m_work.filePath(QStringLiteral("red.png"));
        QVERIFY(Fixtures::makeImage(png));
        QFile file(png);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The first 24 PNG bytes: 8 of signature, the IHDR chunk's 4-byte length and 4-byte type,
        // then width and height.
        const QByteArray head = file.read(24);
        QCOMPARE(pngSize(head), std::optional<QSize>(QSize(32, 24)));
        // One byte short of the height: no size.
        QCOMPARE(pngSize(head.left(23)), std::nullopt);
        // Bytes 12 to 15 are the chunk type; any type other than IHDR gives no size.
        QCOMPARE(pngSize(QByteArray(head).replace(12, 4, "IEND")), std::nullopt);
        // Zero bytes fail the signature.
        QCOMPARE(pngSize(QByteArray(24, '\0')), std::nullopt);
    }

    // What you see is what you get: the preview of a text and crop chain is
    // the frame the conversion makes at that time, and a frame of another
    // time is told apart.
    void previewMatchesConvertedFrame()
    {
        const QString clip = m_work.filePath(QStringLiteral("moving.mp4"));
        QVERIFY(makeMovingClip(clip));
        const FilterOptions filters = textAndCrop();
        RunSettings settings;
        settings.destination = m_work.filePath(QStringLiteral("out"));
        settings.check = OutputCheck::Off;

        // The file is first converted through a full BatchRun, whose hooks hand over the settings
        // and filters; entryFinished supplies the output path.
        PlainJobList jobs;
        jobs.index.add(clip);
        BatchRun::Hooks hooks;
        hooks.settings = [settings] { return settings; };
        hooks.filterOptions = [filters] { return filters; };
        BatchRun run(jobs, hooks);
        QString output;
        connect(
            &run, &BatchRun::entryFinished, this,
            [&output](quint64, JobState, const QString &, const QString &path) { output = path; });
        QVERIFY(runBatchToEnd(run));
        QVERIFY(QFile::exists(output));

        // At 25 frames a second, 1.2 s is frame 30.
        const double at = 1.2;
        const QString converted = m_work.filePath(QStringLiteral("converted.png"));
        // A frame is taken from the converted output at the same seek text the preview uses.
        runEncoder({QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                    QStringLiteral("-ss"), seekArgument(at), QStringLiteral("-i"),
                    QStringLiteral("file:") + output, QStringLiteral("-frames:v"),
                    QStringLiteral("1"), QStringLiteral("-update"), QStringLiteral("1"),
                    QStringLiteral("file:") + converted});
        // The even-size step turns the 201x151 crop into 200x150.
        QCOMPARE(Fixtures::videoSize(converted), QStringLiteral("200x150"));

        PreviewRender render;
        const QString preview = m_work.filePath(QStringLiteral("preview.png"));
        Rendered r = renderNow(render, previewRequest(clip, preview, settings, filters, {}, at));
        QCOMPARE(r.error, QString());
        QCOMPARE(r.size, QSize(200, 150));
        const double same = ssim(preview, converted);
        // 0.97 leaves room for the lossy encodings on the two paths.
        QVERIFY2(same >= 0.97, qPrintable(QString::number(same)));

        // Three frames early: no longer the same picture.
        const QString early = m_work.filePath(QStringLiteral("early.png"));
        // 1.08 s is three frames of 0.04 s earlier, so the clock and shapes have moved.
        r = renderNow(render, previewRequest(clip, early, settings, filters, {}, at - 0.12));
        QCOMPARE(r.error, QString());
        const double other = ssim(early, converted);
        QVERIFY2(other < 0.97, qPrintable(QString::number(other)));
    }

    // Failures come back as one message and leave no file.
    void renderErrors_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("at");
        QTest::addColumn<QString>("encoder"); // empty: the real one
        QTest::addColumn<QString>("message");
        QTest::newRow("missing input") << "/nonexistent/clip.mp4" << 0.0 << ""
                                       << "The encoder failed.\nfile:/nonexistent/clip.mp4: No "
                                          "such file or directory";
        // 30 s lies past the shared clip's end: the encoder produces no frame, reported apart from
        // a failure.
        QTest::newRow("past the end") << "shared" << 30.0 << ""
                                      << "The encoder made no picture.";
        // Only a prefix is fixed; the system's reason for the failed start follows it.
        QTest::newRow("no encoder") << "shared" << 0.0 << "/nonexistent/ffmpeg"
                                    << "The encoder could not be started: ";
    }
    void renderErrors()
    {
        QFETCH(QString, input);
        QFETCH(double, at);
        QFETCH(QString, encoder);
        QFETCH(QString, message);
        PreviewRender render;
        const QString png = m_work.filePath(QStringLiteral("error.png"));
        const Rendered r =
            renderNow(render,
                      previewRequest(input == QLatin1String("shared") ? m_clip : input, png,
                                     RunSettings(), defaultFilterOptions(), {}, at),
                      encoder.isEmpty() ? Fixtures::ffmpeg() : encoder);
        QVERIFY2(r.error.startsWith(message), qPrintable(r.error));
        // A failed render leaves no file behind.
        QVERIFY(!QFile::exists(png));
    }

    // The command line's --preview: a PNG per file into the destination,
    // reported as conversions are.
    void cliPreview_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("nameTaken");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");  // %1 the clip, %2 the destination
        QTest::addColumn<QString>("err");  // contained in standard error
        QTest::addColumn<QString>("size"); // of the picture written, or empty
        // The 81x61 crop becomes 80x60 through the even-size step.
        QTest::newRow("seconds, through the filters")
            << QStringList{"--preview", "0.5", "--text", "Hi", "--crop", "81:61:0:0"} << false << 0
            << "OK\t%1\t%2/clip.png\n"
            << ""
            << "80x60";
        // With clip.png already there, the picture takes the next free name.
        QTest::newRow("clock form, name taken")
            << QStringList{"--preview=0:00.5"} << true << 0 << "OK\t%1\t%2/clip (2).png\n"
            << ""
            << "160x120";
        // Exit code 1 and an Error line with an empty output column; the standard error check
        // matches only the start of the clip's length.
        QTest::newRow("past the end")
            << QStringList{"--preview", "30"} << false << 1 << "Error\t%1\t\n"
            << ": The file lasts only 0:01."
            << "";
        QTest::newRow("sound-only profile")
            << QStringList{"--preview", "0", "--profile", "mp3"} << false << 1 << "Error\t%1\t\n"
            << ": MP3 holds sound only: there is no picture.\n"
            << "";
        // A bad time is rejected while reading the options: code 2 and nothing on standard output.
        QTest::newRow("not a time") << QStringList{"--preview", "1e3"} << false << 2 << ""
                                    << "bad value for --preview: 1e3"
                                    << "";
        // A dry run prints the command, %3 being the encoder, and writes no picture.
        QTest::newRow("dry run") << QStringList{"--dry-run", "--preview", "2"} << false << 0
                                 << "%3 -y -ss 2 -i file:%1 -vf "
                                    "'crop=trunc(iw/2)*2:trunc(ih/2)*2:0:0' -an -frames:v 1 "
                                    "-update 1 -f image2 -vcodec png file:%2/clip.png\n"
                                 << ""
                                 << "";
        // The time counts from the range's start, as in the ranged output.
        QTest::newRow("dry run, from the range's start")
            << QStringList{"--dry-run", "--start", "0.5", "--preview", "0.25"} << false << 0
            << "%3 -y -ss 0.75 -i file:%1 -vf "
               "'crop=trunc(iw/2)*2:trunc(ih/2)*2:0:0' -an -frames:v 1 "
               "-update 1 -f image2 -vcodec png file:%2/clip.png\n"
            << ""
            << "";
        // A closed range's length is known from the options, so 0.5 past a 0.4 range is refused up
        // front with code 2.
        QTest::newRow("past the range's length")
            << QStringList{"--start", "0.2", "--duration", "0.4", "--preview", "0.5"} << false << 2
            << ""
            << "--preview 0:00.5 lies past the range, which lasts 0:00.4"
            << "";
        // An open range's length depends on the file, so it is refused per file: 1.0-ish clip
        // minus 0.8 leaves 0.2.
        QTest::newRow("past an open range's end")
            << QStringList{"--start", "0.8", "--preview", "0.5"} << false << 1 << "Error\t%1\t\n"
            << ": The range lasts only 0:00.2."
            << "";
    }
    void cliPreview()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, nameTaken);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QString, size);
        QTemporaryDir dest;
        // The clip is copied into a fresh directory so each row sees the same name, clip, and its
        // own destination.
        const QString clip = dest.filePath(QStringLiteral("in/clip.mp4"));
        QVERIFY(QDir().mkpath(dest.filePath(QStringLiteral("in"))));
        QVERIFY(QFile::copy(m_clip, clip));
        const QString pictures = dest.filePath(QStringLiteral("out"));
        // An empty clip.png forces the preview to pick another name.
        if (nameTaken) {
            QVERIFY(QDir().mkpath(pictures));
            QFile taken(pictures + QStringLiteral("/clip.png"));
            QVERIFY(taken.open(QIODevice::WriteOnly));
        }
        // The destination and the clip follow the row's arguments.
        const CliResult r = runCli(args + QStringList{QStringLiteral("--dest"), pictures, clip});
        QCOMPARE(r.code, code);
        out.replace(QStringLiteral("%1"), clip)
            .replace(QStringLiteral("%2"), pictures)
            .replace(QStringLiteral("%3"), Fixtures::ffmpeg());
        QCOMPARE(r.out, out);
        QVERIFY2(r.err.contains(err), qPrintable(r.err));
        const QStringList written =
            QDir(pictures).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        // The expected count is the pre-made file, if any, plus one picture when a size is
        // expected.
        QCOMPARE(written.size(), int(nameTaken) + int(!size.isEmpty()));
        if (!size.isEmpty())
            QCOMPARE(Fixtures::videoSize(r.out.section(u'\t', 2).trimmed()), size);
    }

    // A new render ends the one still running: it reports nothing, and its
    // encoder and file are gone.
    void newRenderCancelsRunning()
    {
        const QString pidFile = m_work.filePath(QStringLiteral("pid"));
        // The fake encoder writes its pid, finds its last argument, strips file: and creates an
        // empty output there, then execs sleep so that pid belongs to the sleeping process.
        const QString slow = Fixtures::writeScript(
            m_work.filePath(QStringLiteral("slow")),
            QStringLiteral("echo $$ > '%1'\nfor a; do last=$a; done\n: > \"${last#file:}\"\n"
                           "exec sleep 30")
                .arg(pidFile));
        PreviewRender render;
        QSignalSpy done(&render, &PreviewRender::finished);
        const QString first = m_work.filePath(QStringLiteral("first.png"));
        render.start(buildEncoderCommand(slow, previewRequest(m_clip, first, RunSettings(),
                                                              defaultFilterOptions(), {}, 0)),
                     first);
        // Waits until the script has written its pid.
        QTRY_VERIFY(readPid(pidFile) > 0);
        const qint64 pid = readPid(pidFile);
        QVERIFY(alive(pid));
        QVERIFY(render.isRunning());

        const QString second = m_work.filePath(QStringLiteral("second.png"));
        // Starting again while the first render runs must replace it.
        render.start(buildEncoderCommand(Fixtures::ffmpeg(),
                                         previewRequest(m_clip, second, RunSettings(),
                                                        defaultFilterOptions(), {}, 0.5)),
                     second);
        QVERIFY(done.wait(60000));
        // Only the second render reports; the replaced one emits nothing.
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toString(), second);
        QCOMPARE(done.at(0).at(2).toString(), QString());
        // The replaced encoder is killed and its partial file removed.
        QTRY_VERIFY(!alive(pid));
        QTRY_VERIFY(!QFile::exists(first));
        QVERIFY(QFile::exists(second));

        // stop() ends it the same way.
        render.start(buildEncoderCommand(slow, previewRequest(m_clip, first, RunSettings(),
                                                              defaultFilterOptions(), {}, 0)),
                     first);
        render.stop();
        QVERIFY(!render.isRunning());
        // Gives any queued finished signal time to arrive before checking none came.
        QTest::qWait(100);
        QCOMPARE(done.count(), 1);
    }
};

// Runs with a QCoreApplication; the moc include is needed because the Q_OBJECT class sits in this
// file.
QTEST_GUILESS_MAIN(TestPreview)
#include "tst_preview.moc"
