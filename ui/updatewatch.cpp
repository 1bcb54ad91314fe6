#include "ui/updatewatch.h"

#include "core/site.h"
#include "ui/updatenotice.h"

#include <QAction>
#include <QTimer>
#include <QWidget>

UpdateWatch::UpdateWatch(const AppIdentity &identity, QAction *notifications, QWidget *window)
    : QObject(window), m_identity(identity), m_notifications(notifications), m_window(window)
{
    QTimer::singleShot(kStartDelayMs, this, &UpdateWatch::start);
    connect(m_notifications, &QAction::triggered, this, [this] {
        // The action has toggled its own check mark already.
        writeShowUpdate(m_results, m_notifications->isChecked());
    });
}

void UpdateWatch::start()
{
    auto *check =
        new UpdateCheck(UpdateCheckEnvironment::system(m_identity.title, m_identity.versionText));
    connect(check, &UpdateCheck::checked, this, &UpdateWatch::show);
    check->start(); // frees itself when done
}

void UpdateWatch::show(const UpdateCheckResults &results)
{
    m_results = results;
    m_notifications->setVisible(true);
    m_notifications->setEnabled(true);
    if (results.showUpdateSetting == 0)
        m_notifications->setChecked(false);
    if (results.updateAvailable && !m_notice) {
        m_notice = new UpdateNotice({m_identity.product, results.latestVersion, results.downloadUrl,
                                     results.replyOverHttps, Site::host()},
                                    m_window);
    }
    emit checkEnded();
}

UpdateNotice *UpdateWatch::notice() const
{
    return m_notice;
}
