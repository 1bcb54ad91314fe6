// Any reply of the update service through the check run and the choice of
// the address the notice opens: that address is always http or https, and
// from a reply over plain http it is on the maker's host.
#include "online/downloadaddress.h"
#include "online/updatecheck.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {
const QString kSite = QStringLiteral("www.norvelt.example");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool overHttps = data[0] & 1;
    const QString reply =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    UpdateCheckEnvironment env;
    env.title = QStringLiteral("NORVELT - Ambrell");
    env.versionText = QStringLiteral("2.5");
    env.siteHost = kSite;
    env.formPost = [&](const QString &url, const QStringList &, int) -> QString {
        if (!overHttps && url.startsWith(QLatin1String("https://")))
            throw std::runtime_error("no TLS");
        return reply;
    };
    env.today = [] { return QStringLiteral("13.12.26"); };
    env.machineGuid = [] { return QString(); };
    env.localeName = [] { return QStringLiteral("en-US"); };
    env.osDescription = [] { return QStringLiteral("Linux"); };
    env.openStore = [](const QString &) { return std::shared_ptr<SettingsStore>(); };
    UpdateCheckResults results;
    runUpdateCheck(results, env);
    if (!results.finished)
        std::abort();
    if (results.updateAvailable && results.replyOverHttps != overHttps)
        std::abort();

    const QUrl opened = chooseDownloadAddress(results.downloadUrl, overHttps, kSite);
    const QString scheme = opened.scheme();
    if (!opened.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        std::abort();
    if (opened.host().isEmpty())
        std::abort();
    if (!overHttps &&
        (opened.host().compare(kSite, Qt::CaseInsensitive) != 0 || !opened.userInfo().isEmpty()))
        std::abort();
    return 0;
}
