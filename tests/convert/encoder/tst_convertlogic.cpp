/*
 * Checks the conversion logic around the stream plan: reading and listing the profiles, quoting
 * arguments for a shell, assembling the encoder command with its filters, video encoder and muxer,
 * and naming and reserving output files in a temporary folder. It also covers reading progress
 * from the encoder's log text, accepting dropped files by extension, and turning command-line
 * options into a filter graph. Most slots are table-driven, with a _data slot feeding rows to its
 * twin. shellQuoteReadsBackUnchanged runs /bin/sh, and muxers asks an ffmpeg found on the path, so
 * both need those programs installed.
 */
#include "cli/cliarguments.h"
#include "convert/command/encodercommand.h"
#include "convert/encoder/encoderprobe.h"
#include "convert/encoder/progress.h"
#include "convert/intake/droppedfiles.h"
#include "convert/output/outputnaming.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestConvertLogic : public QObject
{
    Q_OBJECT
private slots:
    // Every name the profile list shows, and how the profile reads in any case.
    void profiles_data()
    {
        // Text is what a user types; an empty expected name means parse must refuse it. The rows
        // show case is ignored and the H.265 and AV1 profiles are read by their word or their
        // display name, but a leading blank is refused.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("h264");
        QTest::addColumn<bool>("audioOnly");
        QTest::addColumn<bool>("playlist");
        QTest::newRow("MP4") << "MP4"
                             << "MP4"
                             << "mp4" << true << false << false;
        QTest::newRow("mixed case") << "mKv"
                                    << "MKV"
                                    << "mkv" << true << false << false;
        QTest::newRow("WEBM") << "webm"
                              << "WEBM"
                              << "webm" << false << false << false;
        QTest::newRow("GIF") << "GIF"
                             << "GIF"
                             << "gif" << false << false << false;
        QTest::newRow("M3U8") << "m3u8"
                              << "M3U8"
                              << "m3u8" << true << false << true;
        QTest::newRow("WAV") << "Wav"
                             << "WAV"
                             << "wav" << false << true << false;
        QTest::newRow("MP3") << "MP3"
                             << "MP3"
                             << "mp3" << false << true << false;
        // H.265 and AV1 profiles report takesH264 false even when their container is MP4 or MKV.
        QTest::newRow("H.265 by its word") << "mp4-HEVC"
                                           << "MP4 (H.265)"
                                           << "mp4" << false << false << false;
        QTest::newRow("AV1 by its name") << "mkv (av1)"
                                         << "MKV (AV1)"
                                         << "mkv" << false << false << false;
        QTest::newRow("WEBM AV1") << "webm-av1"
                                  << "WEBM (AV1)"
                                  << "webm" << false << false << false;
        QTest::newRow("unknown") << "OGG"
                                 << ""
                                 << "" << false << false << false;
        QTest::newRow("empty") << ""
                               << ""
                               << "" << false << false << false;
        QTest::newRow("blank around") << " MP4"
                                      << ""
                                      << "" << false << false << false;
    }
    void profiles()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(bool, h264);
        QFETCH(bool, audioOnly);
        QFETCH(bool, playlist);
        const std::optional<Profile> profile = Profile::parse(text);
        // Refusal and an empty expected name must agree; every accepted profile must also appear
        // in Profile::all().
        QCOMPARE(profile.has_value(), !name.isEmpty());
        if (!profile)
            return;
        QCOMPARE(profile->name(), name);
        QCOMPARE(profile->extension(), extension);
        QCOMPARE(profile->takesH264(), h264);
        QCOMPARE(profile->isAudioOnly(), audioOnly);
        QCOMPARE(profile->isPlaylist(), playlist);
        QVERIFY(Profile::all().contains(*profile));
    }

    void profileListInOrder()
    {
        // The new ones last, so that a choice kept by its place keeps its meaning.
        QCOMPARE(Profile::names().join(u','),
                 QStringLiteral("MP4,WEBM,MKV,FLV,MOV,AVI,MPEG,WMV,GIF,TS,M3U8,WAV,MP3,"
                                "MP4 (H.265),MKV (AV1),WEBM (AV1)"));
        // The first thirteen words equal the display names; only the last three differ, as
        // lower-case dashed words.
        QCOMPARE(Profile::words().join(u' '),
                 QStringLiteral("MP4 WEBM MKV FLV MOV AVI MPEG WMV GIF TS M3U8 WAV MP3 mp4-hevc "
                                "mkv-av1 webm-av1"));
        // A default-built Profile equals the first in the list, MP4.
        QCOMPARE(Profile(), Profile::all().constFirst());
    }

    // Each argument is quoted and appended to a printf line that prints every word followed by a
    // NUL byte; reading the output back proves that the empty string, blanks, quotes, $( ),
    // backticks, ; | &, a newline, non-ASCII text and glob characters each arrive as exactly one
    // unchanged word.
    void shellQuoteReadsBackUnchanged()
    {
        const QStringList args = {
            QStringLiteral("plain"),       QString(),
            QStringLiteral("two words"),   QStringLiteral("it's"),
            QStringLiteral("say \"hi\""),  QStringLiteral("$(touch x)"),
            QStringLiteral("`id`"),        QStringLiteral("a;b|c&d"),
            QStringLiteral("new\nline"),   QStringLiteral("-dash"),
            QStringLiteral("back\\slash"), QStringLiteral("Ünï 日本"),
            QStringLiteral("*?[x]~"),      QStringLiteral("scale=1280:720,transpose=1")};
        QString line = QStringLiteral("printf '%s\\0'");
        for (const QString &a : args)
            line += u' ' + shellQuote(a);
        QProcess sh;
        sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line});
        QVERIFY(sh.waitForFinished());
        QList<QByteArray> back = sh.readAllStandardOutput().split('\0');
        // The last NUL leaves an empty piece after the split, which is dropped before counting.
        back.removeLast();
        QCOMPARE(back.size(), args.size());
        for (int i = 0; i < args.size(); ++i)
            QCOMPARE(QString::fromUtf8(back[i]), args[i]);
        // A path made only of plain characters is returned without quotes.
        QCOMPARE(shellQuote(QStringLiteral("/usr/bin/ffmpeg")), QStringLiteral("/usr/bin/ffmpeg"));
    }

    void commandArguments()
    {
        EncodeRequest r;
        r.inputPath = QStringLiteral("/v/clip.avi");
        r.outputPath = QStringLiteral("/d/clip.mp4");
        r.profile = Profile::Mp4;
        r.filters.filterSwitch = QStringLiteral("-filter_complex");
        r.filters.filterGraph = QStringLiteral("overlay=0:0");
        r.filters.extraInput = QStringLiteral("/i/logo.png");
        // The expected order is -y, the input, the extra input as a second -i, the graph with the
        // even-size step appended after a comma, the H.264 encoder with yuv420p, -f with the
        // muxer, then the output; each path carries a file: prefix.
        const EncoderCommand c = buildEncoderCommand(QStringLiteral("ffmpeg"), r);
        QCOMPARE(
            c.arguments,
            (QStringList{QStringLiteral("-y"), QStringLiteral("-i"),
                         QStringLiteral("file:/v/clip.avi"), QStringLiteral("-i"),
                         QStringLiteral("file:/i/logo.png"), QStringLiteral("-filter_complex"),
                         QStringLiteral("overlay=0:0,") + evenSizeStep(), QStringLiteral("-vcodec"),
                         QStringLiteral("libx264"), QStringLiteral("-pix_fmt"),
                         QStringLiteral("yuv420p"), QStringLiteral("-f"), QStringLiteral("mp4"),
                         QStringLiteral("file:/d/clip.mp4")}));
        // Only the graph gets quotes in the text form, since its parentheses would mean something
        // to a shell. The crop rounds each side down to even: a 641x481 picture gives
        // trunc(641/2)*2 = 640 by 480.
        QCOMPARE(c.text(), QStringLiteral("ffmpeg -y -i file:/v/clip.avi -i file:/i/logo.png "
                                          "-filter_complex 'overlay=0:0,crop=trunc(iw/2)*2:"
                                          "trunc(ih/2)*2:0:0' -vcodec libx264 -pix_fmt yuv420p "
                                          "-f mp4 file:/d/clip.mp4"));
    }

    // The H.264 route ends every graph with the even-size step; sound-only
    // profiles get no picture at all.
    void filtersByProfile_data()
    {
        // An empty filter switch means no chain; the expected text is what remains between the
        // input and the muxer once the encoder-choice switches are removed. WEBM and GIF get no
        // even-size step, WAV and MP3 get -vn in place of any chain or overlay input, and H.265
        // and AV1 add a pad to at least 64 pixels a side.
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("openH264");
        QTest::addColumn<QString>("filterSwitch");
        QTest::addColumn<QString>("extraInput");
        QTest::addColumn<QString>("expected");
        const QString even = evenSizeStep();
        QTest::newRow("MP4, no chain") << "MP4" << true << ""
                                       << ""
                                       << "-vf " + even;
        QTest::newRow("MKV, -vf") << "MKV" << true << "-vf"
                                  << ""
                                  << "-vf scale=2:2," + even;
        // With an overlay the extra input's -i comes before -filter_complex, inside the trimmed
        // span.
        QTest::newRow("TS, overlay") << "TS" << true << "-filter_complex"
                                     << "/i/l.png"
                                     << "-i file:/i/l.png -filter_complex scale=2:2," + even;
        QTest::newRow("MP4 with the Mpeg4 item") << "MP4" << false << "-vf"
                                                 << ""
                                                 << "-vf scale=2:2," + even;
        QTest::newRow("WEBM keeps the chain") << "WEBM" << true << "-vf"
                                              << ""
                                              << "-vf scale=2:2";
        QTest::newRow("GIF, no chain") << "GIF" << true << ""
                                       << ""
                                       << "";
        QTest::newRow("WAV drops the chain") << "WAV" << true << "-vf"
                                             << ""
                                             << "-vn";
        QTest::newRow("MP3 drops the overlay") << "MP3" << true << "-filter_complex"
                                               << "/i/l.png"
                                               << "-vn";
        QTest::newRow("H.265, even sizes")
            << "mp4-hevc" << true << ""
            << ""
            << "-vf " + even + ",pad=w='max(iw,64)':h='max(ih,64)' -tag:v hvc1";
        // SVT-AV1 refuses a side under 64 pixels, libx265 crashes on one.
        QTest::newRow("AV1, even and at least 64")
            << "webm-av1" << false << "-vf"
            << ""
            << "-vf scale=2:2," + even + ",pad=w='max(iw,64)':h='max(ih,64)'";
    }
    void filtersByProfile()
    {
        QFETCH(QString, profile);
        QFETCH(bool, openH264);
        QFETCH(QString, filterSwitch);
        QFETCH(QString, extraInput);
        QFETCH(QString, expected);
        EncodeRequest r;
        r.inputPath = QStringLiteral("/v/a.avi");
        r.outputPath = QStringLiteral("/d/a.x");
        r.profile = Profile::parse(profile).value();
        r.openH264 = openH264;
        r.filters.filterSwitch = filterSwitch;
        // A graph is set only when the row names a switch, so "no chain" rows test the profile's
        // own steps alone.
        r.filters.filterGraph = filterSwitch.isEmpty() ? QString() : QStringLiteral("scale=2:2");
        r.filters.extraInput = extraInput;
        QStringList args = buildEncoderCommand(QStringLiteral("ffmpeg"), r).arguments;
        // Three arguments are cut from the front (-y, -i and the input) and three from the back
        // (-f, the muxer and the output), six in all.
        args = args.mid(3, args.size() - 6); // between the input and the muxer
        // The encoder and pixel-format switches are stripped here because videoEncoderChoice
        // checks them separately.
        args.removeAll(QStringLiteral("-vcodec"));
        args.removeAll(QStringLiteral("libx264"));
        args.removeAll(QStringLiteral("libx265"));
        args.removeAll(QStringLiteral("libsvtav1"));
        args.removeAll(QStringLiteral("-pix_fmt"));
        args.removeAll(QStringLiteral("yuv420p"));
        QCOMPARE(args.join(u' '), expected);
    }

    // The output goes to a hidden name without its extension, so each
    // profile names its muxer; the encoder must know every one of them.
    void muxers_data()
    {
        // One row for each of the first thirteen profiles; several muxer names differ from the
        // profile's, for example WMV uses asf, MKV matroska, TS mpegts and M3U8 hls.
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("muxer");
        const char *const rows[][2] = {{"MP4", "mp4"},   {"WEBM", "webm"}, {"MKV", "matroska"},
                                       {"FLV", "flv"},   {"MOV", "mov"},   {"AVI", "avi"},
                                       {"MPEG", "mpeg"}, {"WMV", "asf"},   {"GIF", "gif"},
                                       {"TS", "mpegts"}, {"M3U8", "hls"},  {"WAV", "wav"},
                                       {"MP3", "mp3"}};
        for (const auto &row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }
    void muxers()
    {
        QFETCH(QString, profile);
        QFETCH(QString, muxer);
        EncodeRequest r;
        r.inputPath = QStringLiteral("/v/a.avi");
        // The .part name holds nothing from which the format could be guessed, so only the -f
        // switch decides it.
        r.outputPath = QStringLiteral("/d/.a.ambrell-1-2.part");
        r.profile = Profile::parse(profile).value();
        const QStringList args = buildEncoderCommand(QStringLiteral("ffmpeg"), r).arguments;
        QCOMPARE(args.mid(args.size() - 3), (QStringList{QStringLiteral("-f"), muxer,
                                                         QStringLiteral("file:") + r.outputPath}));
        QProcess encoder;
        // The installed encoder is asked for the muxer's help; for a muxer it knows, the text
        // starts with "Muxer NAME ", so a misspelt name fails here. The process gets up to 30
        // seconds.
        encoder.start(QStringLiteral("ffmpeg"),
                      {QStringLiteral("-hide_banner"), QStringLiteral("-h"), u"muxer=" + muxer});
        QVERIFY(encoder.waitForFinished(30000));
        const QByteArray help = encoder.readAllStandardOutput();
        const QByteArray heading = "Muxer " + muxer.toLatin1() + ' ';
        QVERIFY2(help.startsWith(heading), help.constData());
    }

    // The segment pattern replaces the playlist's extension with _%d.ts beside it, and the blank
    // in "a (2)" makes the text form quote both paths.
    void playlistArguments()
    {
        EncodeRequest r;
        r.inputPath = QStringLiteral("/v/a.avi");
        r.outputPath = QStringLiteral("/d/a (2).m3u8");
        r.profile = Profile::M3u8;
        r.segmentPattern = segmentPatternFor(r.outputPath);
        const QString text = buildEncoderCommand(QStringLiteral("ffmpeg"), r).text();
        QVERIFY2(text.endsWith(QStringLiteral(
                     " -hls_playlist_type vod -hls_segment_filename 'file:/d/a (2)_%d.ts' "
                     "-f hls 'file:/d/a (2).m3u8'")),
                 qPrintable(text));
        // A stem that itself holds %d has it rewritten as %_d, so in "/d/100%d.m3u8" only the
        // added _%d numbers the segments.
        QCOMPARE(segmentPatternFor(QStringLiteral("/d/100%d.m3u8")),
                 QStringLiteral("/d/100%_d_%d.ts"));
    }

    void videoEncoderChoice_data()
    {
        // openH264 is the user's encoder item and haveLibopenh264 whether the encoder has that
        // library. libopenh264 is chosen only when both are true on an H.264 profile; otherwise
        // libx264 with yuv420p, or nothing for the Mpeg4 item and for profiles without an H.264
        // picture.
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("openH264");
        QTest::addColumn<bool>("haveLibopenh264");
        QTest::addColumn<QString>("args");
        QTest::newRow("MP4 libx264")
            << "MP4" << true << false << "-vcodec libx264 -pix_fmt yuv420p";
        QTest::newRow("MKV libopenh264") << "MKV" << true << true << "-vcodec libopenh264";
        QTest::newRow("M3U8 lower case")
            << "m3u8" << true << false << "-vcodec libx264 -pix_fmt yuv420p";
        QTest::newRow("WEBM keeps its codec") << "WEBM" << true << true << "";
        QTest::newRow("GIF") << "GIF" << true << false << "";
        QTest::newRow("WAV") << "WAV" << true << false << "";
        QTest::newRow("MP3") << "MP3" << true << true << "";
        QTest::newRow("Mpeg4 item") << "MP4" << false << true << "";
        // Named, since the containers' defaults are H.264 and VP9; tagged
        // hvc1 for Apple's players, whatever the encoder item.
        QTest::newRow("MP4 H.265")
            << "mp4-hevc" << false << true << "-vcodec libx265 -pix_fmt yuv420p -tag:v hvc1";
        QTest::newRow("MKV AV1") << "mkv-av1" << true << true
                                 << "-vcodec libsvtav1 -pix_fmt yuv420p";
        QTest::newRow("WEBM AV1") << "webm-av1" << true << false
                                  << "-vcodec libsvtav1 -pix_fmt yuv420p";
    }
    void videoEncoderChoice()
    {
        QFETCH(QString, profile);
        QFETCH(bool, openH264);
        QFETCH(bool, haveLibopenh264);
        QFETCH(QString, args);
        QCOMPARE(videoEncoderArguments(Profile::parse(profile).value(), openH264, haveLibopenh264)
                     .join(u' '),
                 args);
    }

    // The listing copies the encoder's list layout: a header, a legend, a dashed line, then one
    // row per encoder with its flags and name; only a whole name in the name column counts.
    void encodersListing()
    {
        const QString listing = QStringLiteral("Encoders:\n V..... = Video\n ------\n V....D "
                                               "libx264              libx264 H.264 / AVC\n"
                                               " V....D libx264rgb           libx264 H.264 RGB\n");
        QVERIFY(listsEncoder(listing, QStringLiteral("libx264")));
        QVERIFY(!listsEncoder(listing, QStringLiteral("libopenh264")));
        // The legend is not a list of encoders.
        const QString legend = QStringLiteral(
            "Encoders:\n V..... = Video\n A..... = Audio\n S..... = Subtitle\n"
            " .F.... = Frame-level multithreading\n ..S... = Slice-level multithreading\n"
            " ...X.. = Codec is experimental\n ....B. = Supports draw_horiz_band\n"
            " .....D = Supports direct rendering method 1\n ------\n");
        // section(u'\n', 3) drops the listing's own three header lines so that a full legend
        // stands in for them; its lines look like rows, yet none of them yields a name.
        QCOMPARE(encoderNames(legend + listing.section(u'\n', 3)),
                 (QStringList{QStringLiteral("libx264"), QStringLiteral("libx264rgb")}));
        QVERIFY(listsEncoder(listing + QStringLiteral(" V....D libopenh264          OpenH264\n"),
                             QStringLiteral("libopenh264")));
    }

    void outputPaths_data()
    {
        // The output is the destination, a slash, the input's base name without its last
        // extension, and the profile's extension; a trailing slash gives a double slash, an empty
        // destination gives a path at the root, and a dot in a folder name is not taken for an
        // extension.
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("output");
        QTest::newRow("plain") << "/home/u/Desktop"
                               << "/v/clip.avi"
                               << "MP4"
                               << "/home/u/Desktop/clip.mp4";
        QTest::newRow("last extension only") << "/d"
                                             << "/v/a.b.mkv"
                                             << "WEBM"
                                             << "/d/a.b.webm";
        QTest::newRow("no extension") << "/d"
                                      << "/v/clip"
                                      << "M3U8"
                                      << "/d/clip.m3u8";
        QTest::newRow("trailing slash kept") << "/d/"
                                             << "/v/clip.avi"
                                             << "MP4"
                                             << "/d//clip.mp4";
        QTest::newRow("empty destination") << ""
                                           << "/v/clip.avi"
                                           << "MP4"
                                           << "/clip.mp4";
        QTest::newRow("dot in folder") << "/d"
                                       << "/my.videos/clip"
                                       << "TS"
                                       << "/d/clip.ts";
    }
    void outputPaths()
    {
        QFETCH(QString, destination);
        QFETCH(QString, input);
        QFETCH(QString, profile);
        QFETCH(QString, output);
        QCOMPARE(outputPathFor(destination, input, Profile::parse(profile).value()), output);
    }

    void uniqueNames()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("clip.mp4"));
        // A free name comes back unchanged, and fileSizeOf answers -1 for a path that does not
        // exist.
        QCOMPARE(uniqueFileName(path), path);
        QCOMPARE(fileSizeOf(path), qint64(-1));
        // The temporary QFile creates an empty file and closes it at the end of the statement, so
        // the name is taken from then on.
        QFile(path).open(QIODevice::WriteOnly);
        QCOMPARE(fileSizeOf(path), qint64(0));
        QCOMPARE(uniqueFileName(path), dir.filePath(QStringLiteral("clip (2).mp4")));
        QFile(dir.filePath(QStringLiteral("clip (2).mp4"))).open(QIODevice::WriteOnly);
        // A folder of the name is taken too: the encoder could not write there.
        QDir(dir.path()).mkdir(QStringLiteral("clip (3).mp4"));
        // Counting starts at (2) and skips every taken name, file or folder, so with clip (2) a
        // file and clip (3) a folder the answer is clip (4).
        QCOMPARE(uniqueFileName(path), dir.filePath(QStringLiteral("clip (4).mp4")));
        // A folder has no file size, so fileSizeOf answers -1 for it as for a missing path.
        QCOMPARE(fileSizeOf(dir.filePath(QStringLiteral("clip (3).mp4"))), qint64(-1));
    }

    void reservations_data()
    {
        QTest::addColumn<QStringList>(
            "existing"); // "name" a file, "name/" a folder, "name>" a dangling link
        QTest::addColumn<QString>("wanted");
        // With firstSuffix 1 the plain name is tried first; with 7 the first try is already "clip
        // (7)". For a playlist, an existing stem_N.ts also takes the name, while clip_x_0.ts,
        // clip0.ts and clip (2)_0.ts do not.
        QTest::addColumn<qint64>("firstSuffix");
        QTest::addColumn<QString>("reserved");
        QTest::newRow("free") << QStringList{} << "clip.mp4" << qint64(1) << "clip.mp4";
        QTest::newRow("file") << QStringList{"clip.mp4"} << "clip.mp4" << qint64(1)
                              << "clip (2).mp4";
        QTest::newRow("folder and dangling link") << QStringList{"clip.mp4/", "clip (2).mp4>"}
                                                  << "clip.mp4" << qint64(1) << "clip (3).mp4";
        QTest::newRow("remembered suffix")
            << QStringList{} << "clip.mp4" << qint64(7) << "clip (7).mp4";
        QTest::newRow("no extension") << QStringList{"clip"} << "clip" << qint64(1) << "clip (2)";
        QTest::newRow("playlist whose segment exists")
            << QStringList{"clip_3.ts"} << "clip.m3u8" << qint64(1) << "clip (2).m3u8";
        QTest::newRow("playlist, others' segments")
            << QStringList{"clip_x_0.ts", "clip0.ts", "clip (2)_0.ts"} << "clip.m3u8" << qint64(1)
            << "clip.m3u8";
    }
    void reservations()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, wanted);
        QFETCH(qint64, firstSuffix);
        QFETCH(QString, reserved);
        QTemporaryDir dir;
        for (const QString &name : existing) {
            if (name.endsWith(u'/'))
                QVERIFY(QDir(dir.path()).mkdir(name.chopped(1)));
            else if (name.endsWith(u'>'))
                QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere/target")),
                                    dir.filePath(name.chopped(1))));
            else
                QVERIFY(QFile(dir.filePath(name)).open(QIODevice::WriteOnly));
        }
        QString error;
        // A reservation creates the file empty, which the size check of 0 confirms; on failure the
        // optional is empty and the error text says why.
        const auto r = reserveOutputName(dir.filePath(wanted), error, firstSuffix);
        QVERIFY2(r, qPrintable(error));
        QCOMPARE(r->path, dir.filePath(reserved));
        QCOMPARE(fileSizeOf(r->path), qint64(0));
        // The link was not written through.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nowhere"))));
        // A second reservation of the same name never gets the same file.
        const auto again = reserveOutputName(dir.filePath(wanted), error, firstSuffix);
        // The first reservation's file now exists, so the same wanted name must land on another
        // path.
        QVERIFY(again && again->path != r->path);
        // A reservation owns only the file it created, and removeFiles deletes it.
        QCOMPARE(r->files(), QStringList{r->path});
        r->removeFiles();
        QVERIFY(!QFile::exists(r->path));
    }

    void reservationFailsWithReason()
    {
        QString error;
        QVERIFY(!reserveOutputName(QStringLiteral("/nonexistent/folder/clip.mp4"), error));
        // The reason is the system's own wording for a missing folder.
        QCOMPARE(error, QStringLiteral("No such file or directory"));
    }

    // Files named like the playlist's segments may be another entry's or
    // run's ("a_1.webm" made "a_1.ts"): removing a reservation takes only the
    // file it made.
    void playlistRemovalLeavesSegmentNamesAlone()
    {
        QTemporaryDir dir;
        QString error;
        // segmentsOf picks from a listing only the names shaped stem_digits.ts: a_0, a_1 and a_12,
        // not a_x, a_1_2 or b_0. Even so, removeFiles deletes only a.m3u8, leaving all six .ts
        // files.
        const auto r = reserveOutputName(dir.filePath(QStringLiteral("a.m3u8")), error);
        QVERIFY(r);
        for (const char *name : {"a_0.ts", "a_1.ts", "a_12.ts", "a_x.ts", "a_1_2.ts", "b_0.ts"})
            QFile(dir.filePath(QLatin1String(name))).open(QIODevice::WriteOnly);
        QCOMPARE(segmentsOf(r->path, QDir(dir.path()).entryList(QDir::Files, QDir::Name)),
                 (QStringList{QStringLiteral("a_0.ts"), QStringLiteral("a_1.ts"),
                              QStringLiteral("a_12.ts")}));
        r->removeFiles();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("a_0.ts"), QStringLiteral("a_1.ts"),
                              QStringLiteral("a_12.ts"), QStringLiteral("a_1_2.ts"),
                              QStringLiteral("a_x.ts"), QStringLiteral("b_0.ts")}));
    }

    void resolveFolders_data()
    {
        // Folders resolve against /home/u: absolute text is kept, relative text is joined to it,
        // "." stays as a literal last part, and empty text gives the base itself.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("absolute") << "/d/out"
                                  << "/d/out";
        QTest::newRow("relative") << "out/x"
                                  << "/home/u/out/x";
        QTest::newRow("dot") << "."
                             << "/home/u/.";
        QTest::newRow("empty") << ""
                               << "/home/u";
    }
    void resolveFolders()
    {
        QFETCH(QString, text);
        QFETCH(QString, resolved);
        QCOMPARE(resolveFolder(text, QStringLiteral("/home/u")), resolved);
    }

    void progressLines_data()
    {
        // The duration comes from a "Duration: HH:MM:SS.xx" line (01:02:03.50 gives 3600 + 120 + 3
        // + 0.5 = 3723.5) and the time from "time=" in a statistics line; N/A gives none, and a
        // negative time reads as 0.
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("time");
        // Recorded from Debian 12's ffmpeg 5.1; -1 stands for "none".
        QTest::newRow("duration known")
            << "  Duration: 00:00:02.00, start: 0.000000, bitrate: 296 kb/s" << 2.0 << -1.0;
        QTest::newRow("duration N/A")
            << "  Duration: N/A, start: 0.000000, bitrate: 705 kb/s" << -1.0 << -1.0;
        QTest::newRow("audio input") << "  Duration: 00:00:01.00, bitrate: 706 kb/s" << 1.0 << -1.0;
        QTest::newRow("hours") << "  Duration: 01:02:03.50, start: 0.0" << 3723.5 << -1.0;
        QTest::newRow("video stats") << "frame=   50 fps=0.0 q=-1.0 Lsize=      19kB "
                                        "time=00:00:02.01 bitrate=  76.8kbits/s speed=23.8x    "
                                     << -1.0 << 2.01;
        QTest::newRow("audio stats")
            << "size=      86kB time=00:00:01.00 bitrate= 706.2kbits/s speed= 464x    " << -1.0
            << 1.0;
        QTest::newRow("time N/A")
            << "frame=    0 fps=0.0 q=0.0 size=       0kB time=N/A bitrate=N/A speed=N/A" << -1.0
            << -1.0;
        QTest::newRow("negative time")
            << "size=       0kB time=-00:00:00.02 bitrate=N/A" << -1.0 << 0.0;
        QTest::newRow("other line") << "Stream #0:0: Video: mpeg4" << -1.0 << -1.0;
    }
    void progressLines()
    {
        QFETCH(QString, line);
        QFETCH(double, duration);
        QFETCH(double, time);
        // value_or(-1.0) turns "none" into the -1 the table uses.
        QCOMPARE(parseDurationLine(line).value_or(-1.0), duration);
        QCOMPARE(parseTimeLine(line).value_or(-1.0), time);
    }

    // The tracker keeps unfinished text between feeds, so "Dura" and "tion" make one line; only
    // the first duration line counts (4.00, not 0.04). A statistics line ends at \r or \n, so the
    // split time 00:00:03.00 is read only once complete, giving 3/4 = 0.75; 9 s of 4 s gives 1.0,
    // and before any duration, or with N/A, the fraction is -1.
    void progressTrackerAcrossChunks()
    {
        ProgressTracker t;
        QCOMPARE(t.fraction(), -1.0);
        t.feed(u"Input #0\n  Dura");
        t.feed(u"tion: 00:00:04.00, start: 0\n  Duration: 00:00:00.04, start: 0\n");
        QCOMPARE(t.fraction(), 0.0);
        t.feed(u"frame=1 time=00:00:01.00 bitrate=1\rframe=2 time=00:00:0");
        QCOMPARE(t.fraction(), 0.25);
        t.feed(u"3.00 bitrate=1\r");
        QCOMPARE(t.fraction(), 0.75);
        t.feed(u"frame=9 time=00:00:09.00 x\n");
        QCOMPARE(t.fraction(), 1.0);
        t.reset();
        t.feed(u"  Duration: N/A, start: 0\nsize=1kB time=00:00:01.00\n");
        QCOMPARE(t.fraction(), -1.0);
    }

    // The encoder echoes the input's name and tags before its own duration
    // line, in the layout ffmpeg 5.1 prints them: none of them is taken for it.
    void progressTrackerSkipsEchoedText_data()
    {
        QTest::addColumn<QString>("inputPath");
        QTest::addColumn<QString>("before"); // what the encoder prints before its own line
        const QString header = QStringLiteral("Input #0, matroska,webm, from 'file:%1':\n");
        const QString named = QStringLiteral("/v/talk Duration: 00:00:01 x.mkv");
        QTest::newRow("a name holding the word") << named << header.arg(named);
        const QString broken =
            QStringLiteral("/v/a\n  Duration: 00:00:01.00, start: 0.000000\r\nb.mkv");
        QTest::newRow("a name holding line breaks") << broken << header.arg(broken);
        const QString plain = QStringLiteral("/v/talk.mkv");
        QTest::newRow("a title tag")
            << plain
            << header.arg(plain) + QStringLiteral("  Metadata:\n"
                                                  "    title           : Duration: 00:00:01.00\n");
        QTest::newRow("a tag's value holding a line break")
            << plain
            << header.arg(plain) +
                   QStringLiteral("  Metadata:\n"
                                  "    comment         : x\n"
                                  "                    :   Duration: 01:00:00.00, start: 0\n");
    }
    void progressTrackerSkipsEchoedText()
    {
        QFETCH(QString, inputPath);
        QFETCH(QString, before);
        ProgressTracker tracker;
        // Knowing the input's name lets the tracker pass over an echoed name holding "Duration:"
        // or line breaks, and over tag values; each row's text comes first, and the real line must
        // still give 10 s and half of it at 5 s.
        tracker.setInputPath(inputPath);
        tracker.feed(before);
        tracker.feed(u"  Duration: 00:00:10.00, start: 0.000000, bitrate: 60 kb/s\n"
                     u"  Stream #0:0: Video: mpeg4\n"
                     u"frame=  125 fps=0.0 q=-0.0 size=  1kB time=00:00:05.00 bitrate=1\r");
        QCOMPARE(tracker.duration(), 10.0);
        QCOMPARE(tracker.fraction(), 0.5);
    }

    // Absurd clocks must give a fraction in 0…1 or "unknown", never NaN.
    void progressClamped_data()
    {
        // -2 in the fraction column means any value in range is accepted. huge is 400 nines used
        // as hours, far past what a double holds exactly; a zero duration must give "unknown"
        // rather than a division by zero.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("fraction");
        const QString huge = QString(400, u'9');
        QTest::newRow("overflowing duration")
            << "  Duration: " + huge + ":00:00.00, start: 0\ntime=00:00:01.00 x\n"
            << -1.0;
        QTest::newRow("overflowing time")
            << "  Duration: 00:00:02.00, start: 0\ntime=" + huge + ":00:00.00 x\n"
            << -2.0;
        QTest::newRow("zero duration")
            << QStringLiteral("  Duration: 00:00:00.00, start: 0\ntime=00:00:01.00 x\n") << -1.0;
        QTest::newRow("huge time")
            << QStringLiteral("  Duration: 00:00:02.00\ntime=99999999999:00:00.00 x\n") << 1.0;
    }
    void progressClamped()
    {
        QFETCH(QString, text);
        QFETCH(double, fraction);
        ProgressTracker t;
        t.feed(text);
        const double got = t.fraction();
        // Every row must land on -1 or inside 0…1, whatever its expected value.
        QVERIFY2(got == -1.0 || (got >= 0.0 && got <= 1.0), qPrintable(QString::number(got)));
        if (fraction != -2.0) // -2: any of those
            QCOMPARE(got, fraction);
    }

    void dropExtensions_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("upper case") << "/v/CLIP.MP4"
                                    << ".mp4" << true;
        QTest::newRow("m3u8") << "/v/movie.M3U8"
                              << ".m3u8" << true;
        QTest::newRow("phone 3gp") << "/v/clip.3gp"
                                   << ".3gp" << true;
        QTest::newRow("camera M2TS") << "/v/00001.M2TS"
                                     << ".m2ts" << true;
        QTest::newRow("other type") << "/v/notes.txt"
                                    << ".txt" << false;
        QTest::newRow("no dot") << "/v/clip"
                                << "" << false;
        QTest::newRow("dot in folder") << "/my.videos/clip"
                                       << "" << false;
        QTest::newRow("non-ASCII not lowered") << "/v/clip.MP\u0130"
                                               << ".mp\u0130" << false;
    }
    void dropExtensions()
    {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QFETCH(bool, accepted);
        QCOMPARE(dropExtension(path), extension);
        QCOMPARE(isAcceptedVideoName(path), accepted);
    }

    void cliArguments_data()
    {
        // Error is the expected message, empty when the options are accepted; graph is the filter
        // graph built from the parsed options. The rows show that rotate 180 becomes two
        // transpose=2 steps after the fade, fade-out defaults to red, and "--" makes the next word
        // a file even if it looks like an option.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("graph");
        QTest::newRow("defaults") << QStringList{"a.mp4"} << ""
                                  << "";
        QTest::newRow("no files") << QStringList{"--dry-run"} << "no files given"
                                  << "";
        QTest::newRow("unknown option") << QStringList{"--nope", "a"} << "unknown option --nope"
                                        << "";
        QTest::newRow("bad profile")
            << QStringList{"--profile", "OGG", "a"} << "bad value for --profile: OGG"
            << "";
        QTest::newRow("bad encoder")
            << QStringList{"--encoder", "x264", "a"} << "bad value for --encoder: x264"
            << "";
        QTest::newRow("missing value") << QStringList{"a", "--dest"} << "--dest needs a value"
                                       << "";
        QTest::newRow("resize") << QStringList{"--resize", "640:360", "a"} << ""
                                << "scale=640:360";
        QTest::newRow("resize zero")
            << QStringList{"--resize", "0:360", "a"} << "bad value for --resize: 0:360"
            << "";
        QTest::newRow("crop short")
            << QStringList{"--crop", "1:2:3", "a"} << "bad value for --crop: 1:2:3"
            << "";
        QTest::newRow("rotate 180 and fade")
            << QStringList{"--rotate", "180", "--fade-in", "1:25:black", "a"} << ""
            << "fade=in:1:25:color=black,transpose=2,transpose=2";
        QTest::newRow("fade default colour") << QStringList{"--fade-out", "5:9", "a"} << ""
                                             << "fade=out:5:9:color=red";
        QTest::newRow("bad rotate")
            << QStringList{"--rotate", "45", "a"} << "bad value for --rotate: 45"
            << "";
        QTest::newRow("text with settings")
            << QStringList{"--text", "Hi",           "--text-pos", "5:6", "--font-size",
                           "30",     "--text-color", "blue",       "a"}
            << ""
            << "drawtext=text='Hi':x=5:y=6:fontsize=30:fontcolor=blue";
        QTest::newRow("colour balance") << QStringList{"--color-balance", "0.1:0:-0.2", "a"} << ""
                                        << "colorbalance=rs=0.1:gs=0:bs=-0.2";
        QTest::newRow("colour balance short")
            << QStringList{"--color-balance", "1::2", "a"} << "bad value for --color-balance: 1::2"
            << "";
        QTest::newRow("font size range") << QStringList{"--font-size", "100000000", "a"}
                                         << "bad value for --font-size: 100000000"
                                         << "";
        QTest::newRow("files after --") << QStringList{"--", "--resize"} << ""
                                        << "";
    }
    void cliArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        QFETCH(QString, graph);
        QString got;
        const auto options = parseCliArguments(args, QStringLiteral("/desk"), got);
        // The accepted values that follow are the option table's own.
        QCOMPARE(error.contains(u'(') ? got : got.section(QStringLiteral(" ("), 0, 0), error);
        QCOMPARE(options.has_value(), error.isEmpty());
        if (options)
            QCOMPARE(buildFilterChain(options->filters, [](const QString &) { return true; })
                         .filterGraph,
                     graph);
    }

    void cliOverlayImageWithColons()
    {
        QString error;
        // The rows show that the last two colon fields give the left and top position and all
        // before them is the image path, colons included; with no numbers the whole value is the
        // path and the left position is 0.
        auto o = parseCliArguments(
            {QStringLiteral("--overlay"), QStringLiteral("/p/a:b.png:10:20"), QStringLiteral("f")},
            QString(), error);
        QVERIFY(o);
        QCOMPARE(o->filters.overlayImageFile, QStringLiteral("/p/a:b.png"));
        QCOMPARE(o->filters.overlayLeft, 10);
        QCOMPARE(o->filters.overlayTop, 20);
        o = parseCliArguments(
            {QStringLiteral("--overlay"), QStringLiteral("/p/logo.png"), QStringLiteral("f")},
            QString(), error);
        QCOMPARE(o->filters.overlayImageFile, QStringLiteral("/p/logo.png"));
        QCOMPARE(o->filters.overlayLeft, 0);
    }
};

QTEST_GUILESS_MAIN(TestConvertLogic)
#include "tst_convertlogic.moc"
