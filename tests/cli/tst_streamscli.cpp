// Every stream of a real input arrives in each profile's output as the
// track rules promise, checked with ffprobe; what a container cannot hold is
// named on standard error; the check fails outputs that miss what was planned.
#include "clirun.h"
#include "mediafixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs a program to its end, waiting at most 60 s, and is true only when it exited normally with
// code 0. A timeout, a failed start or a crash returns false before standard output is read, so
// *out is then left as it was. On a nonzero exit the output is still read before false is
// returned.
bool runTool(const QString &program, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return false;
    if (out)
        *out = p.readAllStandardOutput();
    return p.exitCode() == 0;
}

// The result of runTool is not checked here. When ffprobe fails, the output stays empty, fromJson
// yields a null document and object() an empty object, so a failing probe shows up in the caller's
// comparisons as zero streams, zero chapters and no tags. The "file:" prefix makes ffprobe read
// the path as a local file whatever characters it holds.
QJsonObject probe(const QString &path)
{
    QByteArray out;
    runTool(Fixtures::ffprobe(),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"),
             QStringLiteral("json"), QStringLiteral("-show_streams"),
             QStringLiteral("-show_format"), QStringLiteral("-show_chapters"),
             QStringLiteral("file:") + path},
            &out);
    return QJsonDocument::fromJson(out).object();
}

// Keeps ffprobe's stream order, which the language lists built from the result depend on. A stream
// with no codec_type reads as an empty string and never matches a non-empty type.
QJsonArray streamsOf(const QJsonObject &probed, const QString &type)
{
    QJsonArray found;
    for (const QJsonValue &s : probed.value(u"streams").toArray())
        if (s.toObject().value(u"codec_type").toString() == type)
            found << s;
    return found;
}

// Joins the language tag of each stream in order. A stream with no tags or no language contributes
// an empty string, so two untagged streams give "," rather than "".
QString languages(const QJsonArray &streams)
{
    QStringList list;
    for (const QJsonValue &s : streams)
        list << s.toObject().value(u"tags").toObject().value(u"language").toString();
    return list.join(u',');
}

// The output a run reported on its one report line.
QString outputOf(const CliResult &r)
{
    // trimmed() drops the trailing newline before splitting on tabs. A report line with exactly
    // three fields gives its third as the output path; any other count gives an empty string,
    // which probe then turns into an empty object.
    const QStringList fields = r.out.trimmed().split(u'\t');
    return fields.size() == 3 ? fields[2] : QString();
}

} // namespace

// Qt Test runs initTestCase before any other slot, so every test can rely on the inputs it builds
// in m_dir. Each *_data slot supplies the rows its matching test is run once per.
class StreamsCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyProfile_data();
    void everyProfile();
    void trackRules_data();
    void trackRules();
    void burnedSubtitle_data();
    void burnedSubtitle();
    void pictureSubtitles_data();
    void pictureSubtitles();
    void longInputCutShortIsError();
    void missingSoundTrackIsError();
    void shortTrackIsErrorUnderFull_data();
    void shortTrackIsErrorUnderFull();
    void surroundSoundTheCodecRefuses_data();
    void surroundSoundTheCodecRefuses();

private:
    // The environment defaults to the test's own, so only the fake-encoder tests pass a changed
    // one.
    CliResult convert(const QStringList &options, const QString &input,
                      const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

    // All inputs, outputs and grabbed frames live under this directory, which is removed with the
    // object.
    QTemporaryDir m_dir;
    // The main input film, set in initTestCase and converted by most tests.
    QString m_input;
    QString m_pictureInput; // the film with a picture subtitle instead of text
};

