#pragma once

#include "online/helpers.h"
#include "online/settingsstore.h"

#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

// What one update check found. Written by the check's thread; read on the
// user-interface thread only once CheckFinished is seen set (acquire), which
// the check stores last (release).
struct TUpdateCheckResults
{
    std::atomic<bool> CheckFinished{false};
    bool UpdateAvailable = false;
    QString LatestVersion;
    QString DownloadURL;
    int ShowUpdateSetting = 0;
    // The valid reply came over https (an authenticated peer).
    bool ReplyOverHttps = false;
    TCheckErrorReport Errors;
    // Opened by the check, kept for WriteShowUpdate afterwards.
    std::shared_ptr<TSettingsStore> Store;
};

// Everything the check takes from the world, so tests can give their own.
struct TCheckEnvironment
{
    QString Title;
    QString VersionText;
    QString SiteHost;
    std::function<QString(const QString &url, const QStringList &fields, int timeoutMs)> formPost;
    std::function<QString()> today;
    std::function<QString()> machineGuid;
    std::function<QString()> localeName;
    std::function<QString()> osDescription;
    std::function<std::shared_ptr<TSettingsStore>(const QString &key)> openStore;

    // The program's own: AppIdentity, the site host, the system's clock.
    static TCheckEnvironment system();
};

inline constexpr int kCheckTimeoutMs = 10000;
inline constexpr int kDailyLimit = 5;

// The check run, start to end; never throws.
void RunUpdateCheck(TUpdateCheckResults &results, const TCheckEnvironment &env);

// The program's one set of results.
TUpdateCheckResults &UpdateCheckResults();

// Stores "ShowUpdate" as 1 or 0 through the store the check opened.
void WriteShowUpdate(bool on);

// The check's thread: runs once, deletes itself when done, and is never
// waited for.
class TChecker : public QThread
{
    Q_OBJECT
public:
    explicit TChecker(TCheckEnvironment env, TUpdateCheckResults &results);
    // True while a check's thread is still running.
    static bool anyRunning();

protected:
    void run() override;

private:
    TCheckEnvironment m_env;
    TUpdateCheckResults &m_results;
};
