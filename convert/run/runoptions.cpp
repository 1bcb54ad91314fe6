/*
 * Defines the table behind runOptions(). Each row gathers what the Settings menu shows, the store
 * key and the command-line switch for one run option. Where present, it reaches a RunSettings
 * field through get and set function pointers, or through getText and setText for the track rules.
 * Choice rows take their words from a RunChoices, which runChoicesOf builds for each enum and
 * chunkChoices builds by hand for the chunk count. Defaults come from a freshly constructed
 * RunSettings, so a row's default is whatever that struct's initialiser gives, and runOption finds
 * a row by id by scanning the same table.
 */
#include "convert/run/runoptions.h"

#include "convert/run/finishaction.h"

#include <QCoreApplication>

#include <iterator>
#include <type_traits>

// The rows follow the enum's order. Their stored words, Mpeg4 and OpenH264, are the same texts
// OptionsMemory writes under Encoder, so the store and the menu agree.
template <> const QList<EnumWord<EncoderChoice>> &EnumWords<EncoderChoice>::rows()
{
    static const QList<EnumWord<EncoderChoice>> table = {
        {EncoderChoice::Mpeg4, "Mpeg4", nullptr, QT_TRANSLATE_NOOP("MainActions", "&Mpeg4")},
        {EncoderChoice::OpenH264, "OpenH264", nullptr,
         QT_TRANSLATE_NOOP("MainActions", "&OpenH264")}};
    return table;
}

// The same context that the QT_TRANSLATE_NOOP captions above are marked with, so their
// translations are found at run time.
template <> const char *EnumWords<EncoderChoice>::context()
{
    return "MainActions";
}

