#pragma once

#include "convert/output/outputnaming.h"
#include "platform/filelock.h"
#include "platform/filesync.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Where an entry's encoder writes until its output is complete, so that a
// finished name only ever holds a finished file: a hidden file beside the
// reserved name, ".<name>.ambrell-<reservation's inode>-<random>.part", locked
// for as long as the entry runs. A playlist and its segments are written
// under their final names into the hidden folder "<that>.d" and the file only
// holds the lock, since the playlist names its segments as they were written.
// Before a playlist's segments are moved out, the file records them (and the
// reservation) by inode, so that only files this entry made are ever removed.
class PartialOutput
{
public:
    // Nothing, with `error` set, when the hidden file cannot be made. The
    // folder is synced once the hidden file is there.
    static std::optional<PartialOutput>
    create(const OutputReservation &reservation, QString &error,
           Platform::FileSync &sync = Platform::systemFileSync());

    // The file (for a playlist, the playlist) the encoder writes.
    QString encoderPath() const;
    // For a playlist, the encoder's segment pattern; otherwise empty.
    QString segmentPattern() const;
    QString lockPath() const { return m_lockPath; }

    // Moves the finished output over the reserved name: each file synced
    // before its rename and the folder after, a playlist's segments before
    // the playlist, so a power cut leaves the old state or the whole output.
    // A segment never replaces a file (a playlist is never replaced): when
    // one of their names is taken, the playlist takes the next free name
    // (and base), and names its segments anew.
    // Empty on success, otherwise the reason.
    QString commit(Platform::FileSync &sync = Platform::systemFileSync());
    // Removes what the encoder wrote, and the segments this entry moved out,
    // and lets go of the lock.
    void remove();
    // The output's name: the reserved one, or the one a playlist moved to.
    QString outputPath() const { return m_reservation.path; }

private:
    struct Moved
    {
        QString path;
        quint64 inode = 0;
    };
    QString moveSegments(Platform::FileSync &sync, const QString &folder);
    QString takeNextBase(const QStringList &segments);
    bool record(const QStringList &segments);
    void removeMoved();

    OutputReservation m_reservation;
    std::vector<Moved> m_moved; // segments moved out, until the playlist follows
    QString m_lockPath;
    QString m_folder; // a playlist's hidden folder
    Platform::FileLock m_lock;
};

// Whether a live run (this one or another) holds the reservation
// `reservedPath` whose inode is `inode`, or the hidden output written for it.
bool heldByLiveRun(const QString &reservedPath, quint64 inode);

// A hidden output of a run that has died holds no lock: each such output in
// `folder` is removed, with the empty name it had reserved. Returns one line
// per output removed, for the log.
QStringList removeDeadPartialOutputs(const QString &folder);
