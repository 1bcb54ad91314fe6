#pragma once

#include <QString>

// The extension of a dropped name: from the last "." to the end, dot
// included, ASCII lower-cased; empty when there is no dot or a "/" follows it.
QString dropExtension(const QString &path);
// One of the twelve video types accepted from a drop.
bool isAcceptedVideoName(const QString &path);

// The two entries of the Add Files dialog's filter.
QString addFilesFilter();
