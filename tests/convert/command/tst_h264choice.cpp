// The H.264 encoder of a command, chosen in one place: what the encoder
// command, the quality switches and the stream copy then make of it.
#include "convert/command/encodercommand.h"
#include "convert/command/h264choice.h"
#include "convert/command/qualityswitches.h"

#include <QTest>

// Each row fixes a profile, the encoder item and whether libopenh264 is known to be installed,
// then checks the chosen encoder, the video encoder name and the switches that follow from them.
class TestH264Choice : public QObject
{
    Q_OBJECT
private slots:
    void choice_data()
    {
        QTest::addColumn<Profile>("profile");
        QTest::addColumn<bool>("openH264");
        QTest::addColumn<std::optional<bool>>("installed");
        QTest::addColumn<H264Encoder>("chosen");
        QTest::addColumn<QString>("videoEncoder");
        QTest::addColumn<QStringList>("switches");
        // An empty optional stands for an installed state not yet known.
        const std::optional<bool> unknown;
        const QStringList openH264Switches{QStringLiteral("-vcodec"),
                                           QStringLiteral("libopenh264")};
        // The libx264 fallback also sets the yuv420p pixel format, while libopenh264 gets only its
        // name.
        const QStringList x264Switches{QStringLiteral("-vcodec"), QStringLiteral("libx264"),
                                       QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")};
        QTest::newRow("MP4, installed")
            << Profile(Profile::Mp4) << true << std::optional(true) << H264Encoder::LibOpenH264
            << QStringLiteral("libopenh264") << openH264Switches;
        QTest::newRow("MKV, not installed")
            << Profile(Profile::Mkv) << true << std::optional(false) << H264Encoder::LibX264
            << QStringLiteral("libx264") << x264Switches;
        QTest::newRow("M3U8, unknown counts as installed")
            << Profile(Profile::M3u8) << true << unknown << H264Encoder::LibOpenH264
            << QStringLiteral("libopenh264") << openH264Switches;
        // With the other item no H.264 choice is made; the name is still libx264, yet
        // videoEncoderArguments adds no switches.
        QTest::newRow("MP4, the other item")
            << Profile(Profile::Mp4) << false << std::optional(true) << H264Encoder::None
            << QStringLiteral("libx264") << QStringList();
        QTest::newRow("WebM takes no H.264")
            << Profile(Profile::Webm) << true << std::optional(true) << H264Encoder::None
            << QStringLiteral("libvpx-vp9") << QStringList();
        QTest::newRow("GIF takes no H.264")
            << Profile(Profile::Gif) << true << std::optional(false) << H264Encoder::None
            << QStringLiteral("gif") << QStringList();
        // A sound-only profile has no video encoder, so the expected name is an empty string.
        QTest::newRow("MP3, sound only") << Profile(Profile::Mp3) << true << unknown
                                         << H264Encoder::None << QString() << QStringList();
    }
    void choice()
    {
        QFETCH(Profile, profile);
        QFETCH(bool, openH264);
        QFETCH(std::optional<bool>, installed);
        QFETCH(H264Encoder, chosen);
        QFETCH(QString, videoEncoder);
        QFETCH(QStringList, switches);
        // chooseH264Encoder takes the optional itself, while the two functions below take a plain
        // bool.
        QCOMPARE(chooseH264Encoder(profile, openH264, installed), chosen);
        // value_or(true) matches the M3U8 row: an unknown answer counts as installed, so the name
        // and switches are those of libopenh264.
        const bool have = installed.value_or(true);
        QCOMPARE(videoEncoderFor(profile, openH264, have), videoEncoder);
        QCOMPARE(videoEncoderArguments(profile, openH264, have), switches);
        // The encoder's list is asked for only where the answer changes the choice.
        QCOMPARE(h264ChoiceNeedsEncoderList(profile, openH264), chosen != H264Encoder::None);
    }
};

QTEST_GUILESS_MAIN(TestH264Choice)
#include "tst_h264choice.moc"