namespace {

// Off and auto in the menu; a count too on the command line and in the store.
const RunChoices &chunkChoices()
{
    static const RunChoices choices = {
        [] {
            // Only these two values reach the menu. A count can come only from the store or the
            // command line, through parse below.
            return QList<int>{kChunksOff, kChunksAuto};
        },
        [](int value) {
            // The stored words and the command-line words are built the same way: off, auto, or
            // the count in digits, so a value of 4 gives "4".
            return value == kChunksOff    ? QStringLiteral("off")
                   : value == kChunksAuto ? QStringLiteral("auto")
                                          : QString::number(value);
        },
        [](int value) {
            return value == kChunksOff    ? QStringLiteral("off")
                   : value == kChunksAuto ? QStringLiteral("auto")
                                          : QString::number(value);
        },
        [](int value) {
            // Only off and auto are ever offered in the menu, so any value that is not off gets
            // the Automatic caption.
            return value == kChunksOff ? QCoreApplication::translate("MainActions", "&Off")
                                       : QCoreApplication::translate("MainActions", "&Automatic");
        },
        [](QStringView text) -> std::optional<int> {
            // Words match regardless of case, so "OFF" and "Auto" both parse.
            if (text.compare(u"off", Qt::CaseInsensitive) == 0)
                return kChunksOff;
            if (text.compare(u"auto", Qt::CaseInsensitive) == 0)
                return kChunksAuto;
            bool ok = false;
            const int count = text.toInt(&ok);
            // A count that does not parse or falls outside 1 to kMostChunks fails, and the caller
            // keeps its own value.
            if (!ok || count < 1 || count > kMostChunks)
                return std::nullopt;
            // One chunk is no split, so "1" parses to kChunksOff while "3" parses to 3.
            return count == 1 ? kChunksOff : count;
        },
        [] { return QStringLiteral("auto|N|off"); }};
    return choices;
}

// Reads any RunSettings member as an int through a pointer-to-member, so bool and enum fields
// share one getter type; for example, openH264 set to true reads as 1.
template <auto Member> int getMember(const RunSettings &settings)
{
    return int(settings.*Member);
}

// Converts the int back to the member's own type, bool or enum, before storing it, the reverse of
// getMember.
template <auto Member> void setMember(RunSettings &settings, int value)
{
    using Value = std::remove_reference_t<decltype(settings.*Member)>;
    settings.*Member = Value(value);
}

// The row's kept function: it passes the chosen action through rememberedFinishAction, and the
// store keeps the result instead of the raw choice.
int keptFinishAction(int chosen)
{
    return int(rememberedFinishAction(FinishAction(chosen)));
}

QString audioText(const RunSettings &s)
{
    return s.audioRule.text();
}

bool setAudioText(RunSettings &s, QStringView text)
{
    // A rule that does not parse leaves audioRule as it was, and the false result tells the caller
    // the words were refused.
    const std::optional<AudioRule> rule = AudioRule::parse(text);
    if (rule)
        s.audioRule = *rule;
    return rule.has_value();
}

QString subtitleText(const RunSettings &s)
{
    return s.subtitleRule.text();
}

bool setSubtitleText(RunSettings &s, QStringView text)
{
    // As with audio, an unparsable rule leaves subtitleRule unchanged and returns false.
    const std::optional<SubtitleRule> rule = SubtitleRule::parse(text);
    if (rule)
        s.subtitleRule = *rule;
    return rule.has_value();
}

// These are the fixed submenu items. The pair of nulls ends the list, which is how
// RunOption::textItems marks its end.
constexpr RunTextItem kAudioItems[] = {
    {"all", QT_TRANSLATE_NOOP("MainActions", "&All Tracks")},
    {"default", QT_TRANSLATE_NOOP("MainActions", "&Default Track Only")},
    {nullptr, nullptr}};

// The same layout as the audio items: three fixed rules, then the null pair that ends the list.
constexpr RunTextItem kSubtitleItems[] = {
    {"all", QT_TRANSLATE_NOOP("MainActions", "&All")},
    {"none", QT_TRANSLATE_NOOP("MainActions", "&None")},
    {"burn", QT_TRANSLATE_NOOP("MainActions", "&Burn into the Picture")},
    {nullptr, nullptr}};

using K = RunOption::Kind;
using Id = RunOptionId;
using S = RunSettings;

// In the Settings menu's order.
constexpr RunOption kRows[] = {
    {Id::Encoder, K::Choice, "encoder", "%1Action", QT_TRANSLATE_NOOP("MainActions", "&Encoder"),
     nullptr, false, nullptr, "encoder", nullptr, "openh264|mpeg4",
     QT_TRANSLATE_NOOP("CliHelp", "openh264 gives H.264 where the container takes it,\n"
                                  "mpeg4 the profile's own encoder (default %1)"),
     &runChoicesOf<EncoderChoice>, &getMember<&S::openH264>, &setMember<&S::openH264>, nullptr},
    {Id::Simultaneous, K::Count, "simultaneous", "simultaneous%1",
     QT_TRANSLATE_NOOP("MainActions", "Simultaneous &Conversions"), nullptr, false,
     "SimultaneousConversions", "jobs", "j", "N",
     QT_TRANSLATE_NOOP("CliHelp", "convert N files at once; 0: one per processor\n"
                                  "(default %1)"),
     nullptr, &getMember<&S::jobs>, &setMember<&S::jobs>, nullptr},
    {Id::CheckOutputs, K::Choice, "checkOutputs", "check%1Action",
     QT_TRANSLATE_NOOP("MainActions", "Check &Outputs"), nullptr, false, "CheckOutputs", "check",
     nullptr, nullptr,
     QT_TRANSLATE_NOOP("CliHelp", "how each output is checked before it is OK: quick\n"
                                  "reads the encoder's log (no write error, and the\n"
                                  "output lasts as long as the input); full also opens\n"
                                  "the output with ffprobe and decodes it whole; none\n"
                                  "trusts the encoder's exit status (default %1)"),
     &runChoicesOf<OutputCheck>, &getMember<&S::check>, &setMember<&S::check>, nullptr},
    {Id::ShowErrors, K::Flag, "showErrors", nullptr,
     QT_TRANSLATE_NOOP("MainActions", "Show E&rrors"), nullptr, false, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, &getMember<&S::showErrors>, &setMember<&S::showErrors>, nullptr},
    {Id::CopyStreams, K::Flag, "copyStreams", nullptr,
     QT_TRANSLATE_NOOP("MainActions", "Cop&y Streams When Possible"),
     QT_TRANSLATE_NOOP("MainActions",
                       "Streams that already have the profile's codec are copied, not encoded"),
     false, "CopyStreams", "copy-streams", nullptr, nullptr,
     QT_TRANSLATE_NOOP("CliHelp", "copy a stream as it is when the profile would make\n"
                                  "the same codec of it and no filter applies (H.264\n"
                                  "only in 8-bit 4:2:0, profiles Baseline, Main or\n"
                                  "High; H.265 and AV1 in 4:2:0, 8 or 10 bits); the\n"
                                  "others are encoded (default: off)"),
     nullptr, &getMember<&S::copyStreams>, &setMember<&S::copyStreams>, nullptr},
    {Id::KeepTree, K::Flag, "keepTree", nullptr,
     QT_TRANSLATE_NOOP("MainActions", "&Keep Folder Structure"), nullptr, true,
     "KeepFolderStructure", "keep-tree", nullptr, nullptr,
     QT_TRANSLATE_NOOP("CliHelp", "put the files found in a FOLDER at the same place\n"
                                  "below DIR/<that folder's name>, creating folders\n"
                                  "as needed; other files go to DIR itself"),
     nullptr, &getMember<&S::keepTree>, &setMember<&S::keepTree>, nullptr},
    {Id::Existing, K::Choice, "existing", "existing%1Action",
     QT_TRANSLATE_NOOP("MainActions", "When the Output E&xists"), nullptr, false,
     "WhenOutputExists", "existing", nullptr, nullptr,
     QT_TRANSLATE_NOOP("CliHelp", "when the output's name is taken: number writes\n"
                                  "\"name (2).ext\"; skip leaves a file whose output is\n"
                                  "there (not empty) unconverted, its line says\n"
                                  "Exists; replace puts the new output over the old\n"
                                  "one once it is complete, never over the input\n"
                                  "(default %1)"),
     &runChoicesOf<ExistingOutput>, &getMember<&S::existing>, &setMember<&S::existing>, nullptr},
    // Suspend and Power Off are kept as Do Nothing: the machine is never
    // suspended or powered off by a choice someone made days ago and forgot.
    {Id::WhenFinished, K::Choice, "whenFinished", "finish%1Action",
     QT_TRANSLATE_NOOP("MainActions", "W&hen Finished"), nullptr, false, "WhenFinished", nullptr,
     nullptr, nullptr, nullptr, &runChoicesOf<FinishAction>, nullptr, nullptr, &keptFinishAction},
    // Chosen beside the profile rather than in the menu.
    {Id::Quality, K::Choice, "quality", nullptr, nullptr, nullptr, false, nullptr, "quality",
     nullptr, nullptr,
     QT_TRANSLATE_NOOP("CliHelp", "the video encoder's own rate control and an audio\n"
                                  "bit rate to match: high keeps the most detail, small\n"
                                  "makes the smallest files; default, the default,\n"
                                  "leaves the encoder's own settings. WAV, MP3 and GIF\n"
                                  "are made the same at every level"),
     &runChoicesOf<Quality>, &getMember<&S::quality>, &setMember<&S::quality>, nullptr},
    {Id::Chunks, K::Choice, "splitLongFiles", "split%1Action",
     QT_TRANSLATE_NOOP("MainActions", "Split &Long Files"),
     QT_TRANSLATE_NOOP("MainActions",
                       "A long file's picture is encoded in chunks at once, then joined"),
     false, "SplitLongFiles", "chunks", nullptr, nullptr,
     QT_TRANSLATE_NOOP("CliHelp", "encode a long file's picture in chunks cut at key\n"
                                  "frames, each at least 30 s, on the slots of --jobs,\n"
                                  "and its sound once, then join them: auto makes as\n"
                                  "many chunks as slots, N that many; finished chunks\n"
                                  "are kept beside the output until it is done, so a\n"
                                  "run again after a crash encodes only those missing\n"
                                  "(default %1)"),
     &chunkChoices, &getMember<&S::chunks>, &setMember<&S::chunks>, nullptr},
    {Id::Audio,
     K::Text,
     "audioTracks",
     "audioTracks%1Action",
     QT_TRANSLATE_NOOP("MainActions", "&Audio Tracks"),
     nullptr,
     true,
     "AudioTracks",
     "audio",
     nullptr,
     "all|default|LANG[,LANG...]",
     QT_TRANSLATE_NOOP("CliHelp", "which sound tracks each output keeps: all (each\n"
                                  "with its language, title and flags), the default\n"
                                  "one, or those in the languages named, in that\n"
                                  "order (fra,eng; the default one when none is).\n"
                                  "WAV, MP3 and FLV hold one: the default or the\n"
                                  "first wanted (default %1)"),
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     &audioText,
     &setAudioText,
     kAudioItems,
     QT_TRANSLATE_NOOP("MainActions", "&Languages..."),
     QT_TRANSLATE_NOOP("MainActions", "Sound tracks in these languages, in order (fra,eng):")},
    {Id::Subtitles,
     K::Text,
     "subtitles",
     "subtitles%1Action",
     QT_TRANSLATE_NOOP("MainActions", "S&ubtitles"),
     nullptr,
     false,
     "Subtitles",
     "subtitles",
     nullptr,
     "all|none|LANG[,...]|burn[:LANG]",
     QT_TRANSLATE_NOOP("CliHelp", "which subtitles each output keeps, with a file\n"
                                  "beside the input (clip.srt, clip.en.srt, .ass,\n"
                                  ".vtt) as one more: all, none, those in the\n"
                                  "languages named, or burn one (LANG's, else the\n"
                                  "default) into the picture after the filters. Text\n"
                                  "becomes the container's form (mov_text in MP4/MOV,\n"
                                  "WebVTT in WEBM); what a container cannot hold is\n"
                                  "left out and named on standard error (default %1)"),
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     &subtitleText,
     &setSubtitleText,
     kSubtitleItems,
     QT_TRANSLATE_NOOP("MainActions", "&Languages..."),
     QT_TRANSLATE_NOOP("MainActions",
                       "Subtitles in these languages (eng,fra), or burn:LANG to burn one:")},
};

} // namespace

// A Text option has no int value, so it gives 0. Otherwise a fresh RunSettings gives the field's
// initialiser, so Encoder gives 1 from openH264 = true. A row with no getter, such as
// WhenFinished, falls back to the first of its choices' values.
int RunOption::defaultValue() const
{
    if (kind == Kind::Text)
        return 0;
    return get ? get(RunSettings()) : choices().values().constFirst();
}

// A Text row gives the words of a default-constructed rule; rows with no getText give a null
// string.
QString RunOption::defaultText() const
{
    return getText ? getText(RunSettings()) : QString();
}

const QList<RunOption> &runOptions()
{
    // Copied once from kRows, keeping the Settings menu's order; later calls return the same list.
    static const QList<RunOption> options(std::begin(kRows), std::end(kRows));
    return options;
}

const RunOption &runOption(RunOptionId id)
{
    // A linear scan over kRows. Every RunOptionId has exactly one row, so a valid id returns
    // before Q_UNREACHABLE.
    for (const RunOption &option : kRows)
        if (option.id == id)
            return option;
    Q_UNREACHABLE();
}
