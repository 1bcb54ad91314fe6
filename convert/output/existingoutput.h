#pragma once

#include "convert/format/enumwords.h"

// What happens when an output's plain name is taken already.
enum class ExistingOutput {
    Number,  // the next free "name (n).ext"
    Skip,    // a non-empty file there: the entry is not converted ("Exists")
    Replace, // the finished output takes the old file's place
};

// "Number", "Skip", "Replace" in the settings; "number", "skip", "replace"
// for ambrell-cli --existing; in the menu's order.
template <>
const QList<EnumWord<ExistingOutput>> &EnumWords<ExistingOutput>::rows();
template <>
const char *EnumWords<ExistingOutput>::context();
using ExistingOutputWords = EnumWords<ExistingOutput>;

// What an entry does about the file at its output's plain name.
struct ExistingDecision
{
    enum class Action {
        Number,  // the plain name if free, else the next free "name (n).ext"
        Skip,    // not converted: the plain name holds its output already
        Replace, // written aside, then moved over the plain name
    };
    Action action = Action::Number;
    // A line for the entry's log when the setting could not be followed.
    QString note = {};
};

// `plainPath` is the output's name without " (n)"; `claimedThisRun` says an
// earlier entry of this run wanted or wrote that name, whose fresh output is
// neither a reason to skip nor a file to replace.
ExistingDecision decideExisting(ExistingOutput setting, const QString &plainPath,
                                const QString &input, bool claimedThisRun);
