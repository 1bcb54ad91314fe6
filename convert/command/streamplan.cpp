/*
 * Turns an encode request and the probed input into the encoder's stream-mapping switches, plus
 * log notes on what was left out and why. planStreams plans the subtitles into a separate plan
 * first, because burning a picture subtitle makes the graph complex, and that changes whether the
 * picture gets a -map of its own. It then plans the picture and the sound tracks, merges the
 * subtitle result, and finishes with attachments, tags and chapters. Each planner appends to one
 * StreamPlan: map lists, per-stream codec, filter and language switches numbered by the running
 * counts in plan.planned, and notes. Files beside the input become extra -i inputs, numbered from
 * StreamInputs.firstFile.
 */
#include "convert/command/streamplan.h"

#include "convert/command/encodercommand.h"
#include "convert/command/qualityswitches.h"
#include "convert/filters/filterchain.h"
#include "convert/format/containerstreams.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using Kind = StreamFacts::Kind;

// Keeps the input's order, so the first stream of a kind is the first one ffprobe listed.
QList<StreamFacts> streamsOf(const InputFacts &input, Kind kind)
{
    QList<StreamFacts> list;
    for (const StreamFacts &stream : input.streams)
        if (stream.kind == kind)
            list << stream;
    return list;
}

// The default track, else the first.
StreamFacts defaultOf(const QList<StreamFacts> &tracks)
{
    for (const StreamFacts &track : tracks)
        if (track.isDefault)
            return track;
    // constFirst needs a non-empty list. chooseAudio calls this only after checking that all is
    // not empty, or with a chosen list of more than one track.
    return tracks.constFirst();
}

// Tracks of the wanted languages, in the order they are wanted.
template <typename T> QList<T> byLanguage(const QList<T> &tracks, const QStringList &languages)
{
    // Goes language by language, so tracks matching the first wanted language come first, whatever
    // their place in the input. The contains check stops a track that matches two wanted languages
    // from being added twice. An empty language list gives an empty result.
    QList<T> chosen;
    for (const QString &language : languages)
        for (const T &track : tracks)
            if (languageMatches(track.language, language) && !chosen.contains(track))
                chosen << track;
    return chosen;
}

// A language tag the output would lose or never get: a file's, which has
// none of its own, or one MOV writes only in its bibliographic form.
void appendLanguage(const EncodeRequest &r, const QString &stream, const QString &language,
                    bool fromFile, QStringList &args)
{
    // An input track's tag gets no switch of its own here; only a file's non-empty language is
    // written as it is.
    QString written = fromFile ? language : QString();
    if (containerStreams(r.profile).bibliographicLanguages) {
        // A container that wants the bibliographic form gets it whenever that form differs from
        // the tag as given. A tag already in that form adds a switch only when it came from a
        // file.
        const QString normal = normalLanguage(language);
        if (!normal.isEmpty() && bibliographicLanguage(normal) != language)
            written = bibliographicLanguage(normal);
    }
    if (!written.isEmpty())
        args << QStringLiteral("-metadata:s:") + stream << QStringLiteral("language=") + written;
}

// The kept sound tracks in output order, and the reason planAudio logs when fewer than all were
// kept.
struct AudioChoice
{
    QList<StreamFacts> tracks;
    QString why; // when some were left out
};

