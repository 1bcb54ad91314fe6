#pragma once

#include "online/helpers.h"
#include "online/settingsstore.h"

#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>

// What one update check found; handed over once the check has ended.
struct UpdateCheckResults
{
    bool finished = false;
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

    // The program's own: its identity, the site host, the system's clock.
    static UpdateCheckEnvironment system(const QString &title, const QString &versionText);
};

inline constexpr int kCheckTimeoutMs = 10000;
inline constexpr int kDailyLimit = 5;

// The check run, start to end; never throws.
void runUpdateCheck(UpdateCheckResults &results, const UpdateCheckEnvironment &env);

// Stores "ShowUpdate" as 1 or 0 through the store the check opened.
void writeShowUpdate(const UpdateCheckResults &results, bool on);

// The check's thread: runs once, announces its results, deletes itself when
// done, and is never waited for (a receiver that is gone misses nothing).
class UpdateCheck : public QThread
{
    Q_OBJECT
public:
    explicit UpdateCheck(UpdateCheckEnvironment env);
    Q_DISABLE_COPY_MOVE(UpdateCheck)
    // True while a check's thread is still running.
    static bool anyRunning();

signals:
    void checked(const UpdateCheckResults &results);

protected:
    void run() override;

private:
    UpdateCheckEnvironment m_env;
};
