#pragma once

#include "convert/run/runoptions.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

// Every option of ambrell-cli, in the order of its help: the run options
// come from runOptions(), the command line's own are written here. The
// filters' options come from their own table (filterFlags()).
struct CliOption
{
    enum class Action {
        Profile,
        Destination,
        Preset,
        Name,
        Run, // a row of runOptions()
        Watch,
        DryRun,
        ShowErrors,
        Preview,
        Plan,   // --plan DIR: write the batch as tasks instead of converting
        Root,   // --root DIR: what the plan's names are relative to
        Task,   // --task DIR N
        Status, // --status DIR
        Finish, // --finish DIR
        RangeStart,
        RangeEnd,
        RangeDuration,
        TargetSize,
        Help,
        Version,
        EndOfOptions // "--": in the help only
    };
    Action action;
    RunOptionId run = RunOptionId::Encoder; // Run only
    const char *name = nullptr;             // "dest"; a run option's own name for Run
    const char *shortName = nullptr;        // "h"
    const char *valueName = nullptr;        // "DIR"; null: takes no value
    // The help with its lines broken as shown; %1 and %2 as helpArguments() fills them.
    const char *help = nullptr;
};

const QList<CliOption> &cliOptions();

// The option's names as the parser knows them: "j", "jobs".
QStringList namesOf(const CliOption &option);
// How the help writes the option and its value: "-j, --jobs N".
QString headOf(const CliOption &option);
// The help's description, its lines broken as shown and its defaults filled in.
QString helpOf(const CliOption &option);
// The row for a name as the parser gives it; null when none has it.
const CliOption *cliOptionNamed(const QString &name);
// What a value of the option named `name` may be, made from its row, for a
// usage error: "choose high, balanced, small, default"; empty when nothing
// short can be said.
QString acceptedValuesOf(const QString &name);
// What the parser is told of the options, the filters' among them.
QList<QCommandLineOption> parserOptions();
