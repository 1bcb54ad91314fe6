/*
 * Turns language tags and audio or subtitle rule texts into normalised values, and turns the
 * values back into text. normalLanguage() accepts two or three ASCII letters. It maps common
 * two-letter and bibliographic codes to ISO 639-2/T through a table and keeps other three-letter
 * codes as they are. languageList(), both parse() functions and languageMatches() all go through
 * normalLanguage(), so codes compare equal however a file or a user wrote them. Each text() writes
 * its rule in the form its parse() reads, and trackRulesText() joins the non-default rules for
 * display.
 */
#include "convert/format/trackrules.h"

#include <QCoreApplication>

namespace {

// Two-letter codes and bibliographic three-letter codes of the languages
// most films carry, to their ISO 639-2/T form, which ffmpeg's muxers write.
struct LanguageAlias
{
    const char *alias;
    const char *code;
};

// Searched in turn after lower-casing. A code missing from this table survives normalLanguage()
// only when it has three letters.
constexpr LanguageAlias kAliases[] = {
    {"en", "eng"},  {"fr", "fra"},  {"fre", "fra"}, {"de", "deu"},  {"ger", "deu"}, {"es", "spa"},
    {"it", "ita"},  {"pt", "por"},  {"nl", "nld"},  {"dut", "nld"}, {"ru", "rus"},  {"ja", "jpn"},
    {"zh", "zho"},  {"chi", "zho"}, {"ko", "kor"},  {"pl", "pol"},  {"sv", "swe"},  {"da", "dan"},
    {"no", "nor"},  {"fi", "fin"},  {"cs", "ces"},  {"cze", "ces"}, {"el", "ell"},  {"gre", "ell"},
    {"tr", "tur"},  {"ar", "ara"},  {"he", "heb"},  {"hi", "hin"},  {"hu", "hun"},  {"ro", "ron"},
    {"rum", "ron"}, {"uk", "ukr"},  {"fa", "fas"},  {"per", "fas"}, {"sk", "slk"},  {"slo", "slk"},
    {"ca", "cat"},  {"hr", "hrv"},  {"sr", "srp"},  {"bg", "bul"},  {"th", "tha"},  {"vi", "vie"},
    {"id", "ind"},  {"ms", "msa"},  {"may", "msa"},
};

// Languages parsed from a comma-separated list; empty when one is not a code.
std::optional<QStringList> languageList(QStringView text)
{
    QStringList list;
    // The order of first appearance is kept and repeats are dropped, so "en, eng, fr" gives
    // eng,fra. One bad part, as in "eng,x", rejects the whole list.
    for (const QStringView part : text.split(u',')) {
        const QString code = normalLanguage(part.trimmed());
        if (code.isEmpty())
            return std::nullopt;
        if (!list.contains(code))
            list << code;
    }
    if (list.isEmpty())
        return std::nullopt;
    return list;
}

} // namespace

QString normalLanguage(QStringView code)
{
    // The length and ASCII-letter checks come before any lookup, so "e1" or a name with a
    // non-ASCII letter gives empty.
    if (code.size() < 2 || code.size() > 3)
        return {};
    for (const QChar c : code)
        if (!(c.isLetter() && c.unicode() < 128))
            return {};
    // Lower-cased first, so "FRE" and "fre" both reach the alias that gives "fra".
    const QString lower = code.toString().toLower();
    for (const LanguageAlias &alias : kAliases)
        if (lower == QLatin1String(alias.alias))
            return QLatin1String(alias.code);
    // Other two-letter codes have no form ffmpeg writes; three letters are one.
    return lower.size() == 3 ? lower : QString();
}

