// The stream plan: from an input's recorded ffprobe facts, the profile and
// the track rules to the encoder's -map/-c switches, what the output should
// hold and the note of what was left out; the rules' words; subtitle files
// beside an input; and the check's judgement of what arrived.
#include "convert/checks/fullcheck.h"
#include "convert/command/encodercommand.h"
#include "convert/command/externalsubtitles.h"
#include "convert/command/streamplan.h"
#include "convert/encoder/inputprobe.h"

#include <QTest>

namespace {

// ffprobe -show_format -show_streams -show_chapters of a Matroska film: H.264,
// English (default) and French AAC, an English SubRip subtitle, a font, two
// chapters (fields nobody reads taken out).
const char kFilm[] =
    R"({"streams":[{"index":0,"codec_name":"h264","profile":"High","codec_type":"video","width":64,"height":48,"pix_fmt":"yuv420p","avg_frame_rate":"10/1","disposition":{},"tags":{"DURATION":"00:00:02.023000000"}},)"
    R"({"index":1,"codec_name":"aac","profile":"LC","codec_type":"audio","sample_rate":"44100","channels":1,"disposition":{"default":1},"tags":{"language":"eng","DURATION":"00:00:02.023000000"}},)"
    R"({"index":2,"codec_name":"aac","profile":"LC","codec_type":"audio","sample_rate":"44100","channels":1,"disposition":{},"tags":{"language":"fra","title":"French","DURATION":"00:00:01.500000000"}},)"
    R"({"index":3,"codec_name":"subrip","codec_type":"subtitle","disposition":{},"tags":{"language":"eng","DURATION":"00:00:01.523000000"}},)"
    R"({"index":4,"codec_type":"attachment","duration":"2.023000","disposition":{},"tags":{}}],)"
    R"("chapters":[{"id":1},{"id":2}],"format":{"format_name":"matroska,webm","duration":"2.023000"}})";

// A DVD rip as ffprobe lists it: MPEG-2, AC-3, a German DVD subtitle.
const char kDvd[] =
    R"({"streams":[{"index":0,"codec_name":"mpeg2video","codec_type":"video","width":720,"height":576,"pix_fmt":"yuv420p","avg_frame_rate":"25/1","disposition":{"default":1}},)"
    R"({"index":1,"codec_name":"ac3","codec_type":"audio","sample_rate":"48000","channels":2,"disposition":{"default":1},"tags":{"language":"deu"},"duration":"60.0"},)"
    R"({"index":2,"codec_name":"dvd_subtitle","codec_type":"subtitle","disposition":{},"tags":{"language":"deu"}}],)"
    R"("format":{"format_name":"matroska,webm","duration":"60.0"}})";

// A film with 5.1 sound in the side order, which libopus refuses as it is.
const char kSurround[] =
    R"({"streams":[{"index":0,"codec_name":"h264","codec_type":"video","width":64,"height":48,"pix_fmt":"yuv420p","avg_frame_rate":"25/1","disposition":{"default":1}},)"
    R"x({"index":1,"codec_name":"ac3","codec_type":"audio","sample_rate":"48000","channels":6,"channel_layout":"5.1(side)","disposition":{"default":1},"duration":"2.0"}],)x"
    R"("format":{"format_name":"matroska,webm","duration":"2.0"}})";

// Every request built here reads from /in/film.mkv, which is why the burn rows expect that exact
// path inside the subtitles filter; only the profile and the recorded facts vary, and the rules
// stay at their defaults until a caller sets them.
EncodeRequest requestOf(const char *probe, Profile profile)
{
    EncodeRequest r;
    r.inputPath = QStringLiteral("/in/film.mkv");
    // The output name takes the profile's own extension, so the MP4 rows write /out/film.mp4 and
    // the MKV rows /out/film.mkv.
    r.outputPath = QStringLiteral("/out/film.") + profile.extension();
    r.profile = profile;
    // The raw probe text goes through the same parser the program uses; the "facts unknown" row
    // passes text that is not JSON and still expects a request the planner accepts.
    r.input = parseInputFacts(QByteArray(probe));
    return r;
}

} // namespace

