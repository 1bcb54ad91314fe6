/*
 * Picks the link the update notice opens. It is downloadUrl itself when that is an http or https
 * address with a host and, for a plain-http reply, on siteHost with no user info; otherwise it is
 * homePage.
 */
#include "online/downloadaddress.h"

QUrl homePage(const QString &siteHost)
{
    return QUrl(QStringLiteral("http://") + siteHost + u'/');
}

QUrl chooseDownloadAddress(const QString &downloadUrl, bool replyOverHttps, const QString &siteHost)
{
    const QUrl url(downloadUrl.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool web = url.isValid() && !url.host().isEmpty() &&
                     (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    if (!web)
        return homePage(siteHost);
    if (!replyOverHttps) {
        const QUrl site(QStringLiteral("http://") + siteHost);
        const bool sameHost =
            url.host().compare(site.host(), Qt::CaseInsensitive) == 0 && url.userInfo().isEmpty();
        if (!sameHost)
            return homePage(siteHost);
    }
    return url;
}
