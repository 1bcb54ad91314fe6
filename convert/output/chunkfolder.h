#pragma once

#include "platform/filelock.h"
#include "platform/filesync.h"

#include <QString>

#include <optional>

// Where an entry's finished chunks wait for their join: the hidden folder
// ".<output's name>.ambrell-chunks" beside the output the entry wanted, locked
// for as long as the entry runs. Its name does not change from run to run, so
// a run after a crash finds the chunks a dead run finished; a stopped, failed
// or finished entry removes it.
class ChunkFolder
{
public:
    // Nothing when the folder cannot be made or a live run holds it.
    static std::optional<ChunkFolder> open(const QString &plainOutput);

    QString path() const { return m_path; }
    // A finished chunk's file, named by a key that tells its input and command.
    QString finishedPath(const QString &key) const;
    // Where its encoder writes it.
    QString workPath(const QString &key) const;
    // The work file is synced, then named finished, then the folder synced: a
    // crash leaves either no chunk or the whole one. Empty on success,
    // otherwise the reason.
    QString keep(const QString &key, Platform::FileSync &sync = Platform::systemFileSync());
    // Removes the folder with all it holds and lets go of the lock.
    void remove();

private:
    QString m_path;
    QString m_token; // this run's: an encoder a dead run left behind writes elsewhere
    Platform::FileLock m_lock;
};