// Each checking slot is paired with a _data slot whose rows QTest feeds to it one at a time;
// planInTheCommand and filesBeside run once without rows.
class StreamPlanTest : public QObject
{
    Q_OBJECT

private slots:
    void plan_data();
    void plan();
    void planInTheCommand();
    void rules_data();
    void rules();
    void filesBeside();
    void judged_data();
    void judged();
    void tolerance_data();
    void tolerance();
};

// The columns describe one planning case: the probe text, a profile word, the two rule words and
// whether a subtitle file lies beside the input; then the expected -map/-c switches, the four
// counts, a substring of the burn step (empty meaning no burn step at all) and a substring of the
// notes line (empty meaning no notes).
void StreamPlanTest::plan_data()
{
    QTest::addColumn<QByteArray>("probe");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("audioRule");
    QTest::addColumn<QString>("subtitleRule");
    // When true, plan() adds /in/film.de.srt as a German SubRip file, which becomes input 1 in the
    // switches.
    QTest::addColumn<bool>("fileBeside"); // film.de.srt
    QTest::addColumn<QString>("arguments");
    // The four counts are written as one space-separated string in this order, so "1 2 1 1" means
    // one picture, two sound tracks, one subtitle and one attachment.
    QTest::addColumn<QString>("planned"); // video audio subtitles attachments
    QTest::addColumn<QString>("burn");
    QTest::addColumn<QString>("note");

    // The tail closes the rows that keep tags and chapters; the WAV, FLV and GIF rows end with
    // -map_metadata 0 alone, and the DVD MKV row spells the tail out.
    const QByteArray film(kFilm), dvd(kDvd), surround(kSurround);
    const QString tail = QStringLiteral(" -map_metadata 0 -map_chapters 0");
    // MKV holds every kind of stream, so all five are mapped in their input order and the SubRip
    // subtitle is copied as output subtitle 0.
    QTest::newRow("MKV keeps all")
        << film << "MKV"
        << "all"
        << "all" << false << "-map 0:0 -map 0:1 -map 0:2 -map 0:3 -c:s:0 copy -map 0:4" + tail
        << "1 2 1 1"
        << ""
        << "";
    // MP4 turns the SubRip text into mov_text, adds the movflags switch for the tags, and leaves
    // the font (0:4) unmapped, which the note reports with its count.
    QTest::newRow("MP4: mov_text, tags, no font")
        << film << "MP4"
        << "all"
        << "all" << false
        << "-map 0:0 -map 0:1 -map 0:2 -map 0:3 -c:s:0 mov_text" + tail +
               " -movflags +use_metadata_tags"
        << "1 2 1 0"
        << ""
        << "attachments left out (1): MP4 cannot hold them";
    QTest::newRow("WEBM: WebVTT") << film << "WEBM"
                                  << "all"
                                  << "all" << false
                                  << "-map 0:0 -map 0:1 -map 0:2 -map 0:3 -c:s:0 webvtt" + tail
                                  << "1 2 1 0"
                                  << ""
                                  << "attachments left out (1)";
    // The same 5.1(side) track gets an aformat step to plain 5.1 for WEBM and MKV, to stereo for
    // WMV, and no step for MP4; the a:0 in -filter:a:0 counts output sound tracks, not input
    // streams.
    QTest::newRow("WEBM: 5.1(side) remixed to the order Opus takes")
        << surround << "WEBM"
        << "all"
        << "all" << false << "-map 0:0 -map 0:1 -filter:a:0 aformat=channel_layouts=5.1" + tail
        << "1 1 0 0"
        << ""
        << "";
    QTest::newRow("MKV: 5.1(side) in the order Vorbis writes correctly")
        << surround << "MKV"
        << "all"
        << "all" << false << "-map 0:0 -map 0:1 -filter:a:0 aformat=channel_layouts=5.1" + tail
        << "1 1 0 0"
        << ""
        << "";
    QTest::newRow("WMV: 5.1 to the two channels wmav2 takes")
        << surround << "WMV"
        << "all"
        << "all" << false << "-map 0:0 -map 0:1 -filter:a:0 aformat=channel_layouts=stereo" + tail
        << "1 1 0 0"
        << ""
        << "";
    QTest::newRow("MP4: 5.1(side) as it is")
        << surround << "MP4"
        << "all"
        << "all" << false << "-map 0:0 -map 0:1" + tail + " -movflags +use_metadata_tags"
        << "1 1 0 0"
        << ""
        << "";
    // With the rule "all", MP3 can keep only one sound track and takes the one marked default
    // (0:1); no picture is mapped.
    QTest::newRow("MP3: the default track") << film << "MP3"
                                            << "all"
                                            << "all" << false << "-map 0:1" + tail << "0 1 0 0"
                                            << ""
                                            << "1 of 2 sound tracks kept: MP3 holds one";
    // With "fra,eng" the first language of the rule that the input has wins, so French 0:2 is
    // chosen over the default English track.
    QTest::newRow("WAV: the first wanted") << film << "WAV"
                                           << "fra,eng"
                                           << "all" << false << "-map 0:2 -map_metadata 0"
                                           << "0 1 0 0"
                                           << ""
                                           << "1 of 2 sound tracks kept: WAV holds one";
    QTest::newRow("FLV: one track, no subtitles")
        << film << "FLV"
        << "all"
        << "all" << false << "-map 0:0 -map 0:1 -map_metadata 0"
        << "1 1 0 0"
        << ""
        << "subtitles left out (subrip eng): FLV cannot hold them";
    QTest::newRow("GIF: no sound") << film << "GIF"
                                   << "all"
                                   << "none" << false << "-map 0:0 -map_metadata 0"
                                   << "1 0 0 0"
                                   << ""
                                   << "GIF holds no sound";
    // Dropping the English sound track leaves the subtitle as output subtitle 0 still, because
    // -c:s:N counts only the subtitles kept.
    QTest::newRow("--audio fra") << film << "MKV"
                                 << "fra"
                                 << "all" << false
                                 << "-map 0:0 -map 0:2 -map 0:3 -c:s:0 copy -map 0:4" + tail
                                 << "1 1 1 1"
                                 << ""
                                 << "1 of 2 sound tracks kept";
    // No track matches deu, so the default track 0:1 is kept instead of leaving the film silent,
    // and the note names the missing language.
    QTest::newRow("--audio deu: none, the default kept")
        << film << "MKV"
        << "deu"
        << "all" << false << "-map 0:0 -map 0:1 -map 0:3 -c:s:0 copy -map 0:4" + tail << "1 1 1 1"
        << ""
        << "no track in deu";
    // The subtitle rule "none" drops 0:3 but keeps the font 0:4, and the note counts the subtitle
    // left out.
    QTest::newRow("--audio default")
        << film << "MKV"
        << "default"
        << "none" << false << "-map 0:0 -map 0:1 -map 0:4" + tail << "1 1 0 1"
        << ""
        << "0 of 1 subtitles kept";
    // The file beside is mapped as 1:0 after the input's own subtitle, so it is output subtitle 1,
    // converted like the other and tagged with the file's language deu.
    QTest::newRow("file beside: its language")
        << film << "MP4"
        << "all"
        << "all" << true
        << "-map 0:0 -map 0:1 -map 0:2 -map 0:3 -c:s:0 mov_text -map 1:0 -c:s:1 mov_text "
           "-metadata:s:s:1 language=deu" +
               tail + " -movflags +use_metadata_tags"
        << "1 2 2 0"
        << ""
        << "attachments";
    // The two-letter rule "de" reads as deu, so the German file is kept as output subtitle 0 and
    // the English subtitle 0:3 is left out.
    QTest::newRow("--subtitles de picks the file")
        << film << "MKV"
        << "all"
        << "de" << true
        << "-map 0:0 -map 0:1 -map 0:2 -map 1:0 -c:s:0 copy -metadata:s:s:0 language=deu -map 0:4" +
               tail
        << "1 2 1 1"
        << ""
        << "1 of 2 subtitles kept";
    // A burned text subtitle is mapped to no output; the burn step names the input and si=0, the
    // first subtitle of that file, although the stream's overall index is 3.
    QTest::newRow("burn: text through the subtitles filter")
        << film << "MP4"
        << "all"
        << "burn" << false << "-map 0:0 -map 0:1 -map 0:2" + tail + " -movflags +use_metadata_tags"
        << "1 2 0 0"
        << "subtitles=filename=\\'file:/in/film.mkv\\':si=0"
        << "attachments";
    // With burn:deu the German file beside is burned rather than the English subtitle inside the
    // film, which is left out and counted in the note.
    QTest::newRow("burn:deu picks the file")
        << film << "MKV"
        << "all"
        << "burn:deu" << true << "-map 0:0 -map 0:1 -map 0:2 -map 0:4" + tail << "1 2 0 1"
        << "subtitles=filename=\\'file:/in/film.de.srt\\':si=0"
        << "other subtitles left out (1)";
    // MKV copies the DVD picture subtitle; this row writes the tail out in full.
    QTest::newRow("DVD subtitle kept in MKV")
        << dvd << "MKV"
        << "all"
        << "all" << false
        << "-map 0:0 -map 0:1 -map 0:2 -c:s:0 copy -map_metadata 0 -map_chapters 0"
        << "1 1 1 0"
        << ""
        << "";
    QTest::newRow("DVD subtitle kept in MP4")
        << dvd << "MP4"
        << "all"
        << "all" << false
        << "-map 0:0 -map 0:1 -map 0:2 -c:s:0 copy" + tail + " -movflags +use_metadata_tags"
        << "1 1 1 0"
        << ""
        << "";
    // WEBM takes no DVD picture subtitle, so 0:2 is dropped and the note names its codec and
    // language.
    QTest::newRow("DVD subtitle left out of WEBM")
        << dvd << "WEBM"
        << "all"
        << "all" << false << "-map 0:0 -map 0:1" + tail << "1 1 0 0"
        << ""
        << "subtitles left out (dvd_subtitle deu): WEBM cannot hold them";
    // A picture subtitle is burned with overlay instead of the subtitles filter; 0:0 is not mapped
    // because the graph's output becomes the picture.
    QTest::newRow("DVD subtitle burned: laid over, the graph's output mapped by the encoder")
        << dvd << "MP4"
        << "all"
        << "burn" << false << "-map 0:1" + tail + " -movflags +use_metadata_tags"
        << "1 1 0 0"
        << "[0:2]overlay"
        << "";
    // Unparsable facts give no switches, zero counts and no note at all, even though the rule asks
    // for French.
    QTest::newRow("facts unknown: the encoder's own choice") << QByteArray("not json") << "MKV"
                                                             << "fra"
                                                             << "none" << false << ""
                                                             << "0 0 0 0"
                                                             << ""
                                                             << "";
}

