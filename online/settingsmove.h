#pragma once

#include <QString>

// Moving the settings file from where earlier versions kept it to the
// user's config folder, once.
struct SettingsMove
{
    enum Outcome {
        NothingToMove, // no earlier file
        Moved,
        NewerKept, // both exist: the new file is used, the earlier one left as it is
        Failed,    // the earlier file stays where it is; tried again next start
    };
    Outcome outcome = NothingToMove;
    QString message; // for standard error; empty when there is nothing to say
};

// Reads `earlierFile`, writes it whole to `newFile` (a temporary name, synced
// to disk, then renamed over it), and only then removes `earlierFile` and its
// folders left empty up to `configFolder`.
SettingsMove moveEarlierSettings(const QString &earlierFile, const QString &newFile,
                                 const QString &configFolder);
