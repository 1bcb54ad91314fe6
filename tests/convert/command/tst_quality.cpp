/*
 * Tests the quality level setting from the word a user types to the finished encoder command. It
 * covers parsing and storing the level words, the exact switches each video and audio encoder gets
 * per level, and where those switches land in a whole command. It also checks when the input's
 * picture size must be probed and how the --quality command-line option is read. Two tests run
 * real programs: one encodes a tiny generated clip with ffmpeg at three levels per profile and is
 * skipped without ffmpeg; the other runs the command-line tool and reads the command it prints.
 */
#include "cli/cliarguments.h"
#include "convert/command/encodercommand.h"
#include "convert/command/qualityswitches.h"
#include "convert/filters/filterfields.h"
#include "convert/run/batchrun.h"
#include "convert/run/inputneeds.h"
#include "mediafixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Needed so InputFacts can be a test data column and be read back with QFETCH.
Q_DECLARE_METATYPE(InputFacts)

namespace {
// Empty parts are skipped, so an empty text gives an empty list and the trailing spaces in the
// expected strings below add nothing.
QStringList argumentsOf(const char *text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

// Facts for an input known to have a video stream of this size and rotation, as the libopenh264
// bit rate rows need.
InputFacts pictureFacts(int width, int height, int rotation = 0)
{
    InputFacts facts;
    facts.known = true;
    facts.hasVideo = true;
    facts.width = width;
    facts.height = height;
    facts.rotation = rotation;
    return facts;
}
} // namespace

class TestQuality : public QObject
{
    Q_OBJECT
    QString m_clip;

private slots:
    void initTestCase()
    {
        // Without ffmpeg no clip is made and m_clip stays empty, which realEncoderPerFamily checks
        // in order to skip.
        if (Fixtures::ffmpeg().isEmpty())
            return;
        m_clip = m_dir.filePath(QStringLiteral("tiny.mp4"));
        // A half-second 96x64 clip keeps the real encodes short.
        QVERIFY(Fixtures::makeClip(m_clip, 0.5, QStringLiteral("96x64")));
    }

    void words_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("quality"); // -1: not a level
        QTest::newRow("default") << "default" << int(Quality::ProfileDefault);
        QTest::newRow("high") << "high" << int(Quality::High);
        QTest::newRow("balanced in capitals") << "BALANCED" << int(Quality::Balanced);
        QTest::newRow("small") << "Small" << int(Quality::Small);
        // The window's label for a level is not a word the parser accepts.
        QTest::newRow("window's name") << "Small File" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void words()
    {
        QFETCH(QString, word);
        QFETCH(int, quality);
        const auto parsed = QualityWords::parse(word);
        QCOMPARE(parsed ? int(*parsed) : -1, quality);
        // stored gives back the lower-case word, so a parsed word round-trips: "BALANCED" is
        // stored as "balanced".
        if (parsed)
            QCOMPARE(QualityWords::stored(*parsed), word.toLower());
    }