// Builds the shared inputs: a 2 s film with one picture track, two sound tracks, an English
// subtitle, two chapters, a font attachment and format tags; a German subtitle file beside it; and
// a copy that carries a picture subtitle in place of the text one.
void StreamsCli::initTestCase()
{
    // A skip inside initTestCase skips every test in the class, not just this slot.
    if (Fixtures::ffmpeg().isEmpty() || Fixtures::ffprobe().isEmpty())
        QSKIP("ffmpeg or ffprobe is not installed");
    QVERIFY(m_dir.isValid());
    const QString in = m_dir.filePath(QStringLiteral("in"));
    QDir().mkpath(in);
    // True only when the file opens and every byte of the text is written.
    const auto write = [](const QString &path, const QByteArray &text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    const QString srt = m_dir.filePath(QStringLiteral("inner.srt"));
    // One cue from 0.2 s to 1.8 s, so it is showing at the 1 s frame that burnedSubtitle grabs.
    QVERIFY(write(srt, "1\n00:00:00,200 --> 00:00:01,800\nHello there\n\n"));
    const QString chapters = m_dir.filePath(QStringLiteral("chapters.txt"));
    // Two chapters at a 1/1000 time base: 0 to 1000 ms and 1000 to 2000 ms, covering the 2 s film.
    // This is the source of the chapter count of 2 that everyProfile expects.
    QVERIFY(write(chapters, ";FFMETADATA1\ntitle=Film\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\n"
                            "END=1000\ntitle=One\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=1000\n"
                            "END=2000\ntitle=Two\n"));
    // Only its name and type matter to the container.
    const QString font = m_dir.filePath(QStringLiteral("font.ttf"));
    // 64 bytes of the letter f; the content is never read back.
    QVERIFY(write(font, QByteArray(64, 'f')));
    // The input sits in its own "in" folder, so the German subtitle file written later is the only
    // file beside it.
    m_input = in + QStringLiteral("/film.mkv");
    // Inputs 0 to 3 are a 160x120 picture at 10 fps, tones at 440 Hz and 880 Hz, and the text
    // subtitle, all 2 s or shorter. Input 4 supplies only metadata and chapters. The output's
    // streams are therefore video, English sound, French sound, subtitle, then the attachment,
    // which is why stream 0:2 is the French track. The English track is marked default and the
    // French one cleared, which is what "--audio default" picks from. The French track also gets a
    // title that MKV and WEBM must keep. The last two metadata options set the creation time and
    // location tags that everyProfile checks.
    QVERIFY(runTool(Fixtures::ffmpeg(), {QStringLiteral("-v"),
                                         QStringLiteral("error"),
                                         QStringLiteral("-y"),
                                         QStringLiteral("-f"),
                                         QStringLiteral("lavfi"),
                                         QStringLiteral("-i"),
                                         QStringLiteral("testsrc2=size=160x120:rate=10:duration=2"),
                                         QStringLiteral("-f"),
                                         QStringLiteral("lavfi"),
                                         QStringLiteral("-i"),
                                         QStringLiteral("sine=f=440:d=2"),
                                         QStringLiteral("-f"),
                                         QStringLiteral("lavfi"),
                                         QStringLiteral("-i"),
                                         QStringLiteral("sine=f=880:d=2"),
                                         QStringLiteral("-i"),
                                         srt,
                                         QStringLiteral("-i"),
                                         chapters,
                                         QStringLiteral("-attach"),
                                         font,
                                         QStringLiteral("-metadata:s:t"),
                                         QStringLiteral("mimetype=font/ttf"),
                                         QStringLiteral("-map"),
                                         QStringLiteral("0"),
                                         QStringLiteral("-map"),
                                         QStringLiteral("1"),
                                         QStringLiteral("-map"),
                                         QStringLiteral("2"),
                                         QStringLiteral("-map"),
                                         QStringLiteral("3"),
                                         QStringLiteral("-map_metadata"),
                                         QStringLiteral("4"),
                                         QStringLiteral("-map_chapters"),
                                         QStringLiteral("4"),
                                         QStringLiteral("-c:v"),
                                         QStringLiteral("libx264"),
                                         QStringLiteral("-c:a"),
                                         QStringLiteral("aac"),
                                         QStringLiteral("-c:s"),
                                         QStringLiteral("srt"),
                                         QStringLiteral("-metadata:s:a:0"),
                                         QStringLiteral("language=eng"),
                                         QStringLiteral("-metadata:s:a:1"),
                                         QStringLiteral("language=fra"),
                                         QStringLiteral("-metadata:s:a:1"),
                                         QStringLiteral("title=Français"),
                                         QStringLiteral("-disposition:a:0"),
                                         QStringLiteral("default"),
                                         QStringLiteral("-disposition:a:1"),
                                         QStringLiteral("0"),
                                         QStringLiteral("-metadata:s:s:0"),
                                         QStringLiteral("language=eng"),
                                         QStringLiteral("-metadata"),
                                         QStringLiteral("creation_time=2024-05-01T10:00:00Z"),
                                         QStringLiteral("-metadata"),
                                         QStringLiteral("location=+48.8584+002.2945/"),
                                         m_input}));
    // A subtitle file beside it, in German by its name.
    QVERIFY(
        write(in + QStringLiteral("/film.de.srt"), "1\n00:00:00,500 --> 00:00:01,500\nHallo\n\n"));
    // The same film with a picture subtitle, as a disc holds it: a white box
    // at the bottom from 0.2 to 1.8 s. In a folder of its own, with no file beside.
    const QString sup = m_dir.filePath(QStringLiteral("box.sup"));
    // The box covers rows 90 to 109 of a 120-row frame. That is below the 60% line that
    // burnedSubtitle counts as "above".
    QVERIFY(Fixtures::writePictureSubtitle(sup, QSize(160, 120), QRect(30, 90, 100, 20), 0.2, 1.8));
    QDir().mkpath(m_dir.filePath(QStringLiteral("picture")));
    // Only the picture and sound tracks of the film are mapped, plus the picture subtitle. The
    // copy therefore has no attachment, and its one subtitle is tagged English.
    m_pictureInput = m_dir.filePath(QStringLiteral("picture/disc.mkv"));
    QVERIFY(runTool(
        Fixtures::ffmpeg(),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"),
         m_input, QStringLiteral("-i"), sup, QStringLiteral("-map"), QStringLiteral("0:v"),
         QStringLiteral("-map"), QStringLiteral("0:a"), QStringLiteral("-map"), QStringLiteral("1"),
         QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-metadata:s:s:0"),
         QStringLiteral("language=eng"), m_pictureInput}));
}