// Looks the code up in a fixed pair table. An unlisted code comes back unchanged, so "fra" stays
// "fra".
QString bibliographicLanguage(const QString &code)
{
    static const char *const pairs[][2] = {{"deu", "ger"}, {"nld", "dut"}, {"ell", "gre"},
                                           {"zho", "chi"}, {"isl", "ice"}, {"ces", "cze"},
                                           {"fas", "per"}, {"ron", "rum"}, {"slk", "slo"}};
    for (const auto &pair : pairs)
        if (code == QLatin1String(pair[0]))
            return QLatin1String(pair[1]);
    return code;
}

// Only the stream's tag is normalised here; `wanted` is compared as given, in the form parse()
// stores. A tag "fre" therefore matches "fra", and an empty or malformed tag matches nothing.
bool languageMatches(const QString &streamLanguage, const QString &wanted)
{
    const QString code = normalLanguage(streamLanguage);
    return !code.isEmpty() && code == wanted;
}

// The Languages case breaks out to the join below, so ["fra", "eng"] gives "fra,eng".
QString AudioRule::text() const
{
    switch (mode) {
    case Mode::All:
        return QStringLiteral("all");
    case Mode::Default:
        return QStringLiteral("default");
    case Mode::Languages:
        break;
    }
    return languages.join(u',');
}

std::optional<AudioRule> AudioRule::parse(QStringView text)
{
    // The text is trimmed, then the keywords are tried without regard to case before it is read as
    // a language list. A default-constructed rule is already All.
    text = text.trimmed();
    AudioRule rule;
    if (text.compare(u"all", Qt::CaseInsensitive) == 0)
        return rule;
    if (text.compare(u"default", Qt::CaseInsensitive) == 0) {
        rule.mode = Mode::Default;
        return rule;
    }
    const std::optional<QStringList> list = languageList(text);
    if (!list)
        return std::nullopt;
    rule.mode = Mode::Languages;
    rule.languages = *list;
    return rule;
}

QString SubtitleRule::text() const
{
    switch (mode) {
    case Mode::All:
        return QStringLiteral("all");
    case Mode::None:
        return QStringLiteral("none");
    case Mode::Languages:
        return languages.join(u',');
    case Mode::Burn:
        break;
    }
    // Burn with no chosen language writes "burn". With a language, only the first one is written,
    // as "burn:eng".
    return languages.isEmpty() ? QStringLiteral("burn")
                               : QStringLiteral("burn:") + languages.constFirst();
}

std::optional<SubtitleRule> SubtitleRule::parse(QStringView text)
{
    text = text.trimmed();
    SubtitleRule rule;
    if (text.compare(u"all", Qt::CaseInsensitive) == 0)
        return rule;
    if (text.compare(u"none", Qt::CaseInsensitive) == 0) {
        rule.mode = Mode::None;
        return rule;
    }
    if (text.compare(u"burn", Qt::CaseInsensitive) == 0) {
        rule.mode = Mode::Burn;
        return rule;
    }
    // Exactly one code may follow the colon. "burn: en" gives Burn with ["eng"], while
    // "burn:en,fr" fails because the text after the colon is five characters and not one code.
    if (text.startsWith(u"burn:", Qt::CaseInsensitive)) {
        const QString code = normalLanguage(text.mid(5).trimmed());
        if (code.isEmpty())
            return std::nullopt;
        rule.mode = Mode::Burn;
        rule.languages = {code};
        return rule;
    }
    const std::optional<QStringList> list = languageList(text);
    if (!list)
        return std::nullopt;
    rule.mode = Mode::Languages;
    rule.languages = *list;
    return rule;
}

// Each rule that is not the default adds text starting with "; ". For example, Default audio with
// All subtitles gives "; Audio: default".
QString trackRulesText(const AudioRule &audio, const SubtitleRule &subtitles)
{
    QString text;
    if (!audio.isDefault())
        text += QStringLiteral("; ") +
                QCoreApplication::translate("TrackRules", "Audio: %1").arg(audio.text());
    if (!subtitles.isDefault())
        text += QStringLiteral("; ") +
                QCoreApplication::translate("TrackRules", "Subtitles: %1").arg(subtitles.text());
    return text;
}
