#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace Platform {

// True for addresses that may go to the web browser: http and https only.
bool isWebAddress(const QUrl &url);
// Opens an http or https address in the user's browser; anything else is
// refused (returns false). Failures are the caller's to ignore.
bool openWebAddress(const QUrl &url);
// Opens a local file with the user's default application for its type.
bool openLocalFile(const QString &path);
// Shows the files selected in the file manager: one FileManager1 call for
// all of them over D-Bus, falling back to opening each containing folder
// once. Returns the folders no program could open (empty when all went).
QStringList revealInFileManager(const QStringList &paths);

} // namespace Platform
