#pragma once

#include "convert/format/cliprange.h"
#include "convert/jobs/jobstate.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The window's job list as it is kept on disk, so that it can come back after
// the program ended without closing (a crash, a kill, a power cut).

struct SavedJob
{
    QString path;
    JobState state = JobState::Waiting; // Running: cut off while converting
    QString sourceFolder;      // the added folder it was found in, if any
    QString destinationFolder; // where it was being written, when Running
    ClipRange range;           // the part to convert; unset in lists written before ranges
};

// What a run was started with (profile, quality, destination, filters…), as
// the names and texts the window's settings use; kept in the list's own
// words, so this layer needs not know them.
using RunChoiceTexts = std::vector<std::pair<QString, QString>>;

struct SavedJobList
{
    QString programVersion;
    std::vector<SavedJob> jobs;
    // The running entries were started with these; empty when no run was
    // under way (a list written before they were kept has none either).
    RunChoiceTexts runChoices;
};

// Bumped whenever the layout changes; a file of another format is ignored.
inline constexpr int kJobListFormat = 1;
// Beyond this a file is not read (nor written): at about 150 bytes an entry,
// a few hundred thousand entries, and a parse that stays under a second.
inline constexpr qint64 kMostJobListBytes = 64 * 1024 * 1024;

QByteArray encodeJobList(const SavedJobList &list);

struct DecodedJobList
{
    std::optional<SavedJobList> list;
    QString problem; // why not, for the log
};
DecodedJobList decodeJobList(const QByteArray &bytes);

// The state saved for an entry in `state`, and whether a run is writing it now.
JobState savedStateOf(JobState state, bool running);
// The entry's state after a restore: what was running or waiting is to be
// converted again, a finished entry keeps its state.
JobState restoredState(JobState saved);
// The entries that did not finish "OK" (nor found their output there
// already): those waiting, those cut off while running, and those that ended
// in an error or were stopped. Each of them still lacks its converted file.
qsizetype unconvertedCount(const SavedJobList &list);
// The folders the running entries were writing into, each once.
std::vector<QString> runningDestinations(const SavedJobList &list);
