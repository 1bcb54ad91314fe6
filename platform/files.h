#pragma once

#include <QString>

namespace Platform {

// Something exists at `path`, of any kind: a folder, a file, or a link, even
// one that leads nowhere.
bool entryExists(const QString &path);
// Creates an empty file at `path` only when nothing exists there (a link is
// never followed). Returns 0, or the errno (EEXIST when the name is taken).
int createFileExclusively(const QString &path);
// Creates the folder `path` with its missing parents. Empty on success,
// otherwise the reason.
QString makeFolders(const QString &path);
// The current folder; empty, with `reason` set, when it cannot be resolved
// (deleted, or longer than PATH_MAX).
QString currentFolder(QString *reason = nullptr);
// The system's text for an errno value.
QString errorText(int error);

} // namespace Platform