// The rule and profile words in the rows are all valid, so the optionals are dereferenced
// directly. With an empty second argument to planStreams no row expects a -c:a copy switch;
// planInTheCommand passes "aac" and gets them.
void StreamPlanTest::plan()
{
    QFETCH(QByteArray, probe);
    QFETCH(QString, profile);
    QFETCH(QString, audioRule);
    QFETCH(QString, subtitleRule);
    QFETCH(bool, fileBeside);
    QFETCH(QString, arguments);
    QFETCH(QString, planned);
    QFETCH(QString, burn);
    QFETCH(QString, note);
    EncodeRequest r = requestOf(probe.constData(), *Profile::parse(profile));
    r.audioRule = *AudioRule::parse(audioRule);
    r.subtitleRule = *SubtitleRule::parse(subtitleRule);
    if (fileBeside)
        r.externalSubtitles = {
            {QStringLiteral("/in/film.de.srt"), QStringLiteral("deu"), QStringLiteral("subrip")}};
    const StreamPlan plan = planStreams(r, QString());
    QCOMPARE(plan.mapArguments.join(u' '), arguments);
    const PlannedStreams &p = plan.planned;
    QCOMPARE(
        QStringLiteral("%1 %2 %3 %4").arg(p.video).arg(p.audio).arg(p.subtitles).arg(p.attachments),
        planned);
    // One recorded length is planned for each kept sound track.
    QCOMPARE(p.audioDurations.size(), qsizetype(p.audio));
    // contains() on an empty expectation always passes, so the next comparison is what makes an
    // empty column mean "no burn step".
    QVERIFY2(plan.burnStep.contains(burn), qPrintable(plan.burnStep));
    QCOMPARE(plan.burnStep.isEmpty(), burn.isEmpty());
    const QString line = streamNotesLine(plan.notes);
    // An empty expected note demands an empty line; otherwise the note only has to appear
    // somewhere in it.
    QVERIFY2(note.isEmpty() ? line.isEmpty() : line.contains(note), qPrintable(line));
}