AudioChoice chooseAudio(const EncodeRequest &r, const QList<StreamFacts> &all)
{
    AudioChoice choice;
    // An input without sound gives an empty choice and no note.
    if (all.isEmpty())
        return choice;
    const ContainerStreams &container = containerStreams(r.profile);
    // A container that holds no sound keeps no track, whatever the audio rule, and the note names
    // the profile.
    if (container.audioTracks == ContainerStreams::Tracks::None) {
        choice.why =
            QCoreApplication::translate("StreamPlan", "%1 holds no sound").arg(r.profile.name());
        return choice;
    }
    switch (r.audioRule.mode) {
    case AudioRule::Mode::All:
        choice.tracks = all;
        break;
    case AudioRule::Mode::Default:
        choice.tracks = {defaultOf(all)};
        // The reason is set even when the input has one track; planAudio logs it only when tracks
        // were actually dropped.
        choice.why =
            QCoreApplication::translate("StreamPlan", "the audio rule keeps the default track");
        break;
    case AudioRule::Mode::Languages:
        choice.tracks = byLanguage(all, r.audioRule.languages);
        choice.why = QCoreApplication::translate("StreamPlan", "the audio rule keeps %1")
                         .arg(r.audioRule.languages.join(u','));
        // No track matched any wanted language, so the default (or first) is kept and the output
        // still has sound; the note names the languages asked for.
        if (choice.tracks.isEmpty()) {
            choice.tracks = {defaultOf(all)};
            choice.why =
                QCoreApplication::translate("StreamPlan", "no track in %1, the default one kept")
                    .arg(r.audioRule.languages.join(u','));
        }
        break;
    }
    // For a container that holds one track, a language rule keeps its best-ranked match and the
    // other rules keep the default among those chosen. Under All that is the input's default, else
    // its first track.
    if (container.audioTracks == ContainerStreams::Tracks::One && choice.tracks.size() > 1) {
        choice.tracks = {r.audioRule.mode == AudioRule::Mode::Languages ? choice.tracks.constFirst()
                                                                        : defaultOf(choice.tracks)};
        choice.why =
            QCoreApplication::translate("StreamPlan", "%1 holds one").arg(r.profile.name());
    }
    return choice;
}

// Sound encoders that refuse, or mislabel, some tracks: libopus fails the
// whole encode on any layout past two channels but the Vorbis orders
// (5.1(side), 4.0, 2.1), libvorbis writes such a track with its speakers
// mixed up, and wmav2 takes at most two channels. Such a track is remixed to
// the Vorbis layout of the channels the encoder takes.
struct SoundEncoderLimit
{
    const char *encoder;
    // Counted as the track's channels, compared before any layout check.
    int channels;     // the most it takes
    bool vorbisOrder; // beyond two channels, only the Vorbis layouts
};
// An encoder missing from this table never has its tracks remixed.
constexpr SoundEncoderLimit kSoundEncoderLimits[] = {
    {"libopus", 8, true},
    {"libvorbis", 8, true},
    {"wmav2", 2, false},
};
// Indexed by channel count minus one: 1 gives mono, 6 gives 5.1 and 8 gives 7.1.
const char *const kVorbisLayouts[] = {"mono", "stereo", "3.0", "quad", "5.0", "5.1", "6.1", "7.1"};

QString remixedLayoutFor(const QString &encoder, const StreamFacts &track)
{
    const auto limit = std::find_if(
        std::begin(kSoundEncoderLimits), std::end(kSoundEncoderLimits),
        [&](const SoundEncoderLimit &l) { return encoder == QLatin1String(l.encoder); });
    // An unlisted encoder, or a channel count ffprobe did not give (0 or less), leaves the track
    // as it is.
    if (limit == std::end(kSoundEncoderLimits) || track.channels <= 0)
        return QString();
    // Too many channels are cut to the encoder's most, e.g. a 6-channel track for wmav2 gives 2,
    // so it is remixed to stereo.
    const int channels = std::min(track.channels, limit->channels);
    if (channels == track.channels) {
        const bool vorbis = std::any_of(
            std::begin(kVorbisLayouts), std::end(kVorbisLayouts),
            [&](const char *layout) { return track.channelLayout == QLatin1String(layout); });
        // Within the limit a track keeps its layout when any of these hold: it has at most two
        // channels, the encoder takes any order, its layout is already a Vorbis one, or its layout
        // is unknown. For example, a 6-channel "hexagonal" track for libopus is remixed to "5.1".
        if (channels <= 2 || !limit->vorbisOrder || vorbis || track.channelLayout.isEmpty())
            return QString();
    }
    // channels is between 1 and 8 here, so the index stays inside the table.
    return QLatin1String(kVorbisLayouts[channels - 1]);
}

