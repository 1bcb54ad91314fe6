#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>

// Where an entry of the job list is in its life. Running covers the encoder's
// whole time; its share done is kept beside the state (JobProgress). Skipped:
// a stop came before the entry started (the command line's previews only).
enum class JobState : quint8 { Waiting, Running, Checking, Ok, Error, Stopped, Exists, Skipped };

// The state's word in English, as the status cell, the counts and the command
// line's report lines show it; empty for a waiting or running entry. The
// window translates it only when it shows it.
QString jobStateWord(JobState state);
// The word the saved job list stores for the state; empty for Checking, which
// is saved as Running.
QLatin1StringView savedJobStateName(JobState state);
// The state a saved job list's word stands for; none for an unknown word.
std::optional<JobState> jobStateFromSavedName(QStringView name);
// The state named by its word (jobStateWord); none for an unknown or empty word.
std::optional<JobState> jobStateFromWord(QStringView word);
// "2 Errors": the count of entries in the state as the end of a run says it.
QString countedJobStateWord(JobState state, int count);
// The entry has its output: converted now, or there already.
inline bool hasOutput(JobState state)
{
    return state == JobState::Ok || state == JobState::Exists;
}