// In the whole command: the file beside is an input, each sound track's
// own length is planned, a copied track stays copied, and a burned picture
// subtitle makes the graph complex.
void StreamPlanTest::planInTheCommand()
{
    EncodeRequest r = requestOf(kFilm, Profile::Mkv);
    r.externalSubtitles = {
        {QStringLiteral("/in/film.de.srt"), QStringLiteral("deu"), QStringLiteral("subrip")}};
    const StreamPlan plan = planStreams(r, QStringLiteral("aac"));
    // The lengths come from each sound stream's DURATION tag: 00:00:02.023 gives 2.023 and
    // 00:00:01.5 gives 1.5.
    QCOMPARE(plan.planned.audioDurations, (QList<double>{2.023, 1.5}));
    // Both AAC tracks are copied because "aac" is the codec passed to planStreams and both inputs
    // are AAC.
    QVERIFY(plan.mapArguments.join(u' ').contains(u"-map 0:1 -c:a:0 copy -map 0:2 -c:a:1 copy"));
    const QString text = buildEncoderCommand(QStringLiteral("ffmpeg"), r).text();
    QVERIFY2(text.contains(u"-i file:/in/film.mkv -i file:/in/film.de.srt"), qPrintable(text));

    // A DVD picture subtitle burned into MP4 goes through -filter_complex, where the overlay is
    // followed by the even-size step.
    EncodeRequest burn = requestOf(kDvd, Profile::Mp4);
    burn.subtitleRule = *SubtitleRule::parse(u"burn");
    const QStringList args = buildEncoderCommand(QStringLiteral("ffmpeg"), burn).arguments;
    const qsizetype at = args.indexOf(QStringLiteral("-filter_complex"));
    QVERIFY(at > 0);
    QCOMPARE(args.at(at + 1), QStringLiteral("[0:v][0:2]overlay,") + evenSizeStep());
    QVERIFY(!args.contains(QStringLiteral("0:0"))); // the graph's output is the picture
}