// The counter is static, so it is shared by every test in the process. Each run gets a fresh
// destination (out1, out2, ...) and never writes over an earlier output. The destination option
// comes first and the input last, with the caller's options between them.
CliResult StreamsCli::convert(const QStringList &options, const QString &input,
                              const QProcessEnvironment &env)
{
    static int round = 0;
    const QString dest = m_dir.filePath(QStringLiteral("out%1").arg(++round));
    return runCli(QStringList{QStringLiteral("--dest"), dest} + options + QStringList{input}, env);
}

// One row per profile. An empty audio string skips the language comparison; it does not mean there
// are no sound tracks, which audioTracks counts. The note is a substring expected on standard
// error after the input's path. For example, FLV keeps one of the two sound tracks and must say "1
// of 2 sound tracks", and GIF keeps none.
void StreamsCli::everyProfile_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("audio"); // languages of the sound tracks, "" when not kept
    QTest::addColumn<int>("audioTracks");
    QTest::addColumn<QString>("subtitles"); // codec of each subtitle
    QTest::addColumn<int>("attachments");
    QTest::addColumn<int>("chapters");
    QTest::addColumn<bool>("creationTime");
    QTest::addColumn<QString>("note"); // a word of what stderr names as left out

    QTest::newRow("MP4") << "MP4"
                         << "eng,fra" << 2 << "mov_text,mov_text" << 0 << 2 << true
                         << "attachments";
    QTest::newRow("WEBM") << "WEBM"
                          << "eng,fra" << 2 << "webvtt,webvtt" << 0 << 2 << true << "attachments";
    QTest::newRow("MKV") << "MKV"
                         << "eng,fra" << 2 << "subrip,subrip" << 1 << 2 << true << "";
    QTest::newRow("FLV") << "FLV"
                         << "" << 1 << "" << 0 << 0 << false << "1 of 2 sound tracks";
    QTest::newRow("MOV") << "MOV"
                         << "eng,fra" << 2 << "mov_text,mov_text" << 0 << 2 << true
                         << "attachments";
    QTest::newRow("AVI") << "AVI"
                         << "" << 2 << "" << 0 << 0 << false << "subtitles";
    QTest::newRow("MPEG") << "MPEG"
                          << "" << 2 << "" << 0 << 0 << false << "subtitles";
    QTest::newRow("WMV") << "WMV"
                         << "" << 2 << "" << 0 << 2 << false << "subtitles";
    QTest::newRow("GIF") << "GIF"
                         << "" << 0 << "" << 0 << 0 << false << "GIF holds no sound";
    QTest::newRow("TS") << "TS"
                        << "eng,fra" << 2 << "" << 0 << 0 << false << "subtitles";
    QTest::newRow("M3U8") << "M3U8"
                          << "" << 2 << "" << 0 << 0 << false << "subtitles";
    QTest::newRow("WAV") << "WAV"
                         << "" << 1 << "" << 0 << 0 << false << "WAV holds one";
    QTest::newRow("MP3") << "MP3"
                         << "" << 1 << "" << 0 << 2 << true << "MP3 holds one";
}