void planAudio(const EncodeRequest &r, const QString &main, const QString &copiedCodec,
               StreamPlan &plan)
{
    const QString encoder = audioEncoderFor(r.profile);
    const QList<StreamFacts> all = streamsOf(r.input, Kind::Audio);
    const AudioChoice choice = chooseAudio(r, all);
    for (const StreamFacts &track : choice.tracks) {
        // out is the track's number among the output's sound streams, read before the count grows,
        // so -c:a:0, -filter:a:0 and a:0 all address the first kept track.
        const QString out = QString::number(plan.planned.audio);
        plan.audioMap << QStringLiteral("-map") << main + u':' + QString::number(track.index);
        // Copying is decided per track: only tracks whose codec equals copiedCodec are copied, and
        // the others in the same output are encoded.
        const bool copied = !copiedCodec.isEmpty() && track.codec == copiedCodec;
        if (copied)
            plan.audioMap << QStringLiteral("-c:a:") + out << QStringLiteral("copy");
        // A copied track is never remixed. An encoded one may get its own filter, e.g. -filter:a:1
        // aformat=channel_layouts=stereo.
        if (const QString layout = copied ? QString() : remixedLayoutFor(encoder, track);
            !layout.isEmpty())
            plan.audioMap << QStringLiteral("-filter:a:") + out
                          << QStringLiteral("aformat=channel_layouts=") + layout;
        appendLanguage(r, QStringLiteral("a:") + out, track.language, false, plan.audioMap);
        plan.planned.audio += 1;
        // A track with no duration of its own (negative) takes the input's, so audioDurations has
        // one entry for each kept track.
        plan.planned.audioDurations << (track.duration >= 0 ? track.duration : r.input.duration);
    }
    // A note only when tracks were dropped, e.g. "1 of 3 sound tracks kept: the audio rule keeps
    // the default track".
    if (choice.tracks.size() < all.size())
        plan.notes << QCoreApplication::translate("StreamPlan", "%1 of %2 sound tracks kept: %3")
                          .arg(choice.tracks.size())
                          .arg(all.size())
                          .arg(choice.why);
}

// Of several streams of a kind none marked default, the encoder marks the
// first, unless a disposition is named: a join that names one says it.
void appendInferredDefault(const QString &kind, int count, bool anyDefault, StreamPlan &plan)
{
    // Nothing for zero or one stream, or when one is already marked. For example, three subtitles
    // with no default add -disposition:s:0 +default.
    if (count > 1 && !anyDefault)
        plan.inferredDefaults << QStringLiteral("-disposition:") + kind + QStringLiteral(":0")
                              << QStringLiteral("+default");
}

// A subtitle stream or file that may go into the output.
struct SubtitleSource
{
    QString input;    // "0" for the input's own, otherwise the file's input number
    int index = 0;    // its number in that input
    int subIndex = 0; // among that input's subtitles, for the subtitles filter
    QString codec;
    QString language;
    QString path; // a file beside the input
    // A bitmap subtitle: it is burned with overlay rather than the subtitles filter, and is copied
    // only where the container lists its codec.
    bool picture = false;
    bool isDefault = false;
    bool forced = false;

    // Equality by input and stream number alone is enough for byLanguage to skip a source it has
    // already chosen.
    bool operator==(const SubtitleSource &o) const { return input == o.input && index == o.index; }
};

QList<SubtitleSource> subtitleSources(const EncodeRequest &r, const StreamInputs &inputs)
{
    QList<SubtitleSource> sources;
    // subIndex counts the input's own subtitles only, matching the si option of the subtitles
    // filter that reads the input file.
    int subIndex = 0;
    for (const StreamFacts &s : streamsOf(r.input, Kind::Subtitle))
        sources << SubtitleSource{
            QString::number(inputs.input), s.index,     subIndex++, s.codec, s.language, QString(),
            s.isPictureSubtitle(),         s.isDefault, s.forced};
    // Files are numbered as encoder inputs from firstFile on, in list order, matching the -i
    // switches planStreams appends in the same order.
    int number = inputs.firstFile;
    // A file is always stream 0 of its own input and counts as text, never default or forced. A
    // burned file is read by its path, so its number goes unused.
    for (const ExternalSubtitle &file : r.externalSubtitles)
        sources << SubtitleSource{QString::number(number++),
                                  0,
                                  0,
                                  file.codec,
                                  file.language,
                                  file.path,
                                  false,
                                  false,
                                  false};
    return sources;
}

