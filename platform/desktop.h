#pragma once

#include <QString>
#include <QUrl>

namespace Platform {

// True for addresses that may go to the web browser: http and https only.
bool isWebAddress(const QUrl &url);
// Opens an http or https address in the user's browser; anything else is
// refused (returns false). Failures are the caller's to ignore.
bool openWebAddress(const QUrl &url);
// Opens a local file with the user's default application for its type.
bool openLocalFile(const QString &path);
// Shows the file selected in the file manager (FileManager1 over D-Bus),
// falling back to opening the containing folder.
void revealInFileManager(const QString &path);

} // namespace Platform
