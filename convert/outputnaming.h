#pragma once

#include <QString>

// destination + "/" + base name of the input + "." + profile in lower case.
// The destination is used exactly as given.
QString OutputPathFor(const QString &destination, const QString &inputPath, const QString &profile);

// `path`, or the first of "base (2).ext", "base (3).ext", … that names no
// existing file (a folder of that name does not count).
QString UniqueFileName(const QString &path);

// The size in bytes, or -1 when no file is found.
qint64 GetFileSize64(const QString &path);
