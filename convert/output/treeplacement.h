#pragma once

#include <QString>

// Where an entry found in an added folder goes when the folder's tree is
// kept: "<folder's own name>/<subfolders>" below the destination.

// The kept part of `input`'s place, "Trip/day1" for "/v/Trip/day1/a.mp4"
// found in "/v/Trip", or "Trip" for a file right in it. Empty when the entry
// came from no folder, or its path does not lie plainly below that folder
// (a name of "." or "..", an empty one): such an entry goes where loose
// files go.
QString keptSubfolder(const QString &sourceFolder, const QString &input);

// The folder the entry's output is written into.
QString entryOutputFolder(const QString &destination, const QString &sourceFolder,
                          const QString &input, bool keepTree);

// "Trip/day1/a.mp4": the input's path from its added folder's own name on,
// as the job list shows it; empty for a loose file.
QString keptInputName(const QString &sourceFolder, const QString &input);
