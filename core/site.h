#pragma once

#include <QString>

namespace Site {

// The maker's web site host (host or host:port): AMBRELL_SITE from the
// environment when set, otherwise the host chosen at build time.
QString host();

// The help page address: "http://" + host + "/help/" + slug + "/".
QString helpAddress(const QString &siteHost, const QString &product);
// ASCII A-Z lowered, every blank a dash.
QString helpSlug(const QString &product);

} // namespace Site
