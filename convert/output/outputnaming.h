#pragma once

#include "convert/format/profile.h"
#include "platform/filelock.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// destination + "/" + base name of the input + "." + the profile's extension.
// The destination is used exactly as given.
QString outputPathFor(const QString &destination, const QString &inputPath, Profile profile);

// `text` as an absolute folder: unchanged when absolute, otherwise taken
// relative to `base` (an absolute folder).
QString resolveFolder(const QString &text, const QString &base);

// The numbered files a playlist's encoder writes beside it, as the encoder's
// pattern: "<base>_%d.ts", a "%" of the base written "%_".
QString segmentPatternFor(const QString &playlistPath);
bool isPlaylistPath(const QString &path);
// The segment names in `names` that the playlist `playlistPath` owns by its
// pattern: "<stem>_<n>.ts".
QStringList segmentsOf(const QString &playlistPath, const QStringList &names);


// `path`, or the first of "base (2).ext", "base (3).ext", … whose name is free:
// nothing exists there (a folder or a dangling link counts), and for a
// playlist none of its segment names exists either. Nothing is created.
QString uniqueFileName(const QString &path);

// An output name held for one entry: the file was created empty and
// exclusively, so no other run or entry can be given it.
struct OutputReservation
{
    QString path;           // the output file (for M3U8, the playlist)
    QString segmentPattern; // for a playlist, the encoder's segment pattern
    qint64 suffix = 1;      // 1 for the name as wanted, n for "base (n).ext"
    QString wanted = {};    // the name asked for, whose "(n)" this is
    quint64 inode = 0;      // of the empty file made
    // The name holds an older output, which the finished one replaces: no
    // file was made for the reservation, and none is ever removed for it.
    bool replaces = false;
    // Held while the reservation lives, so another run never finds the empty
    // name unclaimed before its hidden output exists; shared by copies.
    std::shared_ptr<Platform::FileLock> lock = {};

    // The reserved file, while it is the one made for this reservation.
    QStringList files() const;
    // Removes files(). A playlist's segments are not looked for by name: a
    // file of that name may be another entry's (see PartialOutput).
    void removeFiles() const;
};

// Reserves `wanted`, or "base (n).ext" for the first free n (names are tried
// from suffix `firstSuffix` on, 1 being `wanted` itself, so that a caller who
// remembers the last suffix of a folder can skip the names known taken).
// Nothing on failure (the folder is missing or cannot be written), with
// `error` set to the reason.
std::optional<OutputReservation> reserveOutputName(const QString &wanted, QString &error,
                                                   qint64 firstSuffix = 1);

// The size in bytes, or -1 when no file is found.
qint64 fileSizeOf(const QString &path);