void StreamsCli::everyProfile()
{
    QFETCH(QString, profile);
    QFETCH(QString, audio);
    QFETCH(int, audioTracks);
    QFETCH(QString, subtitles);
    QFETCH(int, attachments);
    QFETCH(int, chapters);
    QFETCH(bool, creationTime);
    QFETCH(QString, note);
    // Only the profile is given, so every track rule is left at its default.
    const CliResult r = convert({QStringLiteral("--profile"), profile}, m_input);
    // Both the exit code and the report line must say success. On failure, the whole output is
    // printed to show why.
    QVERIFY2(r.code == 0 && r.out.startsWith(u"OK\t"), qPrintable(r.out + r.err));
    const QJsonObject out = probe(outputOf(r));
    const QJsonArray sound = streamsOf(out, QStringLiteral("audio"));
    QCOMPARE(sound.size(), audioTracks);
    // Skipped for rows whose sound tracks carry no checked language.
    if (!audio.isEmpty())
        QCOMPARE(languages(sound), audio);
    QStringList subtitleCodecs;
    for (const QJsonValue &s : streamsOf(out, QStringLiteral("subtitle")))
        subtitleCodecs << s.toObject().value(u"codec_name").toString();
    QCOMPARE(subtitleCodecs.join(u','), subtitles);
    // The file beside the input keeps the language its name gives; MOV names
    // German in its old code.
    if (!subtitles.isEmpty())
        QCOMPARE(languages(streamsOf(out, QStringLiteral("subtitle"))),
                 profile == u"MOV" ? QStringLiteral("eng,ger") : QStringLiteral("eng,deu"));
    // Only MKV expects the font to survive. Every other row expects 0 attachments.
    QCOMPARE(streamsOf(out, QStringLiteral("attachment")).size(), attachments);
    QCOMPARE(out.value(u"chapters").toArray().size(), chapters);
    const QJsonObject tags = out.value(u"format").toObject().value(u"tags").toObject();
    // The check is on a prefix, so a container that writes fractional seconds or a zone suffix
    // still passes. MP3 keeps the time, but it is not asked for a location. Both spellings of the
    // location key are accepted because containers differ in tag case.
    if (creationTime) {
        QVERIFY2(tags.value(u"creation_time").toString().startsWith(u"2024-05-01T10:00:00"),
                 qPrintable(QJsonDocument(tags).toJson()));
        if (profile != u"MP3")
            QVERIFY(tags.contains(u"location") || tags.contains(u"LOCATION"));
    }
    // sound[1] is the French track. It is read only for rows that expect two sound tracks, so the
    // index exists.
    if (profile == u"MKV" || profile == u"WEBM")
        QCOMPARE(sound[1].toObject().value(u"tags").toObject().value(u"title").toString(),
                 QStringLiteral("Français"));
    // With no note, the input's path must not appear on standard error at all. With a note, the
    // path followed by ": " and the note's words must both appear.
    if (note.isEmpty())
        QVERIFY2(!r.err.contains(m_input), qPrintable(r.err));
    else
        QVERIFY2(r.err.contains(m_input + QStringLiteral(": ")) && r.err.contains(note),
                 qPrintable(r.err));
}