// One words column is read both as a sound rule and as a subtitle rule: "default" is refused for
// subtitles, "none" and the burn forms only for sound, and language codes come back as
// three-letter terminology codes (fr to fra, ger to deu, en to eng).
void StreamPlanTest::rules_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("audio");    // as read back; "-" when refused
    QTest::addColumn<QString>("subtitle"); // as read back; "-" when refused
    QTest::newRow("all") << "all"
                         << "all"
                         << "all";
    QTest::newRow("default") << "Default"
                             << "default"
                             << "-";
    QTest::newRow("two-letter and bibliographic codes") << "fr, ger,en"
                                                        << "fra,deu,eng"
                                                        << "fra,deu,eng";
    QTest::newRow("none") << "none"
                          << "-"
                          << "none";
    QTest::newRow("burn") << "burn"
                          << "-"
                          << "burn";
    QTest::newRow("burn:LANG") << "burn:en"
                               << "-"
                               << "burn:eng";
    QTest::newRow("not a language") << "english"
                                    << "-"
                                    << "-";
    QTest::newRow("empty") << ""
                           << "-"
                           << "-";
    QTest::newRow("burn:nothing") << "burn:"
                                  << "-"
                                  << "-";
}

// For an accepted sound rule, its own text must parse back to an equal rule.
void StreamPlanTest::rules()
{
    QFETCH(QString, words);
    QFETCH(QString, audio);
    QFETCH(QString, subtitle);
    const std::optional<AudioRule> a = AudioRule::parse(words);
    QCOMPARE(a ? a->text() : QStringLiteral("-"), audio);
    const std::optional<SubtitleRule> s = SubtitleRule::parse(words);
    QCOMPARE(s ? s->text() : QStringLiteral("-"), subtitle);
    if (a)
        QCOMPARE(AudioRule::parse(a->text()), a);
}

