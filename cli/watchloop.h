#pragma once

#include <QStringList>

class CliRun;

// --watch: converts the video files that arrive in `folders` (and below
// them) into `destination`, each arrival a run of its own when none is going
// on, until SIGINT or SIGTERM. Returns the exit code.
int runWatchLoop(CliRun &run, const QStringList &folders, const QString &destination, bool dryRun);

// The line that says what is watched, for how many folders the watch
// found, and where the outputs go.
QString watchingMessage(const QStringList &folders, qsizetype watchedCount,
                        const QString &destination);