// Each row gives the options, the expected sound and subtitle languages in output order, and
// whether standard error must report tracks left out. "fr,en" yields "fra,eng": the order follows
// the option, not the input, and nothing is left out. "default" keeps only English, the track
// marked default.
void StreamsCli::trackRules_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QString>("subtitles");
    QTest::addColumn<bool>("leftOut");
    // Builds an option and its value as two arguments.
    const auto o = [](const char *name, const char *value) {
        return QStringList{QLatin1String(name), QLatin1String(value)};
    };
    QTest::newRow("--audio fra") << o("--audio", "fra") << "fra"
                                 << "eng,deu" << true;
    QTest::newRow("--audio fr,en") << o("--audio", "fr,en") << "fra,eng"
                                   << "eng,deu" << false;
    QTest::newRow("--audio default") << o("--audio", "default") << "eng"
                                     << "eng,deu" << true;
    QTest::newRow("--subtitles none") << o("--subtitles", "none") << "eng,fra"
                                      << "" << true;
    QTest::newRow("--subtitles de") << o("--subtitles", "de") << "eng,fra"
                                    << "deu" << true;
}

void StreamsCli::trackRules()
{
    QFETCH(QStringList, options);
    QFETCH(QString, audio);
    QFETCH(QString, subtitles);
    QFETCH(bool, leftOut);
    // Everything is converted to MKV, which holds every kind of track here, so only the rule under
    // test can drop one.
    const CliResult r =
        convert(options + QStringList{QStringLiteral("--profile"), QStringLiteral("MKV")}, m_input);
    QVERIFY2(r.code == 0 && r.out.startsWith(u"OK\t"), qPrintable(r.out + r.err));
    const QJsonObject out = probe(outputOf(r));
    QCOMPARE(languages(streamsOf(out, QStringLiteral("audio"))), audio);
    QCOMPARE(languages(streamsOf(out, QStringLiteral("subtitle"))), subtitles);
    // What the rule left out is said.
    QVERIFY2(r.err.contains(QStringLiteral(" kept: ")) == leftOut, qPrintable(r.err));
}

// The text row burns the English subtitle by language from the main film. The picture row burns
// the only subtitle of the disc copy.
void StreamsCli::burnedSubtitle_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("rule");
    QTest::newRow("text") << false << "burn:eng";
    QTest::newRow("picture") << true << "burn";
}