// The one burned: the wanted language's, else the default, forced or first.
SubtitleSource burnedOf(const QList<SubtitleSource> &sources, const QStringList &languages)
{
    const QList<SubtitleSource> wanted = byLanguage(sources, languages);
    if (!wanted.isEmpty())
        return wanted.constFirst();
    // No wanted language matched, or none was given: the first default or forced source, else the
    // first. sources is never empty here, since planSubtitles returns when there is none.
    for (const SubtitleSource &s : sources)
        if (s.isDefault || s.forced)
            return s;
    return sources.constFirst();
}

void planBurn(const EncodeRequest &r, const QList<SubtitleSource> &sources, StreamPlan &plan)
{
    // With no picture nothing is burned, and every source is dropped under one note.
    if (r.profile.isAudioOnly() || !r.input.hasVideo) {
        plan.notes << QCoreApplication::translate(
                          "StreamPlan",
                          "subtitles left out (%1): %2 has no picture to burn them into")
                          .arg(sources.size())
                          .arg(r.profile.name());
        return;
    }
    const SubtitleSource burned = burnedOf(sources, r.subtitleRule.languages);
    // A picture subtitle is overlaid from its input stream, which needs -filter_complex. A text
    // one is drawn by the subtitles filter reading the file by path.
    if (burned.picture) {
        plan.burnNeedsComplexGraph = true;
        plan.burnStep = QStringLiteral("[%1:%2]overlay").arg(burned.input).arg(burned.index);
    } else {
        // An input's own subtitle has no path, so the input file is opened and si picks it. A
        // file's subIndex is 0.
        const QString file = burned.path.isEmpty() ? r.inputPath : burned.path;
        plan.burnStep = QStringLiteral("subtitles=filename=") +
                        filterGraphValue(encoderPathArgument(file)) +
                        QStringLiteral(":si=%1").arg(burned.subIndex);
    }
    // Only one source is ever burned; the note counts the rest.
    if (sources.size() > 1)
        plan.notes << QCoreApplication::translate(
                          "StreamPlan",
                          "other subtitles left out (%1): one is burned into the picture")
                          .arg(sources.size() - 1);
}

// The codec a kept subtitle becomes; empty when the container cannot hold it.
QString subtitleCodecFor(const ContainerStreams &c, const SubtitleSource &s)
{
    // A picture subtitle is copied only into a container that lists its codec; no conversion is
    // tried.
    if (s.picture)
        return c.pictureSubtitles.contains(s.codec) ? QStringLiteral("copy") : QString();
    // A container that copies text keeps the forms it lists and converts the others to its
    // fallback. An empty fallback refuses them.
    if (c.textSubtitles == QLatin1String("copy"))
        return c.keptTextForms.contains(s.codec) ? QStringLiteral("copy") : c.textFallback;
    // Otherwise every text subtitle becomes the container's one text codec; an empty one refuses
    // them all.
    return c.textSubtitles;
}