    // Each encoder's own switches per level, exactly; the audio encoder adds
    // its bit rate after them.
    void switchesPerEncoder_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QStringList>("expected");
        const auto row = [](const char *name, const char *video, const char *audio, Quality q,
                            QSize picture, const char *expected) {
            QTest::newRow(name) << QString::fromLatin1(video) << QString::fromLatin1(audio)
                                << int(q) << picture << argumentsOf(expected);
        };
        // An invalid size stands for a picture whose size is not known.
        const QSize none;
        const QSize hd(1280, 720);
        // The profile's default level adds no switches, even when the size is known.
        row("x264 default", "libx264", "aac", Quality::ProfileDefault, hd, "");
        row("x264 high", "libx264", "aac", Quality::High, none, "-crf 18 -preset slow -b:a 192k");
        row("x264 balanced", "libx264", "libvorbis", Quality::Balanced, none,
            "-crf 23 -preset medium -b:a 128k");
        row("x264 small", "libx264", "mp2", Quality::Small, none,
            "-crf 28 -preset medium -b:a 128k");
        row("vp9 high", "libvpx-vp9", "libopus", Quality::High, none, "-crf 24 -b:v 0 -b:a 128k");
        row("vp9 balanced", "libvpx-vp9", "libopus", Quality::Balanced, none,
            "-crf 32 -b:v 0 -b:a 96k");
        row("vp9 small", "libvpx-vp9", "libopus", Quality::Small, none, "-crf 40 -b:v 0 -b:a 64k");
        row("mpeg4 high", "mpeg4", "libmp3lame", Quality::High, none, "-q:v 3 -b:a 192k");
        row("mpeg4 balanced", "mpeg4", "libmp3lame", Quality::Balanced, none, "-q:v 6 -b:a 128k");
        row("mpeg4 small", "mpeg4", "libmp3lame", Quality::Small, none, "-q:v 12 -b:a 96k");
        row("msmpeg4 small", "msmpeg4", "wmav2", Quality::Small, none, "-q:v 12 -b:a 96k");
        row("flv1 high", "flv", "libmp3lame", Quality::High, none, "-q:v 3 -b:a 192k");
        row("mpeg1 balanced", "mpeg1video", "mp2", Quality::Balanced, none, "-q:v 6 -b:a 192k");
        row("mpeg2 high", "mpeg2video", "mp2", Quality::High, none, "-q:v 3 -b:a 256k");
        // The libopenh264 rates in these rows follow the pixel count: 1280 × 720 = 921,600 pixels,
        // times 4, 2 and 1 at High, Balanced and Small, gives 3686k, 1843k and 922k; 1080 × 1920 =
        // 2,073,600 gives 2074k at Small.
        row("openh264 high 720p", "libopenh264", "aac", Quality::High, hd, "-b:v 3686k -b:a 192k");
        row("openh264 balanced 720p", "libopenh264", "aac", Quality::Balanced, hd,
            "-b:v 1843k -b:a 128k");
        row("openh264 small 720p", "libopenh264", "aac", Quality::Small, hd, "-b:v 922k -b:a 96k");
        row("openh264 small portrait 1080p", "libopenh264", "aac", Quality::Small,
            QSize(1080, 1920), "-b:v 2074k -b:a 96k");
        // With no size known the video rate is left out and only the audio rate remains.
        row("openh264 size unknown", "libopenh264", "aac", Quality::High, none, "-b:a 192k");
        // GIF has no audio encoder and gets no quality switches at all.
        row("gif", "gif", "", Quality::Small, hd, "");
    }
    void switchesPerEncoder()
    {
        QFETCH(QString, video);
        QFETCH(QString, audio);
        QFETCH(int, quality);
        QFETCH(QSize, picture);
        QFETCH(QStringList, expected);
        QCOMPARE(qualityArguments(Quality(quality), video, audio, picture), expected);
    }

