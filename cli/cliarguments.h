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
    // -h/--help or --version: print and exit, nothing else is looked at.
    bool help = false;
    bool version = false;
    QStringList files;
};

// Parses the arguments after the program name. On failure returns nothing
// and sets `error` to a one-line message.
std::optional<CliOptions> parseCliArguments(const QStringList &arguments,
                                            const QString &defaultDestination, QString &error);

// The full help for -h/--help: every option with its default.
QString cliUsage();
// The synopsis line, and where to find more, for a usage error.
QString cliUsageShort();