// From a folder listing, only files named after the video's stem with a subtitle extension are
// found; an optional middle part must be a language code (en gives eng, fre gives fra), so
// clip.notes.srt, clip2.srt, clip.txt and the video itself are left out. The codec follows the
// extension, and the result comes in path order, not in the listing's order.
void StreamPlanTest::filesBeside()
{
    const QList<ExternalSubtitle> found = externalSubtitlesFor(
        QStringLiteral("/v/clip.mp4"),
        {QStringLiteral("clip.mp4"), QStringLiteral("clip.srt"), QStringLiteral("clip.en.srt"),
         QStringLiteral("clip.fre.ass"), QStringLiteral("clip.vtt"), QStringLiteral("clip.txt"),
         QStringLiteral("clip.notes.srt"), QStringLiteral("clip2.srt"),
         QStringLiteral("other.srt")});
    const QList<ExternalSubtitle> expected = {
        {QStringLiteral("/v/clip.en.srt"), QStringLiteral("eng"), QStringLiteral("subrip")},
        {QStringLiteral("/v/clip.fre.ass"), QStringLiteral("fra"), QStringLiteral("ass")},
        {QStringLiteral("/v/clip.srt"), QString(), QStringLiteral("subrip")},
        {QStringLiteral("/v/clip.vtt"), QString(), QStringLiteral("webvtt")},
    };
    QCOMPARE(found, expected);
}

