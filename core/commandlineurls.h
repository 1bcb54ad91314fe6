#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

// The window program's arguments as the local files they name: a
// launcher's %U hands over file: URLs, shells and %F give paths, taken in
// this process's working folder.
QList<QUrl> commandLineUrls(const QStringList &arguments);