void planSubtitles(const EncodeRequest &r, const StreamInputs &inputs, StreamPlan &plan)
{
    const QList<SubtitleSource> sources = subtitleSources(r, inputs);
    if (sources.isEmpty())
        return;
    const SubtitleRule &rule = r.subtitleRule;
    if (rule.mode == SubtitleRule::Mode::Burn) {
        planBurn(r, sources, plan);
        return;
    }
    // Any mode other than All or Languages keeps no subtitle, and the note below counts them all
    // as left out.
    QList<SubtitleSource> chosen;
    if (rule.mode == SubtitleRule::Mode::All)
        chosen = sources;
    else if (rule.mode == SubtitleRule::Mode::Languages)
        chosen = byLanguage(sources, rule.languages);
    QStringList refused;
    const ContainerStreams &container = containerStreams(r.profile);
    bool anyDefault = false;
    for (const SubtitleSource &s : chosen) {
        const QString codec = subtitleCodecFor(container, s);
        if (codec.isEmpty()) {
            // The refusal names the codec and any language, e.g. "hdmv_pgs_subtitle eng".
            refused << (s.language.isEmpty() ? s.codec : s.codec + u' ' + s.language);
            continue;
        }
        // The output number grows only for kept subtitles, so refused ones leave no gap in -c:s:N.
        const QString out = QString::number(plan.planned.subtitles++);
        plan.otherMap << QStringLiteral("-map") << s.input + u':' + QString::number(s.index)
                      << QStringLiteral("-c:s:") + out << codec;
        // fromFile makes a file's language be written, since its stream carries no tag of its own.
        appendLanguage(r, QStringLiteral("s:") + out, s.language, !s.path.isEmpty(), plan.otherMap);
        anyDefault = anyDefault || s.isDefault;
    }
    // Counts only the subtitles actually kept, and checks only those for a default.
    appendInferredDefault(QStringLiteral("s"), plan.planned.subtitles, anyDefault, plan);
    if (chosen.size() < sources.size())
        plan.notes << QCoreApplication::translate(
                          "StreamPlan", "%1 of %2 subtitles kept: the subtitle rule keeps %3")
                          .arg(chosen.size())
                          .arg(sources.size())
                          .arg(rule.text());
    if (!refused.isEmpty())
        plan.notes << QCoreApplication::translate("StreamPlan",
                                                  "subtitles left out (%1): %2 cannot hold them")
                          .arg(refused.join(QStringLiteral(", ")), r.profile.name());
}

void planVideo(const EncodeRequest &r, const QString &main, bool complexGraph, StreamPlan &plan)
{
    const QList<StreamFacts> videos = streamsOf(r.input, Kind::Video);
    QList<StreamFacts> pictures, covers;
    for (const StreamFacts &v : videos)
        (v.attachedPicture ? covers : pictures) << v;
    // Sound only is what the profile is for: its picture is not missed.
    if (r.profile.isAudioOnly())
        return;
    // Covers are dropped even when the profile keeps a picture, with one note however many there
    // are.
    if (!covers.isEmpty())
        plan.notes << QCoreApplication::translate("StreamPlan", "the cover picture left out");
    if (pictures.isEmpty())
        return;
    // A complex graph's output is the picture; the encoder adds it itself.
    if (!complexGraph)
        plan.videoMap << QStringLiteral("-map")
                      << main + u':' + QString::number(pictures.constFirst().index);
    // At most one picture goes out: the first non-cover video stream in the input's order.
    plan.planned.video = 1;
    plan.planned.videoDuration = pictures.constFirst().duration;
    if (pictures.size() > 1)
        plan.notes << QCoreApplication::translate("StreamPlan",
                                                  "%1 of %2 video streams kept: the first")
                          .arg(1)
                          .arg(pictures.size());
}

void planOthers(const EncodeRequest &r, const QString &main, StreamPlan &plan)
{
    const ContainerStreams &container = containerStreams(r.profile);
    const QList<StreamFacts> attachments = streamsOf(r.input, Kind::Attachment);
    // Every attachment is kept when the container holds them; otherwise all are dropped under one
    // note.
    if (container.attachments) {
        for (const StreamFacts &a : attachments)
            plan.otherMap << QStringLiteral("-map") << main + u':' + QString::number(a.index);
        plan.planned.attachments = int(attachments.size());
        appendInferredDefault(QStringLiteral("t"), plan.planned.attachments,
                              std::any_of(attachments.begin(), attachments.end(),
                                          [](const StreamFacts &a) { return a.isDefault; }),
                              plan);
    } else if (!attachments.isEmpty()) {
        plan.notes << QCoreApplication::translate("StreamPlan",
                                                  "attachments left out (%1): %2 cannot hold them")
                          .arg(attachments.size())
                          .arg(r.profile.name());
    }
    // Counts only the data streams that are lost: a bin_data stream in an input with chapters is
    // not counted, since its chapters are carried over.
    int data = 0;
    for (const StreamFacts &d : streamsOf(r.input, Kind::Data))
        // MP4 and MOV keep chapters as a text track, which ffprobe lists as
        // data; the chapters themselves are carried over.
        if (!(r.input.chapters > 0 && d.codec == QLatin1String("bin_data")))
            ++data;
    if (data > 0)
        plan.notes << QCoreApplication::translate(
                          "StreamPlan",
                          "data streams left out (%1): no profile takes them as they are")
                          .arg(data);
    // Tags are taken from the main input whatever the container. Chapters are mapped only when the
    // container holds them, and otherwise noted if the input has any.
    plan.otherMap << QStringLiteral("-map_metadata") << main;
    if (container.chapters)
        plan.otherMap << QStringLiteral("-map_chapters") << main;
    else if (r.input.chapters > 0)
        plan.notes << QCoreApplication::translate("StreamPlan",
                                                  "chapters left out: %1 cannot hold them")
                          .arg(r.profile.name());
    // Containers that ask for it get +use_metadata_tags, so tags beyond the standard ones are
    // written too.
    if (container.metadataTags)
        plan.otherMap << QStringLiteral("-movflags") << QStringLiteral("+use_metadata_tags");
}

} // namespace