// The burned text or picture is in the frame, at the bottom where subtitles
// go, and nowhere else beyond the encoder's noise.
void StreamsCli::burnedSubtitle()
{
    QFETCH(bool, picture);
    QFETCH(QString, rule);
    // Frame 0 comes from a run that drops subtitles and is the baseline. Frame 1 comes from the
    // run that burns one.
    QImage frames[2];
    const QStringList rules = {QStringLiteral("none"), rule};
    for (int i = 0; i < 2; ++i) {
        const CliResult r = convert({QStringLiteral("--profile"), QStringLiteral("MKV"),
                                     QStringLiteral("--subtitles"), rules[i]},
                                    picture ? m_pictureInput : m_input);
        QVERIFY2(r.out.startsWith(u"OK\t"), qPrintable(r.out + r.err));
        // Neither output may carry a subtitle stream. The burned one must be drawn into the
        // picture, not kept as a track.
        QVERIFY(streamsOf(probe(outputOf(r)), QStringLiteral("subtitle")).isEmpty());
        const QString png =
            m_dir.filePath(QStringLiteral("frame%1%2.png").arg(i).arg(picture ? "p" : "t"));
        // "-ss" before "-i" seeks the output to 1 s, inside the 0.2 to 1.8 s span of both
        // subtitles. One frame is written as PNG.
        QVERIFY(runTool(Fixtures::ffmpeg(),
                        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                         QStringLiteral("-ss"), QStringLiteral("1"), QStringLiteral("-i"),
                         QStringLiteral("file:") + outputOf(r), QStringLiteral("-frames:v"),
                         QStringLiteral("1"), png}));
        // Both frames are converted to one format so that pixel() values compare channel by
        // channel.
        frames[i] = QImage(png).convertToFormat(QImage::Format_RGB32);
    }
    QCOMPARE(frames[0].size(), frames[1].size());
    int changed = 0, changedAbove = 0;
    for (int y = 0; y < frames[0].height(); ++y)
        for (int x = 0; x < frames[0].width(); ++x) {
            const QRgb a = frames[0].pixel(x, y), b = frames[1].pixel(x, y);
            // The sum of the channel differences ranges from 0 to 765. A threshold of 120 ignores
            // encoder noise. For example, grey 100 against grey 200 gives 300 and counts as
            // changed; 100 against 130 gives 90 and does not.
            const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b));
            if (d > 120) {
                ++changed;
                // For a 120-row frame this is rows 0 to 71, the part where subtitles do not go.
                if (y < frames[0].height() * 6 / 10)
                    ++changedAbove;
            }
        }
    // At least 21 pixels must differ. At most a twentieth of them may lie above the line; for
    // example, 400 changed pixels allow up to 20 above.
    QVERIFY2(changed > 20, qPrintable(QString::number(changed)));
    QVERIFY2(changedAbove <= changed / 20, qPrintable(QString::number(changedAbove)));
}

void StreamsCli::pictureSubtitles_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("subtitles"); // codecs in the output
    QTest::addColumn<QString>("note");      // on standard error; empty: none
    // The MP4 note names the dropped stream by codec and language and says why it was dropped.
    QTest::newRow("MKV keeps it") << "MKV"
                                  << "hdmv_pgs_subtitle"
                                  << "";
    QTest::newRow("MP4 leaves it out")
        << "MP4"
        << ""
        << "subtitles left out (hdmv_pgs_subtitle eng): MP4 cannot hold them";
}

// A picture subtitle stays a picture where the container takes one, and is
// named where it cannot.
void StreamsCli::pictureSubtitles()
{
    QFETCH(QString, profile);
    QFETCH(QString, subtitles);
    QFETCH(QString, note);
    // The disc copy has exactly one subtitle, so the codec list holds at most one name.
    const CliResult r = convert({QStringLiteral("--profile"), profile}, m_pictureInput);
    QVERIFY2(r.code == 0 && r.out.startsWith(u"OK\t"), qPrintable(r.out + r.err));
    const QJsonArray streams = streamsOf(probe(outputOf(r)), QStringLiteral("subtitle"));
    QStringList codecs;
    for (const QJsonValue &s : streams)
        codecs << s.toObject().value(u"codec_name").toString();
    QCOMPARE(codecs.join(u','), subtitles);
    if (!subtitles.isEmpty())
        QCOMPARE(languages(streams), QStringLiteral("eng"));
    // With no note expected, standard error must not name the input at all.
    if (note.isEmpty())
        QVERIFY2(!r.err.contains(m_pictureInput), qPrintable(r.err));
    else
        QVERIFY2(r.err.contains(note), qPrintable(r.err));
}

