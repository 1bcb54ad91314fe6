#include "online/updatecheck.h"

#include "core/identity.h"
#include "core/site.h"
#include "core/textutil.h"
#include "online/formpost.h"
#include "platform/systeminfo.h"

#include <QRegularExpression>

#include <exception>
#include <typeinfo>

namespace {
std::atomic<int> runningCheckers{0};
const QString kSettings = QStringLiteral("Settings");
} // namespace

TUpdateCheckResults &UpdateCheckResults()
{
    // Never destroyed: a check still running at exit must not find it gone.
    static auto *results = new TUpdateCheckResults;
    return *results;
}

TCheckEnvironment TCheckEnvironment::system()
{
    TCheckEnvironment env;
    env.Title = AppIdentity.Title;
    env.VersionText = AppIdentity.VersionText;
    env.SiteHost = Site::host();
    env.formPost = [](const QString &url, const QStringList &fields, int timeoutMs) {
        return FormPost(url, fields, timeoutMs);
    };
    env.today = &Platform::todayShortDateText;
    env.machineGuid = &ReadMachineGuid;
    env.localeName = &UserLocaleName;
    env.osDescription = &Platform::osDescription;
    env.openStore = [](const QString &key) { return std::make_shared<TSettingsStore>(key); };
    return env;
}

void RunUpdateCheck(TUpdateCheckResults &r, const TCheckEnvironment &env)
{
    r.CheckFinished.store(false, std::memory_order_relaxed);
    r.Errors.ClearErrorNotes();
    TCheckErrorReport &errors = r.Errors;

    QString key;
    try {
        key = MD5Hex(env.Title);
    } catch (...) {
        errors.AddErrorNote(QStringLiteral("Error: MD5 generate problem!"));
    }
    QString guid;
    try {
        guid = env.machineGuid();
    } catch (...) {
        errors.AddErrorNote(QStringLiteral("Error: GUID generate problem!"));
    }
    try {
        r.Store = env.openStore(key);
    } catch (...) {
        errors.AddErrorNote(QStringLiteral("Error: Registry open problem!"));
    }

    QString storedDay;
    int count = 0;
    r.ShowUpdateSetting = 1;
    if (r.Store) {
        storedDay = r.Store->ReadString(kSettings, QStringLiteral("LastUpdateCheck"), QString());
        count = r.Store->ReadInteger(kSettings, QStringLiteral("LastUpdateCheckCount"), 0);
        r.ShowUpdateSetting = r.Store->ReadInteger(kSettings, QStringLiteral("ShowUpdate"), 1);
    }

    try {
        const QString today = env.today();
        const bool skip = r.ShowUpdateSetting == 0 || (storedDay == today && count >= kDailyLimit);
        if (!skip) {
            QStringList fields = {QStringLiteral("cmd=check"),
                                  QStringLiteral("appname=") + env.Title,
                                  QStringLiteral("version=") + env.VersionText,
                                  QStringLiteral("os=") + env.osDescription()};
            try {
                fields << QStringLiteral("local=") + env.localeName();
            } catch (...) {
                errors.AddErrorNote(QStringLiteral("Error: LocaleName2 problem!"));
            }
            fields << QStringLiteral("guid=") + guid;

            const QString address = env.SiteHost + QStringLiteral("/php/check2.php");
            QString reply;
            bool overHttps = false;
            try {
                reply = env.formPost(QStringLiteral("https://") + address, fields, kCheckTimeoutMs);
                overHttps = true;
            } catch (const std::exception &e) {
                errors.AddErrorNote(QStringLiteral("HTTPS Response:\r") +
                                    QString::fromUtf8(e.what()));
                try {
                    reply =
                        env.formPost(QStringLiteral("http://") + address, fields, kCheckTimeoutMs);
                    errors.ClearErrorNotes();
                } catch (const std::exception &e2) {
                    errors.AddErrorNote(QStringLiteral("HTTP Response:\r") +
                                        QString::fromUtf8(e2.what()));
                }
            }

            const QStringList lines = reply.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
            if (reply.startsWith(QLatin1String("ERROR")))
                errors.AddErrorNote(QStringLiteral("INVALIDSERVERRESPONSE"));
            if (!errors.CheckErrorFlag) {
                const QString result =
                    lines.size() >= 4 ? TagValue(lines[3], QStringLiteral("result")) : QString();
                if (result != QLatin1String("0") && result != QLatin1String("1"))
                    errors.AddErrorNote(QStringLiteral("INVALIDSERVERRESPONSE"));
            }
            if (!errors.CheckErrorFlag) {
                r.ReplyOverHttps = overHttps;
                try {
                    count = storedDay == today ? count + 1 : 1;
                    if (r.Store) {
                        r.Store->WriteString(kSettings, QStringLiteral("LastUpdateCheck"), today);
                        r.Store->WriteInteger(kSettings, QStringLiteral("LastUpdateCheckCount"),
                                              count);
                    }
                } catch (...) {
                }
                try {
                    r.LatestVersion = TagValue(lines.value(0), QStringLiteral("version"));
                    if (r.Store)
                        r.Store->WriteString(kSettings, QStringLiteral("CurrentVersion"),
                                             r.LatestVersion);
                } catch (...) {
                }
                r.DownloadURL = TagValue(lines.value(1), QStringLiteral("url"));
                if (r.LatestVersion != env.VersionText) {
                    const bool numeric =
                        strictInt(QString(r.LatestVersion).remove(u'.')).has_value();
                    if (numeric && r.ShowUpdateSetting == 1 &&
                        (storedDay != today || count < kDailyLimit))
                        r.UpdateAvailable = true;
                }
            }
        }
    } catch (const std::exception &e) {
        errors.AddErrorNote(QString::fromLatin1(typeid(e).name()) + QStringLiteral(" Error:\r") +
                            QString::fromUtf8(e.what()));
    } catch (...) {
        errors.AddErrorNote(QStringLiteral("Exception Error:\r"));
    }
    r.CheckFinished.store(true, std::memory_order_release);
}

void WriteShowUpdate(bool on)
{
    TUpdateCheckResults &r = UpdateCheckResults();
    if (!r.Store)
        return;
    r.Store->WriteInteger(kSettings, QStringLiteral("ShowUpdate"), on ? 1 : 0);
}

TChecker::TChecker(TCheckEnvironment env, TUpdateCheckResults &results)
    : m_env(std::move(env)), m_results(results)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

bool TChecker::anyRunning()
{
    return runningCheckers.load() > 0;
}

void TChecker::run()
{
    ++runningCheckers;
    RunUpdateCheck(m_results, m_env);
    --runningCheckers;
}
