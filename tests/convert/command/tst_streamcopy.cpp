// Streams that already have the codec the profile makes are copied, not
// encoded: the choice per stream, the commands it gives, the log's line, and
// the real encoder's outputs.
#include "convert/command/encodercommand.h"
#include "convert/command/streamcopy.h"
#include "convert/format/containercodecs.h"
#include "mediafixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the installed encoder answers to "-h muxer=NAME", per profile.
ContainerCodecs codecsOf(Profile profile)
{
    // Keyed by Profile::muxer(), and built once because it is static. A muxer that has no picture
    // or no sound answers with an empty codec on that side: gif has no audio codec and wav has no
    // video codec.
    static const QHash<QString, QPair<QString, QString>> answers = {
        {QStringLiteral("mp4"), {QStringLiteral("h264"), QStringLiteral("aac")}},
        {QStringLiteral("mov"), {QStringLiteral("h264"), QStringLiteral("aac")}},
        {QStringLiteral("hls"), {QStringLiteral("h264"), QStringLiteral("aac")}},
        {QStringLiteral("matroska"), {QStringLiteral("h264"), QStringLiteral("vorbis")}},
        {QStringLiteral("webm"), {QStringLiteral("vp9"), QStringLiteral("opus")}},
        {QStringLiteral("flv"), {QStringLiteral("flv1"), QStringLiteral("mp3")}},
        {QStringLiteral("avi"), {QStringLiteral("mpeg4"), QStringLiteral("mp3")}},
        {QStringLiteral("gif"), {QStringLiteral("gif"), QString()}},
        {QStringLiteral("mpegts"), {QStringLiteral("mpeg2video"), QStringLiteral("mp2")}},
        {QStringLiteral("mp3"), {QStringLiteral("png"), QStringLiteral("mp3")}},
        {QStringLiteral("wav"), {QString(), QStringLiteral("pcm_s16le")}},
    };
    // QHash::value returns an empty pair for a muxer missing from the table. The trailing true
    // still marks the answer as read, so that profile gets two empty codecs rather than an unknown
    // answer.
    const auto answer = answers.value(profile.muxer());
    return {answer.first, answer.second, true};
}

// An H.264 High / AAC input in Matroska, as ffprobe describes it.
InputFacts h264Aac()
{
    // This is the base fact set that every row of the data tables starts from. The container
    // string is ffprobe's format name for a Matroska file, "matroska,webm". With these facts and
    // no change, the MP4 profile copies both streams.
    InputFacts in;
    in.known = true;
    in.duration = 2;
    in.container = QStringLiteral("matroska,webm");
    in.hasVideo = true;
    in.videoCodec = QStringLiteral("h264");
    in.videoProfile = QStringLiteral("High");
    in.pixelFormat = QStringLiteral("yuv420p");
    in.width = 160;
    in.height = 120;
    in.hasAudio = true;
    in.audioCodec = QStringLiteral("aac");
    return in;
}

// The paths are fixed so that the command rows can compare whole argument lists: "/in/a.mkv"
// becomes "file:/in/a.mkv", and the output takes the profile's extension, e.g. "/out/a.mp4".
// Copying is on, and the container codecs come from the table above, so each test only flips what
// it checks.
EncodeRequest requestFor(Profile profile, const InputFacts &input)
{
    EncodeRequest r;
    r.inputPath = QStringLiteral("/in/a.mkv");
    r.outputPath = QStringLiteral("/out/a.") + profile.extension();
    r.profile = profile;
    r.input = input;
    r.copyStreams = true;
    r.containerCodecs = codecsOf(profile);
    return r;
}

// Changes facts of the H.264/AAC input, ";" between them: "video=mpeg4",
// "profile=High 10", "video=hevc;pixfmt=yuv420p10le".
InputFacts changed(const QString &change)
{
    // Starting from the H.264/AAC facts means that a change names only what differs from them.
    InputFacts in = h264Aac();
    // With SkipEmptyParts an empty change string leaves the base facts untouched. Changes apply
    // left to right, so anything after "unknown" edits an otherwise empty InputFacts.
    for (const QString &one : change.split(u';', Qt::SkipEmptyParts)) {
        // The key is the text before the first "=". Keys without a value, such as "noVideo" and
        // "unknown", have the whole item as their key.
        const QString key = one.section(u'=', 0, 0);
        // The value is everything after the first "=", spaces included, so "profile=High 10" sets
        // "High 10". For an item with no "=" the value is empty and goes unused.
        const QString value = one.section(u'=', 1);
        // A key not handled in this chain is ignored without a warning, and the facts stay as they
        // were.
        if (key == QLatin1String("video"))
            in.videoCodec = value;
        else if (key == QLatin1String("profile"))
            in.videoProfile = value;
        else if (key == QLatin1String("pixfmt"))
            in.pixelFormat = value;
        else if (key == QLatin1String("container"))
            in.container = value;
        else if (key == QLatin1String("audio"))
            in.audioCodec = value;
        else if (key == QLatin1String("unknown"))
            in = InputFacts();
        else if (key == QLatin1String("noVideo"))
            in.hasVideo = false;
        else if (key == QLatin1String("rotation"))
            in.rotation = value.toInt();
    }
    return in;
}