// The probe text is ffprobe's flat section output; mkvTwo gives every stream a duration of N/A
// with its real length only in a DURATION tag. The rows spoil it by turning one stream into
// codec_type=data or by shortening the second sound track from 1.45 s to 0.90 s.
void StreamPlanTest::judged_data()
{
    QTest::addColumn<QString>("probe"); // ffprobe's answer to probeArguments()
    QTest::addColumn<QString>("sentence");
    const QString mkvTwo = QStringLiteral(
        "[STREAM]\ncodec_type=video\nduration=N/A\nTAG:DURATION=00:00:02.000000000\n[/STREAM]\n"
        "[STREAM]\ncodec_type=audio\nduration=N/A\nTAG:DURATION=00:00:02.010000000\n[/STREAM]\n"
        "[STREAM]\ncodec_type=audio\nduration=N/A\nTAG:DURATION=00:00:01.450000000\n[/STREAM]\n"
        "[STREAM]\ncodec_type=subtitle\nduration=N/A\n[/STREAM]\n"
        "[FORMAT]\nduration=2.010000\n[/FORMAT]\n");
    // 1.45 s against the planned 1.5 s is 0.05 s short, inside the allowance, so nothing is
    // reported.
    QTest::newRow("all there") << mkvTwo << "";
    QTest::newRow("a sound track missing")
        << QString(mkvTwo).replace(
               QStringLiteral("codec_type=audio\nduration=N/A\nTAG:DURATION=00:00:01.45"),
               QStringLiteral("codec_type=data\nduration=N/A\nTAG:DURATION=00:00:01.45"))
        << "The output holds 1 of the 2 sound tracks planned.";
    // 0.9 s against 1.5 s is 0.6 s short, past the 0.25 s allowed for short clips, so the second
    // track is named with both lengths.
    QTest::newRow("a sound track cut short")
        << QString(mkvTwo).replace(QStringLiteral("00:00:01.45"), QStringLiteral("00:00:00.90"))
        << "Sound track 2 lasts 0.9 s of the input's 1.5 s.";
    QTest::newRow("the subtitle missing")
        << QString(mkvTwo).replace(QStringLiteral("codec_type=subtitle"),
                                   QStringLiteral("codec_type=data"))
        << "The output holds 0 of the 1 subtitles planned.";
    // With no per-stream lengths, the format's 2.0 s stands for every track and covers both 2.0 s
    // and 1.5 s.
    QTest::newRow("no length of its own: the file's counts")
        << QStringLiteral("[STREAM]\ncodec_type=video\nduration=N/A\n[/STREAM]\n"
                          "[STREAM]\ncodec_type=audio\nduration=N/A\n[/STREAM]\n"
                          "[STREAM]\ncodec_type=audio\nduration=N/A\n[/STREAM]\n"
                          "[STREAM]\ncodec_type=subtitle\nduration=N/A\n[/STREAM]\n"
                          "[FORMAT]\nduration=2.000000\n[/FORMAT]\n")
        << "";
}

// The planned side is fixed: one picture, two sound tracks of 2.0 s and 1.5 s, one subtitle; known
// must be true, and an empty sentence means the output passed.
void StreamPlanTest::judged()
{
    QFETCH(QString, probe);
    QFETCH(QString, sentence);
    PlannedStreams planned;
    planned.known = true;
    planned.video = 1;
    planned.audio = 2;
    planned.subtitles = 1;
    planned.audioDurations = {2.0, 1.5};
    QCOMPARE(judgePlannedStreams(parseProbeOutput(probe), planned).sentence, sentence);
}

// Worked numbers: 3 s with 0.24 s missing passes and 0.3 s fails; 60 s with 1.7 s missing (2.8%)
// passes and 1.9 s (3.2%) fails; 1200 s with 1.9 s missing passes, yet 30 s missing fails although
// it is only 2.5%; 7200 s with 216 s missing fails.
void StreamPlanTest::tolerance_data()
{
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("output");
    QTest::addColumn<bool>("covers");
    QTest::newRow("short clip: 0.25 s") << 3.0 << 2.76 << true;
    QTest::newRow("short clip: past 0.25 s") << 3.0 << 2.7 << false;
    QTest::newRow("1 min: 3%") << 60.0 << 58.3 << true;
    QTest::newRow("1 min: past 3%") << 60.0 << 58.1 << false;
    QTest::newRow("20 min: at most 2 s") << 1200.0 << 1198.1 << true;
    QTest::newRow("20 min: 30 s short") << 1200.0 << 1170.0 << false;
    QTest::newRow("2 h: 3.6 min short") << 7200.0 << 6984.0 << false;
}

void StreamPlanTest::tolerance()
{
    QFETCH(double, input);
    QFETCH(double, output);
    QFETCH(bool, covers);
    // The output length comes first and the input length second.
    QCOMPARE(coversInput(output, input), covers);
}

QTEST_GUILESS_MAIN(StreamPlanTest)
#include "tst_streamplan.moc"
