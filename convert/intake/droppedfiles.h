#pragma once

#include <QString>
#include <QStringList>

// The extension of a dropped name: from the last "." to the end, dot
// included, ASCII lower-cased; empty when there is no dot or a "/" follows it.
QString dropExtension(const QString &path);
// The video types taken from a drop, a folder scan and the CLI's folders:
// the twelve of the Add Files filter, then the phone and camera types.
const QStringList &videoExtensions();
// A name whose extension is one of videoExtensions().
bool isAcceptedVideoName(const QString &path);

// The two entries of the Add Files dialog's filter.
QString addFilesFilter();
