#pragma once

#include "online/helpers.h"
#include "online/settingsstore.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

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
    // Raised to give the check up (the program ends); formPost heeds it.
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);

    // The program's own: its identity, the site host, the system's clock.
    static UpdateCheckEnvironment system(const QString &title, const QString &versionText);
};

inline constexpr int kCheckTimeoutMs = 10000;
inline constexpr int kDailyLimit = 5;

// The check run, start to end; never throws.
void runUpdateCheck(UpdateCheckResults &results, const UpdateCheckEnvironment &env);

// Stores "ShowUpdate" as 1 or 0 through the store the check opened.
void writeShowUpdate(const UpdateCheckResults &results, bool on);

// One check on a thread of its own, announcing its results. Deleting it
// stops a check under way and joins the thread, so the check never runs on
// while the program ends around it (its TLS library's state goes at exit).
class UpdateCheck : public QObject
{
    Q_OBJECT
public:
    explicit UpdateCheck(UpdateCheckEnvironment env, QObject *parent = nullptr);
    ~UpdateCheck() override;
    Q_DISABLE_COPY_MOVE(UpdateCheck)

    // Starts the check; once.
    void start();

signals:
    // Sent on the check's thread.
    void checked(const UpdateCheckResults &results);

private:
    UpdateCheckEnvironment m_env;
    std::thread m_thread;
};