// 20 minutes by its header, its data 30 s short: a download cut off. A
// share of 3% of the length would let it pass. Sound at 1 kHz in MOV with
// its index first, so the last 30 s are the file's last bytes.
void StreamsCli::longInputCutShortIsError()
{
    // The input gets its own folder, so no other file sits beside it.
    const QString mov = m_dir.filePath(QStringLiteral("cut/long.mov"));
    QDir().mkpath(QFileInfo(mov).path());
    // The tone is 1 kHz mono 16-bit PCM, which is 2000 bytes per second. 1200 s of it gives the
    // 20-minute length that the header records.
    QVERIFY(runTool(Fixtures::ffmpeg(),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                     QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("sine=f=100:sample_rate=1000:d=1200"), QStringLiteral("-c:a"),
                     QStringLiteral("pcm_s16le"), QStringLiteral("-movflags"),
                     QStringLiteral("+faststart"), mov}));
    QFile file(mov);
    // Cutting 30 × 2000 = 60000 bytes from the end removes exactly the last 30 s of samples.
    QVERIFY(file.resize(file.size() - 30 * 2000));
    // The header still claims 1200 s, so the cut can be found only by reading the data, not by
    // reading the stated length.
    QCOMPARE(qRound(Fixtures::duration(mov)), 1200);
    const CliResult r = convert({QStringLiteral("--profile"), QStringLiteral("WAV")}, mov);
    QVERIFY2(r.out.startsWith(u"Error\t"), qPrintable(r.out + r.err));
}

// An encoder that leaves the second sound track out: the output is short of
// what was planned.
void StreamsCli::missingSoundTrackIsError()
{
    // The fake encoder lives in this temporary folder and is removed when the test ends.
    QTemporaryDir fake;
    // Rebuilds the argument list in place. Each original argument is shifted off the front and, if
    // kept, appended at the back, so after each shift $1 is the next original argument. When
    // "-map" is followed by "0:2" (the French track), both words are dropped, and the list is
    // handed on to the real ffmpeg. For example, "-map 0:1 -map 0:2 out" becomes "-map 0:1 out".
    const QString body =
        QStringLiteral("drop=0\n"
                       "for a do\n"
                       "  shift\n"
                       "  if [ $drop = 1 ]; then drop=0; continue; fi\n"
                       "  if [ \"$a\" = -map ] && [ \"$1\" = 0:2 ]; then drop=1; continue; fi\n"
                       "  set -- \"$@\" \"$a\"\n"
                       "done\n"
                       "exec '%1' \"$@\"\n")
            .arg(Fixtures::ffmpeg());
    const CliResult r = convert({QStringLiteral("--profile"), QStringLiteral("MKV")}, m_input,
                                withFakeEncoder(fake, body));
    // The encoder succeeds, so only the comparison of the output against the plan can report the
    // error.
    QVERIFY2(r.out.startsWith(u"Error\t"), qPrintable(r.out + r.err));
}

void StreamsCli::shortTrackIsErrorUnderFull_data()
{
    // Each row gives the "--check" value and the status the report line must start with.
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("status");
    QTest::newRow("Quick trusts the header") << "quick"
                                             << "OK";
    QTest::newRow("Full decodes it") << "full"
                                     << "Error";
}

