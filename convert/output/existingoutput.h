#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// What happens when an output's plain name is taken already.
enum class ExistingOutput {
    Number,  // the next free "name (n).ext"
    Skip,    // a non-empty file there: the entry is not converted ("Exists")
    Replace, // the finished output takes the old file's place
};

// "Number", "Skip", "Replace": the settings' values.
QString existingOutputName(ExistingOutput existing);
// "number", "skip", "replace": the values of ambrell-cli --existing.
QString existingOutputCliName(ExistingOutput existing);
// Either form, in any letter case.
std::optional<ExistingOutput> parseExistingOutput(QStringView text);
// Every choice, in the menu's order.
QList<ExistingOutput> allExistingOutputs();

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