StreamPlan planStreams(const EncodeRequest &r, const QString &copiedAudioCodec)
{
    // The main input is 0. A filter's extra input takes 1 when the profile has a picture, so files
    // beside the input start at 2; otherwise they start at 1.
    const bool overlayInput = !r.profile.isAudioOnly() && !r.filters.extraInput.isEmpty();
    return planStreams(r, copiedAudioCodec, StreamInputs{0, overlayInput ? 2 : 1});
}

StreamPlan planStreams(const EncodeRequest &r, const QString &copiedAudioCodec,
                       const StreamInputs &inputs)
{
    // An empty plan leaves planned.known false, which partsHaveSound and buildJoinCommand read as
    // having no plan.
    StreamPlan plan;
    // Facts without their streams (read by an older probe) promise nothing.
    if (!r.input.known || r.input.streams.isEmpty())
        return plan;
    plan.planned.known = true;
    const QString main = QString::number(inputs.input);
    // Planned first, since burning a picture subtitle makes the graph
    // complex, whose output the encoder then adds itself; mapped after the
    // picture and the sound.
    StreamPlan subtitles;
    const bool hasSubtitles =
        !streamsOf(r.input, Kind::Subtitle).isEmpty() || !r.externalSubtitles.isEmpty();
    // A sound-only profile still plans subtitles under Burn, so that planBurn can note there is no
    // picture to burn them into.
    if (!r.profile.isAudioOnly() || r.subtitleRule.mode == SubtitleRule::Mode::Burn)
        planSubtitles(r, inputs, subtitles);
    else if (hasSubtitles)
        subtitles.notes << QCoreApplication::translate("StreamPlan",
                                                       "subtitles left out: %1 holds sound only")
                               .arg(r.profile.name());
    // The picture gets no -map when the filters are already complex or a burned picture subtitle
    // makes them so.
    planVideo(r, main,
              r.filters.filterSwitch == QLatin1String("-filter_complex") ||
                  subtitles.burnNeedsComplexGraph,
              plan);
    planAudio(r, main, copiedAudioCodec, plan);
    // The subtitle plan's switches are merged after the picture and the sound, so its maps come
    // after theirs.
    plan.otherMap << subtitles.otherMap;
    plan.notes << subtitles.notes;
    plan.burnStep = subtitles.burnStep;
    plan.burnNeedsComplexGraph = subtitles.burnNeedsComplexGraph;
    plan.planned.subtitles = subtitles.planned.subtitles;
    plan.inferredDefaults << subtitles.inferredDefaults;
    planOthers(r, main, plan);
    // Maps go in the order picture, sound, then subtitles, attachments and tags. Files beside the
    // input become inputs only when not burned, since the subtitles filter reads a burned file by
    // path.
    plan.mapArguments = plan.videoMap + plan.audioMap + plan.otherMap;
    // Files read only for the filter that burns one need no input of their own.
    if (r.subtitleRule.mode != SubtitleRule::Mode::Burn)
        for (const ExternalSubtitle &file : r.externalSubtitles)
            plan.inputArguments << QStringLiteral("-i") << encoderPathArgument(file.path);
    return plan;
}

QString streamNotesLine(const QStringList &notes)
{
    // Notes are joined with "; " in the order the planners added them; an empty list gives an
    // empty line.
    return notes.join(QStringLiteral("; "));
}