// Holds ffprobe's view of the first video and the first audio stream. Strings stay empty when that
// stream or field is absent.
struct Probe
{
    QString videoCodec, videoProfile, pixelFormat, audioCodec, rotation;
    // The duration is always overwritten by probe(); it becomes 0 when ffprobe gave no duration or
    // failed.
    double duration = -1;
};

// Waits up to 120000 ms. Standard error is dropped, and output is returned only on exit code 0, so
// any failure reaches the caller as an empty byte array.
QByteArray runQuiet(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

// One ffprobe for what the test compares.
Probe probe(const QString &path)
{
    // Asks for the fields the checks need: codec type, name, profile and pixel format per stream,
    // the rotation from stream side data, and the container duration. The output is JSON. The
    // "file:" prefix makes ffmpeg read the path as a plain file. Empty output from a failed run
    // parses to an empty object, which leaves every Probe field empty.
    const QJsonObject root =
        QJsonDocument::fromJson(
            runQuiet(
                Fixtures::ffprobe(),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("stream=codec_type,codec_name,profile,pix_fmt:stream_side_"
                                "data=rotation:format=duration"),
                 QStringLiteral("-of"), QStringLiteral("json"), QStringLiteral("file:") + path}))
            .object();
    Probe p;
    // ffprobe writes the duration as a JSON string, e.g. "1.000000", so it is read as text and
    // then converted; a missing value gives 0.
    p.duration = root.value(u"format").toObject().value(u"duration").toString().toDouble();
    // Only the first stream of each type is kept, through the isEmpty checks below; later video or
    // audio streams are skipped.
    for (const QJsonValue &value : root.value(u"streams").toArray()) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value(u"codec_type").toString();
        if (type == QLatin1String("video") && p.videoCodec.isEmpty()) {
            p.videoCodec = stream.value(u"codec_name").toString();
            p.videoProfile = stream.value(u"profile").toString();
            p.pixelFormat = stream.value(u"pix_fmt").toString();
            // The rotation is a JSON number. Going through QVariant turns 90 into "90", which is
            // the text the rotation test compares with.
            for (const QJsonValue &side : stream.value(u"side_data_list").toArray())
                if (side.toObject().contains(u"rotation"))
                    p.rotation = side.toObject().value(u"rotation").toVariant().toString();
        } else if (type == QLatin1String("audio") && p.audioCodec.isEmpty()) {
            p.audioCodec = stream.value(u"codec_name").toString();
        }
    }
    return p;
}

// The digests of the first video and audio stream's packets: equal only
// when they were copied.
QStringList packetsDigests(const QString &path)
{
    // The streamhash muxer with "-c copy" hashes each mapped stream's packets without decoding
    // them. Equal MD5s therefore mean identical packets, and any re-encode changes them. If the
    // file lacks a video or an audio stream, the map fails, ffmpeg exits non-zero and the list
    // comes back empty.
    const QByteArray lines =
        runQuiet(Fixtures::ffmpeg(),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                  QStringLiteral("file:") + path, QStringLiteral("-map"), QStringLiteral("0:v:0"),
                  QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-c"),
                  QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("streamhash"),
                  QStringLiteral("-hash"), QStringLiteral("md5"), QStringLiteral("-")});
    // "0,v,MD5=…" then "1,a,MD5=…".
    QStringList digests;
    // The final newline leaves an empty piece, which the isEmpty check drops; this keeps exactly
    // two entries for one video and one audio stream.
    for (const QByteArray &line : lines.split('\n'))
        if (!line.isEmpty())
            digests << QString::fromUtf8(line);
    return digests;
}

} // namespace

