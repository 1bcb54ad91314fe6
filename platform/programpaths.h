#pragma once

#include <QString>

namespace Platform {

// The folder of the running program's own file, without a trailing "/"
// ("/" itself stays "/").
QString programFolder();
// The full path of the running program's own file.
QString programFile();
// The user's desktop folder; empty when it cannot be determined.
QString desktopFolder();
// `name` beside the program when present and executable, otherwise the first
// on PATH; empty when neither exists.
QString findProgram(const QString &name);
// A regular file (not a folder) exists at `path`, links followed.
bool fileExists(const QString &path);
// A folder exists at `path`, links followed.
bool folderExists(const QString &path);

} // namespace Platform
