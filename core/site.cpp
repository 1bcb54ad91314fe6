/*
 * Finds the web site host and builds the help page address from it and the product name.
 */
#include "core/site.h"

namespace Site {

QString host()
{
    const QString fromEnvironment = qEnvironmentVariable("AMBRELL_SITE").trimmed();
    // A value of only blanks trims to empty and falls back to the build-time host.
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStringLiteral(AMBRELL_SITE_HOST);
}

QString helpSlug(const QString &product)
{
    QString slug = product;
    // Only ASCII capitals and spaces change: "Big Box" becomes "big-box", and every other
    // character stays as it is.
    for (QChar &c : slug) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
        else if (c == u' ')
            c = u'-';
    }
    return slug;
}

QString helpAddress(const QString &siteHost, const QString &product)
{
    return QStringLiteral("http://") + siteHost + QStringLiteral("/help/") + helpSlug(product) +
           u'/';
}

} // namespace Site
