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

// What identifies a file's version on disk: size and modification time to
// the nanosecond. Not valid when nothing is at the path.
struct FileStamp
{
    bool valid = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
};
FileStamp fileStamp(const QString &path);
// The program's folder under the user's cache folder (XDG_CACHE_HOME);
// empty when there is no such folder.
QString cacheFolder();
// The program's folder under the user's data folder: $XDG_DATA_HOME/ambrell,
// or ~/.local/share/ambrell. Empty when there is no such folder.
QString dataFolder();
// The program's folder under the user's state folder: $XDG_STATE_HOME/ambrell,
// or ~/.local/state/ambrell when that is unset or not absolute (as the base
// directory rules say). Empty when there is no home.
QString stateFolder();

} // namespace Platform
