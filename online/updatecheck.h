#pragma once

#include "online/helpers.h"
#include "online/settingsstore.h"

#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

// What one update check found. Written by the check's thread; read on the
// user-interface thread only once finished is seen set (acquire), which
// the check stores last (release).
struct UpdateCheckResults
{
    std::atomic<bool> finished{false};
    bool updateAvailable = false;
    QString latestVersion;
    QString downloadUrl;
    int showUpdateSetting = 0;
    // The valid reply came over https (an authenticated peer).
    bool replyOverHttps = false;
    CheckErrorReport errors;
    // Opened by the check, kept for writeShowUpdate afterwards.
    std::shared_ptr<SettingsStore> store;
};

// Everything the check takes from the world, so tests can give their own.
struct UpdateCheckEnvironment
{
    QString title;
    QString versionText;
    QString siteHost;
    std::function<QString(const QString &url, const QStringList &fields, int timeoutMs)> formPost;
    std::function<QString()> today;
    std::function<QString()> machineGuid;
    std::function<QString()> localeName;
    std::function<QString()> osDescription;
    std::function<std::shared_ptr<SettingsStore>(const QString &key)> openStore;

    // The program's own: appIdentity, the site host, the system's clock.
    static UpdateCheckEnvironment system();
};

inline constexpr int kCheckTimeoutMs = 10000;
inline constexpr int kDailyLimit = 5;

// The check run, start to end; never throws.
void runUpdateCheck(UpdateCheckResults &results, const UpdateCheckEnvironment &env);

// The program's one set of results.
UpdateCheckResults &sharedUpdateCheckResults();

// Stores "ShowUpdate" as 1 or 0 through the store the check opened.
void writeShowUpdate(bool on);

// The check's thread: runs once, deletes itself when done, and is never
// waited for.
class UpdateCheck : public QThread
{
    Q_OBJECT
public:
    explicit UpdateCheck(UpdateCheckEnvironment env, UpdateCheckResults &results);
    // True while a check's thread is still running.
    static bool anyRunning();

protected:
    void run() override;

private:
    UpdateCheckEnvironment m_env;
    UpdateCheckResults &m_results;
};
