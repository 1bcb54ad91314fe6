#pragma once

#include "cli/cliarguments.h"
#include "convert/jobs/plainjoblist.h"

#include <QStringList>

// What the arguments ask for, with every name made absolute: the files to
// convert, or the folders to watch, and the settings and filters to use.
struct CliInputs
{
    PlainJobList jobs;
    QStringList watchedFolders;
    RunSettings settings;
    FilterOptions filters;
};

// Fills `inputs` from the options. A folder gives the video files under it
// (telling on standard error when there are none). False, with the message
// for a usage error in `error`, when a name cannot be taken.
bool resolveCliInputs(const CliOptions &options, CliInputs &inputs, QString &error);
