#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Platform {

// Something exists at `path`, of any kind: a folder, a file, or a link, even
// one that leads nowhere.
bool entryExists(const QString &path);
// Creates the folder `path` with its missing parents. Empty on success,
// otherwise the reason. `created` gets each folder this call made, parents
// first, also when it fails part way.
QString makeFolders(const QString &path, QStringList *created = nullptr);
// Removes the folders `created` (as makeFolders gave them), deepest first,
// each only while it is empty; a folder someone filled meanwhile stays.
void removeCreatedFolders(const QStringList &created);
// What lies at `path`, links followed.
enum class EntryKind { Missing, RegularFile, Folder, Other };
EntryKind kindOf(const QString &path);
// The whole file at `path` when it is a regular file of at most `most` bytes.
// Anything else (a pipe, a device, a folder) is never waited on: nothing.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 most);
// The current folder; empty, with `reason` set, when it cannot be resolved
// (deleted, or longer than PATH_MAX).
QString currentFolder(QString *reason = nullptr);
// One entry of a folder: its name as the bytes on disk.
struct FolderEntry
{
    QByteArray name;
    bool isFolder = false; // otherwise a regular file
    bool isLink = false;   // reached through a symbolic link
};
// The regular files and folders in the folder at `path`, links followed.
// "." and "..", broken links, sockets, devices and pipes are left out. Empty
// when the folder cannot be read. Names are bytes, so none is lost to a
// decoding that would make two names one.
std::vector<FolderEntry> readFolder(const QByteArray &path);
// `path` with every link resolved; empty when it does not lead anywhere.
QByteArray realPath(const QByteArray &path);
// A folder (after links) is at `path`.
bool isFolder(const QByteArray &path);

// The system's text for an errno value.
QString errorText(int error);

} // namespace Platform
