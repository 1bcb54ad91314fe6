/*
 * Maps each JobState to its shown word, its name in the saved list and whether its count takes a
 * plural, all from one table. Lookups by state scan the table with wordsOf; lookups by name or
 * word scan it in the other direction and give nullopt when nothing matches.
 */
#include "convert/jobs/jobstate.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

struct StateWords
{
    JobState state;
    const char *word;            // shown; the translations know it as "JobStatus"
    QLatin1StringView savedName; // in joblist.json: never change one, old files must load
    bool plural;                 // "2 Errors"; "OK" and "Stopped" need no plural
};

// Waiting and Running show no word, so their status cells are blank unless progress fills them.
// Checking and Skipped have no saved name, so they cannot be saved or loaded by name.
constexpr std::array kStateWords{
    StateWords{JobState::Waiting, "", QLatin1StringView("waiting"), false},
    StateWords{JobState::Running, "", QLatin1StringView("running"), false},
    StateWords{JobState::Checking, QT_TRANSLATE_NOOP("JobStatus", "Checking"), QLatin1StringView(),
               false},
    StateWords{JobState::Ok, QT_TRANSLATE_NOOP("JobStatus", "OK"), QLatin1StringView("ok"), false},
    StateWords{JobState::Error, QT_TRANSLATE_NOOP("JobStatus", "Error"), QLatin1StringView("error"),
               true},
    StateWords{JobState::Stopped, QT_TRANSLATE_NOOP("JobStatus", "Stopped"),
               QLatin1StringView("stopped"), false},
    StateWords{JobState::Exists, QT_TRANSLATE_NOOP("JobStatus", "Exists"),
               QLatin1StringView("exists"), false},
    StateWords{JobState::Skipped, QT_TRANSLATE_NOOP("JobStatus", "Skipped"), QLatin1StringView(),
               false},
};

// Every state asked for must have a row here, because the search result is used without a check.
const StateWords &wordsOf(JobState state)
{
    return *std::find_if(kStateWords.begin(), kStateWords.end(),
                         [state](const StateWords &s) { return s.state == state; });
}

} // namespace

QString jobStateWord(JobState state)
{
    return QString::fromLatin1(wordsOf(state).word);
}

QLatin1StringView savedJobStateName(JobState state)
{
    return wordsOf(state).savedName;
}

std::optional<JobState> jobStateFromSavedName(QStringView name)
{
    // Rows without a saved name are skipped, so an empty name never matches Checking or Skipped.
    for (const StateWords &s : kStateWords)
        if (!s.savedName.isEmpty() && name == s.savedName)
            return s.state;
    return std::nullopt;
}

std::optional<JobState> jobStateFromWord(QStringView word)
{
    // Matches the untranslated word only; rows with an empty word never match.
    for (const StateWords &s : kStateWords)
        if (*s.word != '\0' && word == QLatin1StringView(s.word))
            return s.state;
    return std::nullopt;
}

QString countedJobStateWord(JobState state, int count)
{
    // The untranslated word is used with the plural flag: Error with 2 gives "2 Errors", with 1
    // gives "1 Error", and OK with 3 gives "3 OK".
    const StateWords &words = wordsOf(state);
    return QString::number(count) + u' ' + QLatin1StringView(words.word) +
           (words.plural && count != 1 ? QStringLiteral("s") : QString());
}
