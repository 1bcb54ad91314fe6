#pragma once

#include "convert/outputnaming.h"
#include "platform/filelock.h"
#include "platform/filesync.h"

#include <QString>
#include <QStringList>

#include <optional>

// Where an entry's encoder writes until its output is complete, so that a
// finished name only ever holds a finished file: a hidden file beside the
// reserved name, ".<name>.ambrell-<reservation's inode>-<random>.part", locked
// for as long as the entry runs. A playlist and its segments are written
// under their final names into the hidden folder "<that>.d" and the file only
// holds the lock, since the playlist names its segments as they were written.
class PartialOutput
{
public:
    // Nothing, with `error` set, when the hidden file cannot be made.
    static std::optional<PartialOutput> create(const OutputReservation &reservation,
                                               QString &error);

    // The file (for a playlist, the playlist) the encoder writes.
    QString encoderPath() const;
    // For a playlist, the encoder's segment pattern; otherwise empty.
    QString segmentPattern() const;
    QString lockPath() const { return m_lockPath; }

    // Moves the finished output over the reserved name: each file synced
    // before its rename and the folder after, a playlist's segments before
    // the playlist, so a power cut leaves the old state or the whole output.
    // Empty on success, otherwise the reason.
    QString commit(Platform::FileSync &sync = Platform::systemFileSync());
    // Removes what the encoder wrote and lets go of the lock.
    void remove();

private:
    OutputReservation m_reservation;
    QString m_lockPath;
    QString m_folder; // a playlist's hidden folder
    Platform::FileLock m_lock;
};

// A hidden output of a run that has died holds no lock: each such output in
// `folder` is removed, with the empty name it had reserved. Returns one line
// per output removed, for the log.
QStringList removeDeadPartialOutputs(const QString &folder);
