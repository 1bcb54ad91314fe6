#pragma once

#include "convert/filters/filterchain.h"
#include "convert/format/cliprange.h"
#include "convert/run/runsettings.h"

#include <QStringList>

#include <optional>

struct CliOptions
{
    RunSettings settings;
    FilterOptions filters;
    bool dryRun = false;
    bool showErrors = false;
    // --preview T: the picture at T seconds of each file, as a PNG, instead
    // of converting.
    std::optional<double> previewAt;
    // --start, --end, --duration: one range for every file.
    ClipRange range;
    std::optional<double> rangeDuration;
    // The files are folders, watched for new video files until a signal ends it.
    bool watch = false;
    // A plan of tasks for many hosts: written (Plan), one task run (Task),
    // its progress told (Status), or its report made (Finish).
    enum class PlanMode { None, Plan, Task, Status, Finish };
    PlanMode planMode = PlanMode::None;
    QString planFolder;
    QString root;  // --root; empty: "/"
    int task = -1; // --task's number
    // -h/--help or --version: print and exit, nothing else is looked at.
    bool help = false;
    bool version = false;
    QStringList files;
    // What a person should read before the run: what a preset left out.
    QStringList notes;
};

// Parses the arguments after the program name. On failure returns nothing
// and sets `error` to a one-line message.
std::optional<CliOptions> parseCliArguments(const QStringList &arguments,
                                            const QString &defaultDestination, QString &error);

// The full help for -h/--help: every option with its default.
QString cliUsage();
// The synopsis line, and where to find more, for a usage error.
QString cliUsageShort();
