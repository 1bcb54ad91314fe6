#pragma once

#include "platform/filesync.h"

#include <QByteArray>
#include <QString>

namespace Platform {

// A small file read whole, refused when it is not a regular file or larger
// than a bound, so neither a FIFO nor a runaway file can stall or swamp the
// reader.
struct WholeFile
{
    enum class Outcome { Read, Missing, NotRegular, TooLarge, Failed };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;
    int error = 0; // the errno, for Failed
};
WholeFile readWholeFile(const QString &path, qint64 maxBytes);

// Replaces the file at `path` with `bytes` so that a crash or a power cut
// leaves either the old file or the new one, never a part: written to a
// temporary beside it, synced, renamed over it, the folder synced. Returns 0
// or the errno.
int replaceWholeFile(const QString &path, const QByteArray &bytes,
                     FileSync &sync = systemFileSync());
// Removes the file at `path` (nothing there is fine) and syncs its folder.
// Returns 0 or the errno.
int removeFileDurably(const QString &path, FileSync &sync = systemFileSync());

} // namespace Platform
