#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Which of an input's sound tracks the output keeps.
struct AudioRule
{
    enum class Mode { All, Default, Languages };
    Mode mode = Mode::All;
    QStringList languages; // Languages: in order of preference, as ISO 639-2 ("fra")

    // "all", "default" or "fra,eng": the command line's and the settings' form.
    QString text() const;
    static std::optional<AudioRule> parse(QStringView text);
    bool isDefault() const { return mode == Mode::All; }
    friend bool operator==(const AudioRule &a, const AudioRule &b)
    {
        return a.mode == b.mode && a.languages == b.languages;
    }
};

// Which subtitles the output keeps, or the one burned into its picture.
struct SubtitleRule
{
    enum class Mode { All, None, Languages, Burn };
    Mode mode = Mode::All;
    QStringList languages; // Languages, or Burn's choice (empty: default, forced or first)

    // "all", "none", "eng,fra", "burn" or "burn:eng".
    QString text() const;
    static std::optional<SubtitleRule> parse(QStringView text);
    bool isDefault() const { return mode == Mode::All; }
    friend bool operator==(const SubtitleRule &a, const SubtitleRule &b)
    {
        return a.mode == b.mode && a.languages == b.languages;
    }
};

// A language as a file names it ("en", "eng", "fre") in ISO 639-2/T ("eng",
// "fra"); empty when it is not a language code.
QString normalLanguage(QStringView code);
// The bibliographic form of an ISO 639-2 code where it has one ("deu" gives
// "ger"); otherwise the code itself.
QString bibliographicLanguage(const QString &code);
// Whether a stream's language tag is one of the wanted ones.
bool languageMatches(const QString &streamLanguage, const QString &wanted);

// For the line of active filters: "; Audio: fra; Subtitles: burn", naming
// only rules that are not the default; empty when both are.
QString trackRulesText(const AudioRule &audio, const SubtitleRule &subtitles);