class TestStreamCopy : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a recorded "-h muxer=NAME" text with the codecs the parser must find in it
    // and whether it must count the muxer as known.
    void muxerHelp_data()
    {
        QTest::addColumn<QString>("help");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("audio");
        // Recorded from ffmpeg 5.1, the options cut short.
        QTest::newRow("mp4") << QStringLiteral(
                                    "Muxer mp4 [MP4]:\n"
                                    "    Common extensions: mp4.\n"
                                    "    Mime type: video/mp4.\n"
                                    "    Default video codec: h264.\n"
                                    "    Default audio codec: aac.\n"
                                    "mov/mp4/tgp/psp/tg2/ipod/ismv/f4v muxer AVOptions:\n"
                                    "  -movflags          <flags>      E.......... MOV "
                                    "muxer flags (default 0)\n")
                             << true << QStringLiteral("h264") << QStringLiteral("aac");
        // The gif help has no audio line, so the audio codec must come back empty while the video
        // codec is still read.
        QTest::newRow("gif: no sound")
            << QStringLiteral("Muxer gif [CompuServe Graphics Interchange Format (GIF)]:\n"
                              "    Common extensions: gif.\n"
                              "    Mime type: image/gif.\n"
                              "    Default video codec: gif.\n"
                              "GIF muxer AVOptions:\n")
            << true << QStringLiteral("gif") << QString();
        QTest::newRow("wav: no picture")
            << QStringLiteral("Muxer wav [WAV / WAVE (Waveform Audio)]:\n"
                              "    Default audio codec: pcm_s16le.\n")
            << true << QString() << QStringLiteral("pcm_s16le");
        // An unknown format answer must make the muxer unknown and leave both codecs empty.
        QTest::newRow("unknown muxer")
            << QStringLiteral("Unknown format 'nosuch'.\n") << false << QString() << QString();
        QTest::newRow("empty") << QString() << false << QString() << QString();
        // The phrase appears in the middle of an option's text, not as its own header line, so no
        // codec may be taken from it. The "Muxer" header alone still makes the muxer known.
        QTest::newRow("codec line elsewhere")
            << QStringLiteral("Muxer x [X]:\n  -opt <int> Default video codec: evil (default 0)\n")
            << true << QString() << QString();
    }
    // All three fields are compared for every row, so a parser that finds the codecs but misjudges
    // known still fails.
    void muxerHelp()
    {
        QFETCH(QString, help);
        QFETCH(bool, known);
        QFETCH(QString, video);
        QFETCH(QString, audio);
        const ContainerCodecs codecs = parseMuxerHelp(help);
        QCOMPARE(codecs.known, known);
        QCOMPARE(codecs.video, video);
        QCOMPARE(codecs.audio, audio);
    }

    // The profile column holds a name that Profile::parse accepts. The change column uses the
    // syntax of changed(). The last two columns tell whether each stream must be copied.
    void choice_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("openH264");
        QTest::addColumn<QString>("change"); // of the H.264 High / AAC Matroska input
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("audio");
        // Named flags keep the long rows readable as on/off.
        const bool on = true, off = false;
        QTest::newRow("MP4, H.264 High and AAC") << "MP4" << on << "" << on << on;
        QTest::newRow("MP4, Main") << "MP4" << on << "profile=Main" << on << on;
        QTest::newRow("MP4, Constrained Baseline")
            << "MP4" << on << "profile=Constrained Baseline" << on << on;
        // Full-range yuvj420p still counts as 8-bit 4:2:0 and is copied, while 10-bit and 4:4:4
        // are not.
        QTest::newRow("MP4, full range 4:2:0") << "MP4" << on << "pixfmt=yuvj420p" << on << on;
        QTest::newRow("MP4, 10-bit") << "MP4" << on << "pixfmt=yuv420p10le" << off << on;
        QTest::newRow("MP4, 4:4:4") << "MP4" << on << "pixfmt=yuv444p" << off << on;
        QTest::newRow("MP4, High 10 profile in 8 bits")
            << "MP4" << on << "profile=High 10" << off << on;
        QTest::newRow("MP4, Extended profile") << "MP4" << on << "profile=Extended" << off << on;
        QTest::newRow("MP4, mpeg4 video") << "MP4" << on << "video=mpeg4" << off << on;
        QTest::newRow("MP4, hevc video") << "MP4" << on << "video=hevc" << off << on;
        QTest::newRow("MP4, AC-3 sound") << "MP4" << on << "audio=ac3" << on << off;
        // An AVI or MPEG-PS input stops only the video copy; the log rows give the reason as the
        // container keeping no time for every frame.
        QTest::newRow("MP4 from AVI") << "MP4" << on << "container=avi" << off << on;
        QTest::newRow("MP4 from MPEG-PS") << "MP4" << on << "container=mpeg" << off << on;
        QTest::newRow("MP4 from MP4")
            << "MP4" << on << "container=mov,mp4,m4a,3gp,3g2,mj2" << on << on;
        QTest::newRow("MP4 from MPEG-TS") << "MP4" << on << "container=mpegts" << on << on;
        // The video is copied, but the AAC sound is not, because the avi table entry's sound is
        // mp3.
        QTest::newRow("AVI from AVI") << "AVI" << on << "container=avi" << on << off;
        // As these rows expect, openH264 decides whether AVI and FLV make H.264 or the container's
        // own default (mpeg4, flv1). MOV's default is h264 already, so it copies H.264 either way.
        QTest::newRow("AVI, Mpeg4 item, H.264") << "AVI" << off << "" << off << off;
        QTest::newRow("AVI, Mpeg4 item, mpeg4") << "AVI" << off << "video=mpeg4" << on << off;
        QTest::newRow("MOV, Mpeg4 item: the container's H.264") << "MOV" << off << "" << on << on;
        // The matroska entry names vorbis for sound, so AAC is encoded even though the picture is
        // copied.
        QTest::newRow("MKV: Vorbis is its sound") << "MKV" << on << "" << on << off;
        QTest::newRow("FLV, Mpeg4 item: flv1") << "FLV" << off << "" << off << off;
        QTest::newRow("FLV, OpenH264 item") << "FLV" << on << "" << on << off;
        QTest::newRow("M3U8") << "M3U8" << on << "" << on << on;
        QTest::newRow("WEBM, VP9") << "WEBM" << on << "video=vp9" << on << off;
        // The mp3 muxer's video default is png, so the H.264 picture is never copied into an MP3.
        QTest::newRow("MP3 from MP3") << "MP3" << on << "audio=mp3" << off << on;
        QTest::newRow("WAV, PCM") << "WAV" << on << "audio=pcm_s16le" << off << on;
        // Only the exact codec the container names is copied: pcm_s24le is not pcm_s16le.
        QTest::newRow("WAV, 24-bit PCM") << "WAV" << on << "audio=pcm_s24le" << off << off;
        QTest::newRow("GIF from GIF: no sound") << "GIF" << on << "video=gif" << on << off;
        QTest::newRow("MP4, turned a quarter") << "MP4" << on << "rotation=90" << on << on;
        QTest::newRow("MOV, upside down") << "MOV" << on << "rotation=180" << on << on;
        // Here neither stream is copied, not only the video.
        QTest::newRow("MKV, turned: no place for the turn")
            << "MKV" << on << "rotation=270" << off << off;
        // The HLS profile drops only the video copy for a turned picture and keeps the sound copy.
        QTest::newRow("M3U8, turned") << "M3U8" << on << "rotation=90" << off << on;
        QTest::newRow("sound only") << "MP4" << on << "noVideo" << off << on;
        // When the input could not be read, nothing is copied.
        QTest::newRow("input not read") << "MP4" << on << "unknown" << off << off;
        // The H.265 and AV1 profiles name their codec, not the container's
        // default; 10-bit 4:2:0 is played wherever the codec is.
        QTest::newRow("MP4 (H.265), hevc") << "mp4-hevc" << on << "video=hevc" << on << on;
        // The openH264 flag has no effect on the H.265 profile, and 10-bit 4:2:0 HEVC is still
        // copied.
        QTest::newRow("MP4 (H.265), hevc 10-bit")
            << "mp4-hevc" << off << "video=hevc;pixfmt=yuv420p10le" << on << on;
        QTest::newRow("MP4 (H.265), hevc 4:2:2")
            << "mp4-hevc" << on << "video=hevc;pixfmt=yuv422p" << off << on;
        QTest::newRow("MP4 (H.265), H.264") << "mp4-hevc" << on << "" << off << on;
        QTest::newRow("MKV (AV1), av1") << "mkv-av1" << on << "video=av1" << on << off;
        QTest::newRow("WEBM (AV1), av1 and opus")
            << "webm-av1" << on << "video=av1;audio=opus" << on << on;
        QTest::newRow("WEBM (AV1), vp9") << "webm-av1" << on << "video=vp9" << off << off;
        // The plain WEBM profile makes vp9, so av1 is not copied; the webm-av1 profile rejects vp9
        // in turn.
        QTest::newRow("WEBM, av1") << "WEBM" << on << "video=av1" << off << off;
    }
    // The result of Profile::parse is dereferenced without a check, so every profile name in the
    // data table must parse.
    void choice()
    {
        QFETCH(QString, profile);
        QFETCH(bool, openH264);
        QFETCH(QString, change);
        QFETCH(bool, video);
        QFETCH(bool, audio);
        EncodeRequest r = requestFor(*Profile::parse(profile), changed(change));
        // Set after requestFor so that the rows can turn it off.
        r.openH264 = openH264;
        const StreamCopy copy = chooseStreamCopy(r);
        QCOMPARE(copy.video, video);
        QCOMPARE(copy.audio, audio);

        // Nothing is copied with the setting off, with a filter on (video),
        // with a quality chosen, or when the encoder named no codecs.
        r.copyStreams = false;
        QVERIFY(!chooseStreamCopy(r).video && !chooseStreamCopy(r).audio);
        r.copyStreams = true;
        r.quality = Quality::High;
        QVERIFY(!chooseStreamCopy(r).video && !chooseStreamCopy(r).audio);
        r.quality = Quality::ProfileDefault;
        r.containerCodecs = {};
        QVERIFY(!chooseStreamCopy(r).video && !chooseStreamCopy(r).audio);
        // The codecs are refilled from the table because the check above emptied them.
        r.containerCodecs = codecsOf(r.profile);
        // A video filter stops only the video copy; the sound must still follow the row's expected
        // value.
        r.filters = {QStringLiteral("-vf"), QStringLiteral("scale=64:48"), QString()};
        QVERIFY(!chooseStreamCopy(r).video);
        QCOMPARE(chooseStreamCopy(r).audio, audio);
    }

    // The expected value is the whole argument list joined by spaces. "even" is the project's
    // evenSizeStep() text, which is expected after any filter whenever the video is encoded.
    void commands_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("filterGraph");
        QTest::addColumn<QString>("expected");
        const QString even = evenSizeStep();
        QTest::newRow("MP4, both copied")
            << "MP4"
            << ""
            << ""
            << "-y -i file:/in/a.mkv -c:v copy -c:a copy -f mp4 file:/out/a.mp4";
        // An encoded sound stream gets no codec option at all, so its codec is left to the
        // encoder's default for the container.
        QTest::newRow("MP4, AC-3 sound encoded")
            << "MP4"
            << "audio=ac3"
            << ""
            << "-y -i file:/in/a.mkv -c:v copy -f mp4 file:/out/a.mp4";
        // Encoding the video brings back the even-size step, libx264 and yuv420p, while the sound
        // is still copied.
        QTest::newRow("MP4, mpeg4 video encoded")
            << "MP4"
            << "video=mpeg4"
            << ""
            << "-y -i file:/in/a.mkv -vf " + even +
                   " -vcodec libx264 -pix_fmt yuv420p -c:a copy -f mp4 file:/out/a.mp4";
        // The user's filter comes first, and the even-size step is appended after a comma.
        QTest::newRow("MP4, a filter on")
            << "MP4"
            << ""
            << "scale=64:48"
            << "-y -i file:/in/a.mkv -vf scale=64:48," + even +
                   " -vcodec libx264 -pix_fmt yuv420p -c:a copy -f mp4 file:/out/a.mp4";
        // With unread facts nothing is copied, so the command has no copy option for either
        // stream.
        QTest::newRow("MP4, input not read: today's command")
            << "MP4"
            << "unknown"
            << ""
            << "-y -i file:/in/a.mkv -vf " + even +
                   " -vcodec libx264 -pix_fmt yuv420p -f mp4 file:/out/a.mp4";
        QTest::newRow("MOV, both copied")
            << "MOV"
            << ""
            << ""
            << "-y -i file:/in/a.mkv -c:v copy -c:a copy -f mov file:/out/a.mov";
        // AVI takes H.264 as start codes, so the copied video goes through h264_mp4toannexb. The
        // AAC sound is not mp3 and is encoded.
        QTest::newRow("AVI: H.264 as start codes")
            << "AVI"
            << ""
            << ""
            << "-y -i file:/in/a.mkv -c:v copy -bsf:v h264_mp4toannexb -f avi file:/out/a.avi";
        // With the video copied, no key frames are forced; segments are cut where the input
        // already has key frames.
        QTest::newRow("M3U8: cut at the input's key frames")
            << "M3U8"
            << ""
            << ""
            << "-y -i file:/in/a.mkv -c:v copy -c:a copy -hls_playlist_type vod "
               "-hls_segment_filename file:/out/a%d.ts -f hls file:/out/a.m3u8";
        // Once the video is encoded, key frames are forced every 2 s through n_forced*2, so that
        // segments can be cut at those times.
        QTest::newRow("M3U8, video encoded: key frames every 2 s")
            << "M3U8"
            << ""
            << "scale=64:48"
            << "-y -i file:/in/a.mkv -vf scale=64:48," + even +
                   " -vcodec libx264 -pix_fmt yuv420p -c:a copy -force_key_frames "
                   "expr:gte(t,n_forced*2) -hls_playlist_type vod "
                   "-hls_segment_filename file:/out/a%d.ts -f hls file:/out/a.m3u8";
        // "-vn" drops the picture stream, because only the sound is copied into the MP3.
        QTest::newRow("MP3, sound copied")
            << "MP3"
            << "audio=mp3"
            << ""
            << "-y -i file:/in/a.mkv -c:a copy -vn -f mp3 file:/out/a.mp3";
        // The VP9 video is copied. The AAC sound gets no option and is encoded by the container's
        // default.
        QTest::newRow("WEBM, VP9 copied, AAC encoded")
            << "WEBM"
            << "video=vp9"
            << ""
            << "-y -i file:/in/a.mkv -c:v copy -f webm file:/out/a.webm";
        // Copied or encoded, H.265 in MP4 is tagged as Apple's players want.
        QTest::newRow("MP4 (H.265), hevc copied: hvc1")
            << "mp4-hevc"
            << "video=hevc"
            << ""
            << "-y -i file:/in/a.mkv -c:v copy -tag:v hvc1 -c:a copy -f mp4 file:/out/a.mp4";
        // The H.265 encode pads the picture to at least 64 on each side, after the even-size step.
        // The hvc1 tag is given whether the video is copied or encoded.
        QTest::newRow("MP4 (H.265), H.264 encoded")
            << "mp4-hevc"
            << ""
            << ""
            << "-y -i file:/in/a.mkv -vf " + even +
                   ",pad=w='max(iw,64)':h='max(ih,64)' -vcodec libx265 -pix_fmt yuv420p -tag:v "
                   "hvc1 -c:a copy -f mp4 "
                   "file:/out/a.mp4";
        // Both streams are copied here, because the input's vorbis sound matches the matroska
        // entry and its av1 matches the profile.
        QTest::newRow("MKV (AV1), av1 copied")
            << "mkv-av1"
            << "video=av1;audio=vorbis"
            << ""
            << "-y -i file:/in/a.mkv -c:v copy -c:a copy -f matroska file:/out/a.mkv";
    }
    // The program name is passed apart and is not part of the arguments, so the joined list starts
    // at "-y".
    void commands()
    {
        QFETCH(QString, profile);
        QFETCH(QString, change);
        QFETCH(QString, filterGraph);
        QFETCH(QString, expected);
        EncodeRequest r = requestFor(*Profile::parse(profile), changed(change));
        if (!filterGraph.isEmpty())
            r.filters = {QStringLiteral("-vf"), filterGraph, QString()};
        // Only a playlist profile needs a segment pattern, which gives the "-hls_segment_filename"
        // option in the expected text.
        if (r.profile.isPlaylist())
            r.segmentPattern = QStringLiteral("/out/a%d.ts");
        const EncoderCommand command = buildEncoderCommand(QStringLiteral("ffmpeg"), r);
        QCOMPARE(command.arguments.join(u' '), expected);
    }

    // Each row gives the exact log line, newline included, for the copy choice made from the
    // profile and the changed input.
    void logLine_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("copyStreams");
        QTest::addColumn<QString>("line");
        QTest::newRow("both copied")
            << "MP4"
            << "" << true << "Streams: video copied (h264); audio copied (aac)\n";
        QTest::newRow("sound encoded")
            << "MP4"
            << "audio=ac3" << true << "Streams: video copied (h264); audio encoded: ac3, not aac\n";
        QTest::newRow("10-bit") << "MP4"
                                << "pixfmt=yuv420p10le" << true
                                << "Streams: video encoded: yuv420p10le is not 8-bit 4:2:0; "
                                   "audio copied (aac)\n";
        QTest::newRow("AVI input")
            << "MP4"
            << "container=avi" << true
            << "Streams: video encoded: the avi container keeps no time for every frame; "
               "audio copied (aac)\n";
        // TS also rejects the AAC sound, because the mpegts entry names mp2.
        QTest::newRow("turned picture to TS")
            << "TS"
            << "rotation=90" << true
            << "Streams: video encoded: TS cannot keep the picture's rotation; audio encoded: "
               "aac, not mp2\n";
        QTest::newRow("H.265 4:2:2") << "mp4-hevc"
                                     << "video=hevc;pixfmt=yuv422p" << true
                                     << "Streams: video encoded: yuv422p is not 4:2:0; "
                                        "audio copied (aac)\n";
        // A sound-only profile writes only the audio part of the line.
        QTest::newRow("sound profile") << "MP3"
                                       << "audio=mp3" << true << "Streams: audio copied (mp3)\n";
        QTest::newRow("input not read")
            << "MP4"
            << "unknown" << true
            << "Streams: video encoded: the input could not be read; audio encoded: the input "
               "could not be read\n";
        // With copying off the line is empty, which means no line is logged.
        QTest::newRow("setting off: no line") << "MP4"
                                              << "" << false << "";
    }
    void logLine()
    {
        QFETCH(QString, profile);
        QFETCH(QString, change);
        QFETCH(bool, copyStreams);
        QFETCH(QString, line);
        EncodeRequest r = requestFor(*Profile::parse(profile), changed(change));
        r.copyStreams = copyStreams;
        // The line is made from the choice alone, so the log can never disagree with what
        // chooseStreamCopy decided.
        QCOMPARE(streamCopyLine(chooseStreamCopy(r)), line);
    }

    // The real encoder, through ambrell-cli --copy-streams: a copied stream
    // keeps its packets (and so its codec and length), the others are
    // encoded as without the option.
    void realOutputs_data()
    {
        // The make arguments are the codec options for the generated input; they are added after
        // the two lavfi sources and before the output path.
        QTest::addColumn<QStringList>("make"); // ffmpeg's arguments for the input
        QTest::addColumn<QString>("inputName");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("videoCopied");
        QTest::addColumn<bool>("audioCopied");
        QTest::addColumn<QString>("videoCodec"); // of the output
        QTest::addColumn<QString>("audioCodec");
        // Main-profile 8-bit 4:2:0 H.264 is copyable into MP4, and the rows build on it.
        const QStringList h264Main = {"-c:v", "libx264",  "-profile:v",
                                      "main", "-pix_fmt", "yuv420p"};
        QTest::newRow("H.264/AAC MKV to MP4") << h264Main + QStringList{"-c:a", "aac"} << "in.mkv"
                                              << QStringList{} << true << true << "h264"
                                              << "aac";
        // The output codecs are what ends up in the file: an AC-3 input sound comes out as encoded
        // AAC.
        QTest::newRow("H.264/AC-3 MKV to MP4: sound encoded")
            << h264Main + QStringList{"-c:a", "ac3"} << "in.mkv" << QStringList{} << true << false
            << "h264"
            << "aac";
        QTest::newRow("mpeg4 video to MP4: video encoded")
            << QStringList{"-c:v", "mpeg4", "-c:a", "aac"} << "in.mkv" << QStringList{} << false
            << true << "h264"
            << "aac";
        QTest::newRow("10-bit H.264 to MP4: video encoded")
            << QStringList{"-c:v", "libx264", "-pix_fmt", "yuv420p10le", "-c:a", "aac"} << "in.mkv"
            << QStringList{} << false << true << "h264"
            << "aac";
        // "--resize" acts as a video filter, which stops only the video copy.
        QTest::newRow("a filter on: video encoded")
            << h264Main + QStringList{"-c:a", "aac"} << "in.mkv" << QStringList{"--resize", "96:72"}
            << false << true << "h264"
            << "aac";
        // A rotated MP4 into MOV must keep both streams and the turn.
        QTest::newRow("phone MP4 to MOV")
            << h264Main + QStringList{"-c:a", "aac", "-metadata:s:v:0", "rotate=90"} << "in.mp4"
            << QStringList{"--profile", "mov"} << true << true << "h264"
            << "aac";
    }
    void realOutputs()
    {
        QFETCH(QStringList, make);
        QFETCH(QString, inputName);
        QFETCH(QStringList, options);
        QFETCH(bool, videoCopied);
        QFETCH(bool, audioCopied);
        QFETCH(QString, videoCodec);
        QFETCH(QString, audioCodec);
        // The test is skipped, not failed, on machines without ffmpeg.
        if (Fixtures::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        // The temporary directory and everything written into it are removed when the test
        // returns.
        QTemporaryDir dir;
        const QString input = dir.filePath(inputName);
        QProcess maker;
        // The input is made from two lavfi sources of 1 s each: a 160x120 test picture at 25 fps
        // and a 440 Hz tone.
        maker.start(Fixtures::ffmpeg(),
                    QStringList{"-v", "error", "-f", "lavfi", "-i",
                                "testsrc=size=160x120:rate=25:duration=1", "-f", "lavfi", "-i",
                                "sine=frequency=440:duration=1"} +
                        make + QStringList{QStringLiteral("file:") + input});
        // A failed or slow input would make every later comparison meaningless, so the test stops
        // here.
        QVERIFY(maker.waitForFinished(60000) && maker.exitCode() == 0);
        if (make.contains(QStringLiteral("rotate=90"))) {
            // The encoder of Debian 12 takes a rotation only on a copy.
            QVERIFY(QFile::rename(input, input + QStringLiteral(".tmp.mp4")));
            maker.start(Fixtures::ffmpeg(),
                        QStringList{"-v", "error", "-i", input + ".tmp.mp4", "-c", "copy",
                                    "-metadata:s:v:0", "rotate=90", "file:" + input});
            QVERIFY(maker.waitForFinished(60000) && maker.exitCode() == 0);
            // This confirms that the rotation is really in the input; otherwise the rotation check
            // below would compare two empty values.
            QCOMPARE(probe(input).rotation, QStringLiteral("90"));
        }

        QProcess cli;
        // AMBRELL_CLI comes from the build. "--dest" writes into the temporary directory, and
        // "--show-errors" makes a failure visible in the output printed below.
        cli.start(QStringLiteral(AMBRELL_CLI),
                  QStringList{"--copy-streams", "--dest", dir.path(), "--show-errors"} + options +
                      QStringList{input});
        QVERIFY(cli.waitForFinished(60000));
        const QString out = QString::fromUtf8(cli.readAllStandardOutput());
        // Standard output and standard error are both printed on failure, so a failed run shows
        // why.
        QVERIFY2(cli.exitCode() == 0,
                 qPrintable(out + QString::fromUtf8(cli.readAllStandardError())));
        // The output path is read as everything from the third tab-separated field of the trimmed
        // output onward.
        const QString output = out.trimmed().section(u'\t', 2);
        QVERIFY2(QFileInfo::exists(output), qPrintable(out));

        // The input is probed again rather than trusted from make, so the comparisons use what
        // ffprobe really saw.
        const Probe in = probe(input), got = probe(output);
        QCOMPARE(got.videoCodec, videoCodec);
        QCOMPARE(got.audioCodec, audioCodec);
        // Copied or encoded, the length must stay within 0.1 s of the input's.
        QVERIFY2(qAbs(got.duration - in.duration) < 0.1,
                 qPrintable(QStringLiteral("%1 s for %2 s").arg(got.duration).arg(in.duration)));
        const QStringList before = packetsDigests(input), after = packetsDigests(output);
        // Each file must give one digest for video and one for audio; a missing stream empties the
        // list and fails here, before the indexing below.
        QCOMPARE(before.size(), 2);
        QCOMPARE(after.size(), 2);
        // Equal packet digests must match the expected copy exactly: a stream expected to be
        // encoded may not come out unchanged.
        QCOMPARE(after[0] == before[0], videoCopied);
        QCOMPARE(after[1] == before[1], audioCopied);
        // A copied picture keeps its profile and rotation. An encoded one must come out as yuv420p
        // even from a 10-bit input.
        if (videoCopied) {
            QCOMPARE(got.videoProfile, in.videoProfile);
            // A player turns a copied picture as it turned the input.
            QCOMPARE(got.rotation, in.rotation);
        } else {
            QCOMPARE(got.pixelFormat, QStringLiteral("yuv420p"));
        }
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestStreamCopy)
#include "tst_streamcopy.moc"
