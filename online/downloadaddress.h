#pragma once

#include <QString>
#include <QUrl>

// The maker's home page: "http://" + host + "/".
QUrl homePage(const QString &siteHost);

// The address the update notice's link opens. The download address comes
// from the network, so only http and https addresses are opened, and from a
// reply over plain http (no authenticated peer) only addresses on the
// maker's own host; anything else, and an empty address, opens the home page.
QUrl chooseDownloadAddress(const QString &downloadUrl, bool replyOverHttps,
                           const QString &siteHost);
