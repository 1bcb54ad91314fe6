#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What a claim on shared storage needs from the system: who and where this
// process is, whether a process of this host still lives, and the file
// operations that stay atomic over NFS (link and rename, never flock alone).
namespace Platform {

QString hostName();
// Changes with every boot: a pid recorded before a reboot names nobody.
QString bootId();
qint64 currentProcessId();
// Whether a process with this id runs on this host (one of another user's counts).
bool processAlive(qint64 pid);

// Hard-links `from` as `to`; EEXIST when `to` is taken, which stays as it
// was. Returns 0 or the errno. Atomic on NFS, where O_EXCL was not always.
int linkNoReplace(const QString &from, const QString &to);
// Sets the file's modification time to now (the server's, on NFS): a
// heartbeat others read. Returns 0 or the errno.
int touchFile(const QString &path);
// Milliseconds since the file was last modified; -1 when it is not there.
qint64 modifiedAgeMs(const QString &path);
// Writes `bytes` as a new file at `path` (fails when the name is taken).
// Returns 0 or the errno.
int writeNewFile(const QString &path, const QByteArray &bytes);

} // namespace Platform