// An encoder that cuts the French track to its first second and writes the
// MKV as a stream, which states no length per track: only decoding the
// output shows it short. The check's own decode goes through untouched.
void StreamsCli::shortTrackIsErrorUnderFull()
{
    QFETCH(QString, check);
    QFETCH(QString, status);
    QTemporaryDir fake;
    // The first loop leaves $out as the last argument. When that is "-", the call is the check's
    // own decode and passes straight through. Otherwise, a counter drops the last argument. The
    // script then runs ffmpeg with the second sound output trimmed to 1 s, written as Matroska to
    // standard output, and redirects that output to the path with any "file:" prefix removed.
    const QString body = QStringLiteral("for out do :; done\n"
                                        "[ \"$out\" = - ] && exec '%1' \"$@\"\n"
                                        "n=$#; i=0\n"
                                        "for a do\n"
                                        "  i=$((i+1)); shift\n"
                                        "  [ $i -eq $n ] || set -- \"$@\" \"$a\"\n"
                                        "done\n"
                                        "exec '%1' \"$@\" -filter:a:1 atrim=end=1 -f matroska "
                                        "pipe:1 >\"${out#file:}\"\n")
                             .arg(Fixtures::ffmpeg());
    const CliResult r = convert({QStringLiteral("--profile"), QStringLiteral("MKV"),
                                 QStringLiteral("--check"), check, QStringLiteral("--show-errors")},
                                m_input, withFakeEncoder(fake, body));
    // The status is followed by a tab, so "OK" cannot match the start of some longer word.
    QVERIFY2(r.out.startsWith(status + u'\t'), qPrintable(r.out + r.err));
    // The message names the track by number and language, with the decoded length of the trimmed
    // track.
    if (status == u"Error")
        QVERIFY2(r.err.contains(QStringLiteral("Sound track 2 (fra) decodes to 1.0 s")),
                 qPrintable(r.err));
}

// 5.1 in the side order: Opus refuses it, Vorbis would write its speakers
// mixed up, wmav2 takes two channels. Each converts, remixed.
void StreamsCli::surroundSoundTheCodecRefuses_data()
{
    // The layout column holds either the channel_layout name the output must report or, when it is
    // "2", the channel count.
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("layout");
    QTest::newRow("WEBM") << "WEBM"
                          << "5.1";
    QTest::newRow("MKV") << "MKV"
                         << "5.1";
    QTest::newRow("WMV") << "WMV"
                         << "2";
}
void StreamsCli::surroundSoundTheCodecRefuses()
{
    QFETCH(QString, profile);
    QFETCH(QString, layout);
    // The file is built only by the first row that runs. Later rows reuse it.
    const QString input = m_dir.filePath(QStringLiteral("surround.mkv"));
    if (!QFileInfo::exists(input))
        QVERIFY(
            runTool(Fixtures::ffmpeg(),
                    {QStringLiteral("-v"),
                     QStringLiteral("error"),
                     QStringLiteral("-y"),
                     QStringLiteral("-f"),
                     QStringLiteral("lavfi"),
                     QStringLiteral("-i"),
                     QStringLiteral("testsrc2=s=64x48:r=10:d=1"),
                     QStringLiteral("-f"),
                     QStringLiteral("lavfi"),
                     QStringLiteral("-i"),
                     QStringLiteral("sine=d=1"),
                     QStringLiteral("-filter_complex"),
                     QStringLiteral("[1:a]pan=5.1(side)|FL=c0|FR=c0|FC=c0|LFE=c0|SL=c0|SR=c0[a]"),
                     QStringLiteral("-map"),
                     QStringLiteral("0:v"),
                     QStringLiteral("-map"),
                     QStringLiteral("[a]"),
                     QStringLiteral("-c:v"),
                     QStringLiteral("libx264"),
                     QStringLiteral("-c:a"),
                     QStringLiteral("ac3"),
                     input}));
    const CliResult r = convert({QStringLiteral("--profile"), profile}, input);
    QVERIFY2(r.out.startsWith(u"OK\t"), qPrintable(r.out + r.err));
    const QJsonArray sound = streamsOf(probe(outputOf(r)), QStringLiteral("audio"));
    // The input has one sound track, and the output must keep exactly one.
    QCOMPARE(sound.size(), 1);
    const QJsonObject track = sound.first().toObject();
    // For WMV the channel count is compared as text, so 2 channels give "2". Otherwise the layout
    // name must be plain "5.1", which a "5.1(side)" result fails.
    QCOMPARE(layout == u"2" ? QString::number(track.value(u"channels").toInt())
                            : track.value(u"channel_layout").toString(),
             layout);
}

// Runs the tests with a core application and no GUI. The moc output is included because the
// Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(StreamsCli)
#include "tst_streamscli.moc"