    // The whole command: where the switches go, and which encoder each
    // profile and encoder item end up with.
    void commands_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("openH264");
        QTest::addColumn<bool>("haveLibopenh264");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QSize>("resized");
        QTest::addColumn<InputFacts>("input");
        QTest::addColumn<QString>("expected"); // between the input and "-f"
        const auto row = [](const char *name, Profile::Kind profile, bool openH264, bool lib,
                            Quality q, QSize resized, InputFacts input,
                            const QByteArray &expected) {
            QTest::newRow(name) << int(profile) << openH264 << lib << int(q) << resized << input
                                << QString::fromLatin1(expected);
        };
        // In these rows every video command except WebM VP9 and GIF starts with this crop to even
        // width and height.
        const char *even = "-vf crop=trunc(iw/2)*2:trunc(ih/2)*2:0:0 ";
        // When libopenh264 is not available, the openH264 item falls back to libx264 with its
        // yuv420p pixel format.
        const QByteArray x264 = QByteArray(even) + "-vcodec libx264 -pix_fmt yuv420p ";
        const InputFacts none;
        row("mp4 default", Profile::Mp4, true, false, Quality::ProfileDefault, {}, none, x264);
        row("mp4 high", Profile::Mp4, true, false, Quality::High, {}, none,
            x264 + "-crf 18 -preset slow -b:a 192k");
        // With the other item on MP4 the quality switches are x264's, yet no -vcodec is written.
        row("mp4 mpeg4 item small", Profile::Mp4, false, false, Quality::Small, {}, none,
            QByteArray(even) + "-crf 28 -preset medium -b:a 96k");
        row("mkv balanced", Profile::Mkv, true, false, Quality::Balanced, {}, none,
            x264 + "-crf 23 -preset medium -b:a 128k");
        row("webm high", Profile::Webm, true, false, Quality::High, {}, none,
            "-crf 24 -b:v 0 -b:a 128k");
        // AVI adds -avoid_negative_ts disabled after the quality switches.
        row("avi mpeg4 item balanced", Profile::Avi, false, false, Quality::Balanced, {}, none,
            QByteArray(even) + "-q:v 6 -b:a 128k -avoid_negative_ts disabled");
        row("wmv mpeg4 item small", Profile::Wmv, false, false, Quality::Small, {}, none,
            QByteArray(even) + "-q:v 12 -b:a 96k");
        row("flv mpeg4 item high", Profile::Flv, false, false, Quality::High, {}, none,
            QByteArray(even) + "-q:v 3 -b:a 192k");
        row("mpeg mpeg4 item small", Profile::Mpeg, false, false, Quality::Small, {}, none,
            QByteArray(even) + "-q:v 12 -b:a 128k");
        row("ts mpeg4 item high", Profile::Ts, false, false, Quality::High, {}, none,
            QByteArray(even) + "-q:v 3 -b:a 256k");
        row("ts x264 high", Profile::Ts, true, false, Quality::High, {}, none,
            x264 + "-crf 18 -preset slow -b:a 256k");
        // The resized size wins over the input's: 640 × 360 = 230,400 pixels, times 2 at Balanced,
        // gives 461k instead of the 1920 × 1080 input's rate.
        row("openh264 from resize", Profile::Mp4, true, true, Quality::Balanced, QSize(640, 360),
            pictureFacts(1920, 1080), QByteArray(even) + "-vcodec libopenh264 -b:v 461k -b:a 128k");
        // The rotation leaves the rate at the pixel count: 1920 × 1080 = 2,073,600, times 4 at
        // High, gives 8294k.
        row("openh264 from input", Profile::Mov, true, true, Quality::High, {},
            pictureFacts(1920, 1080, 90),
            QByteArray(even) + "-vcodec libopenh264 -b:v 8294k -b:a 192k");
        row("mpeg4 item keeps x264 beside openh264", Profile::Mkv, false, true, Quality::High, {},
            none, QByteArray(even) + "-crf 18 -preset slow -b:a 192k");
        // The pad joins the crop in one -vf chain, so the crop text loses its trailing space
        // before the comma; with max(iw,64) and max(ih,64) any side under 64 pixels is padded up
        // to 64.
        const QByteArray least64 =
            QByteArray(even).chopped(1) + ",pad=w='max(iw,64)':h='max(ih,64)' ";
        // HEVC also gets the hvc1 tag, and the row expects the same command with either item.
        row("mp4 h.265 balanced, any item", Profile::Mp4Hevc, false, false, Quality::Balanced, {},
            none,
            least64 +
                "-vcodec libx265 -pix_fmt yuv420p -tag:v hvc1 -crf 24 -preset fast -b:a 128k");
        const QByteArray av1 = least64 + "-vcodec libsvtav1 -pix_fmt yuv420p ";
        row("mkv av1 high", Profile::MkvAv1, true, true, Quality::High, {}, none,
            av1 + "-crf 28 -preset 4 -b:a 192k");
        row("webm av1 small", Profile::WebmAv1, true, false, Quality::Small, {}, none,
            av1 + "-crf 42 -preset 6 -b:a 64k");
        row("gif small", Profile::Gif, true, false, Quality::Small, {}, none, "");
        // Sound-only profiles drop video with -vn and get no quality switches.
        row("wav high", Profile::Wav, true, false, Quality::High, {}, none, "-vn");
        row("mp3 small", Profile::Mp3, false, false, Quality::Small, {}, none, "-vn");
    }
    void commands()
    {
        QFETCH(int, profile);
        QFETCH(bool, openH264);
        QFETCH(bool, haveLibopenh264);
        QFETCH(int, quality);
        QFETCH(QSize, resized);
        QFETCH(InputFacts, input);
        QFETCH(QString, expected);
        EncodeRequest r;
        r.inputPath = QStringLiteral("/v/in.mp4");
        r.outputPath = QStringLiteral("/d/out");
        r.profile = Profile::Kind(profile);
        r.openH264 = openH264;
        r.haveLibopenh264 = haveLibopenh264;
        r.quality = Quality(quality);
        r.resizedPicture = resized;
        r.input = input;
        const QStringList args = buildEncoderCommand(QStringLiteral("ffmpeg"), r).arguments;
        // Every command starts with the overwrite switch and the input as a file: URL, and ends
        // with the muxer and the output, so only the middle differs by row.
        const QStringList head = argumentsOf("-y -i file:/v/in.mp4");
        const QStringList tail = {QStringLiteral("-f"), r.profile.muxer(),
                                  QStringLiteral("file:/d/out")};
        QCOMPARE(args.mid(0, head.size()), head);
        QCOMPARE(args.mid(args.size() - tail.size()), tail);
        QCOMPARE(args.mid(head.size(), args.size() - head.size() - tail.size()),
                 argumentsOf(expected.toLatin1().constData()));
    }

    // Only a bit rate from the size asks for the input's facts, and only
    // when Resize does not give the size.
    void factsOnlyForTheSize_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("openH264");
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("resize");
        QTest::addColumn<bool>("needed");
        QTest::newRow("default") << int(Profile::Mp4) << true << int(Quality::ProfileDefault)
                                 << false << false;
        QTest::newRow("mp4 high") << int(Profile::Mp4) << true << int(Quality::High) << false
                                  << true;
        // Resize supplies the size, so even High needs no probe.
        QTest::newRow("mp4 high resized")
            << int(Profile::Mp4) << true << int(Quality::High) << true << false;
        QTest::newRow("mpeg4 item")
            << int(Profile::Mp4) << false << int(Quality::Small) << false << false;
        QTest::newRow("webm") << int(Profile::Webm) << true << int(Quality::Small) << false
                              << false;
        QTest::newRow("wav") << int(Profile::Wav) << true << int(Quality::High) << false << false;
    }
    void factsOnlyForTheSize()
    {
        QFETCH(int, profile);
        QFETCH(bool, openH264);
        QFETCH(int, quality);
        QFETCH(bool, resize);
        QFETCH(bool, needed);
        RunSettings settings;
        settings.profile = Profile::Kind(profile);
        settings.openH264 = openH264;
        settings.quality = Quality(quality);
        FilterOptions filters = defaultFilterOptions();
        filters.resizeEnabled = resize;
        QCOMPARE(needsInputFacts(settings, filters), needed);
        // Passing true gives the same answer as leaving the third argument off.
        QCOMPARE(needsInputFacts(settings, filters, true), needed);
        // Without libopenh264 nothing needs the size.
        QVERIFY(!needsInputFacts(settings, filters, false));
    }

    void cliOption_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("quality");
        QTest::newRow("left off") << QStringList{"a"} << "" << int(Quality::ProfileDefault);
        QTest::newRow("small") << QStringList{"--quality", "small", "a"} << ""
                               << int(Quality::Small);
        // The value is accepted after = and in capitals.
        QTest::newRow("high after =")
            << QStringList{"--quality=HIGH", "a"} << "" << int(Quality::High);
        // The quality column is checked only when options come back.
        QTest::newRow("unknown") << QStringList{"--quality", "best", "a"}
                                 << "bad value for --quality: best" << 0;
    }
    void cliOption()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        QFETCH(int, quality);
        QString got;
        const auto options = parseCliArguments(args, QStringLiteral("/desk"), got);
        // The accepted values that follow are the option table's own.
        QCOMPARE(error.contains(u'(') ? got : got.section(QStringLiteral(" ("), 0, 0), error);
        if (options)
            QCOMPARE(int(options->settings.quality), quality);
    }

    // On the real encoder each level's command parses and converts, and the
    // levels differ where it counts: High writes more than Small.
    void realEncoderPerFamily_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("openH264");
        QTest::newRow("MP4 libx264 aac") << int(Profile::Mp4) << true;
        QTest::newRow("MKV libx264 vorbis") << int(Profile::Mkv) << true;
        QTest::newRow("WEBM vp9 opus") << int(Profile::Webm) << true;
        QTest::newRow("AVI mpeg4 mp3") << int(Profile::Avi) << false;
        QTest::newRow("WMV msmpeg4 wmav2") << int(Profile::Wmv) << false;
        QTest::newRow("FLV flv1 mp3") << int(Profile::Flv) << false;
        QTest::newRow("MPEG mpeg1 mp2") << int(Profile::Mpeg) << false;
        QTest::newRow("TS mpeg2 mp2") << int(Profile::Ts) << false;
        QTest::newRow("MP4 x265 aac") << int(Profile::Mp4Hevc) << true;
        QTest::newRow("MKV svtav1 vorbis") << int(Profile::MkvAv1) << true;
        QTest::newRow("WEBM svtav1 opus") << int(Profile::WebmAv1) << false;
    }
    void realEncoderPerFamily()
    {
        if (m_clip.isEmpty())
            QSKIP("ffmpeg is not installed");
        QFETCH(int, profile);
        QFETCH(bool, openH264);
        QTemporaryDir out;
        // Sizes are stored at the level's int value, and the zeroed array gives 0 in any slot no
        // level writes.
        qint64 sizes[4] = {};
        for (const Quality quality : {Quality::High, Quality::Balanced, Quality::Small}) {
            EncodeRequest r;
            r.inputPath = m_clip;
            r.profile = Profile::Kind(profile);
            r.openH264 = openH264;
            r.quality = quality;
            // Each level writes its own file, named by its stored word and the profile's
            // extension, into one temporary directory.
            r.outputPath =
                out.filePath(QualityWords::stored(quality) + u'.' + r.profile.extension());
            const EncoderCommand command = buildEncoderCommand(Fixtures::ffmpeg(), r);
            QProcess p;
            p.setProcessChannelMode(QProcess::MergedChannels);
            // Warnings too: a switch no encoder took is only a warning.
            p.start(command.program, QStringList{QStringLiteral("-v"), QStringLiteral("warning")} +
                                         command.arguments);
            // Each encode gets at most 60 s.
            QVERIFY(p.waitForFinished(60000));
            QVERIFY2(p.exitCode() == 0,
                     qPrintable(command.text() + u'\n' + QString::fromUtf8(p.readAll())));
            // The encoder says nothing: every switch was taken. x265 and
            // SVT-AV1 print their own notes whatever ffmpeg's level.
            QStringList said = QString::fromUtf8(p.readAll()).split(u'\n', Qt::SkipEmptyParts);
            said.removeIf([](const QString &line) {
                return line.startsWith(QLatin1String("x265 [info]")) ||
                       line.startsWith(QLatin1String("Svt[info]"));
            });
            // Any line left after the notes are removed fails the row and is shown with the
            // command.
            QVERIFY2(said.isEmpty(), qPrintable(command.text() + u'\n' + said.join(u'\n')));
            // The output must also probe as valid media before its size is recorded.
            QVERIFY(Fixtures::probeOk(r.outputPath));
            sizes[int(quality)] = QFileInfo(r.outputPath).size();
        }
        const qint64 high = sizes[int(Quality::High)], small = sizes[int(Quality::Small)];
        // Only High and Small are compared; Balanced is encoded and checked, but its size is not
        // used.
        QVERIFY2(high > small, qPrintable(QStringLiteral("%1 <= %2").arg(high).arg(small)));
    }

    void cliTakesTheLevel()
    {
        // The input is created empty; the test only reads the command the tool prints on standard
        // output.
        QFile input(m_dir.filePath(QStringLiteral("clip.mp4")));
        QVERIFY(input.open(QIODevice::WriteOnly));
        input.close();
        QProcess p;
        p.start(QStringLiteral(AMBRELL_CLI),
                {QStringLiteral("--dry-run"), QStringLiteral("--quality"), QStringLiteral("small"),
                 QStringLiteral("--profile"), QStringLiteral("webm"), QStringLiteral("--dest"),
                 m_dir.path(), input.fileName()});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        // These are the VP9 Small and libopus 64k switches seen in switchesPerEncoder, followed
        // directly by the WebM muxer.
        QVERIFY2(text.contains(QLatin1String(" -crf 40 -b:v 0 -b:a 64k -f webm ")),
                 qPrintable(text));
    }

private:
    // The directory lives as long as the test object, so the clip made in initTestCase is still
    // there for later tests; it is removed along with the object.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestQuality)
#include "tst_quality.moc"
