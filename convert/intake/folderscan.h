#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// What a folder scan reports: each folder as it is entered, and each video
// file found, in the order the job list should take them.
struct FolderScanSink
{
    std::function<void(const QString &folder)> enteringFolder;
    std::function<void(const QString &file)> foundFile;
    // When set, a folder it returns true for is neither entered nor walked.
    std::function<bool(const QString &folder)> skipFolder = {};
    // The folder the walk stays in by real path; the scanned folder when
    // empty. A link that leads out of it is not followed.
    QString root = {};
    // Told of each such link.
    std::function<void(const QString &path)> leadsOut = {};
};

// Whether `path`, its links followed, lies outside the real folder of
// `root`; false when either cannot be found.
bool leadsOutOf(const QString &path, const QString &root);

// Walks `folder` for video files (videoExtensions()): each folder's own files
// first, then its subfolders, both in natural name order; depth first.
// Hidden entries are left out. Links are followed within the root (see
// FolderScanSink), but a folder already walked (by its real path) is skipped,
// which ends symlink loops; folders that cannot be read give nothing.
// Returns false when `cancel` stopped it.
bool scanFolder(const QString &folder, const FolderScanSink &sink,
                const std::atomic<bool> *cancel = nullptr);

// A folder (after links) is at `path`, whose name may hold bytes that are not
// UTF-8 (see decodeFileName).
bool isFolderPath(const QString &path);

// Expands dropped or named paths in their order: a folder gives its scan; any
// other path is kept when it has a video extension, or always with
// `keepOtherPaths` (files named on the command line, whose errors the run
// reports).
QStringList expandPaths(const QStringList &paths, bool keepOtherPaths);
