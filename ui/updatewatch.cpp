/*
 * Runs one update check a second after the watch is made and turns its result into what the user
 * sees. start creates the check as a child and connects its checked signal to show. show keeps the
 * results and shows and enables the Help menu's notifications toggle. When an update exists, it
 * announces it as an UpdateNotice window or, where windows cannot be placed, as one desktop
 * notification. checkEnded is emitted after each result.
 */
#include "ui/updatewatch.h"

#include "core/site.h"
#include "online/downloadaddress.h"
#include "platform/notifications.h"
#include "platform/windowactivation.h"
#include "ui/openaddress.h"
#include "ui/updatenotice.h"

#include <QAction>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

UpdateWatch::UpdateWatch(const AppIdentity &identity, QAction *notifications, QWidget *window)
    : QObject(window), m_identity(identity), m_notifications(notifications), m_window(window)
{
    QTimer::singleShot(kStartDelayMs, this, &UpdateWatch::start);
    // Passes the toggle's new state to writeShowUpdate together with the last stored results.
    connect(m_notifications, &QAction::triggered, this, [this] {
        // The action has toggled its own check mark already.
        writeShowUpdate(m_results, m_notifications->isChecked());
    });
}

void UpdateWatch::start()
{
    // A child: stopped and joined when the window goes, before the program ends.
    auto *check = new UpdateCheck(
        UpdateCheckEnvironment::system(m_identity.title, m_identity.versionText), this);
    connect(check, &UpdateCheck::checked, this, &UpdateWatch::show);
    check->start();
}

void UpdateWatch::show(const UpdateCheckResults &results)
{
    m_results = results;
    m_notifications->setVisible(true);
    m_notifications->setEnabled(true);
    // A stored setting of 0 clears the check mark; any other value leaves it as it was.
    if (results.showUpdateSetting == 0)
        m_notifications->setChecked(false);
    const UpdateNotice::Announcement announcement{m_identity.product, results.latestVersion,
                                                  results.downloadUrl, results.replyOverHttps,
                                                  Site::host()};
    // Where windows can be placed, the !m_notice test keeps one notice window across repeated
    // results.
    if (results.updateAvailable && !Platform::windowsCanBePlaced())
        notifyOnDesktop(announcement);
    else if (results.updateAvailable && !m_notice)
        m_notice = new UpdateNotice(announcement, m_window);
    emit checkEnded();
}

UpdateNotice *UpdateWatch::notice() const
{
    return m_notice;
}

void UpdateWatch::notifyOnDesktop(const UpdateNotice::Announcement &announcement)
{
    // Set before notify is called, so a later result sends no second notification.
    if (m_notifiedOnDesktop)
        return;
    m_notifiedOnDesktop = true;
    const QUrl address = chooseDownloadAddress(announcement.downloadUrl, announcement.overHttps,
                                               announcement.siteHost);
    m_notifier = new Platform::DesktopNotifier(this);
    connect(m_notifier, &Platform::DesktopNotifier::actionInvoked, this,
            [address, product = announcement.product](const QString &) {
                // The notification itself and its button both download.
                openWebAddressOrShow(nullptr, address, product);
            });
    const QString version = announcement.product + u' ' + announcement.latestVersion;
    // The actions list is identifier and label pairs: "default" is a click on the notification
    // itself and "download" its button, both labelled Download.
    m_notifier->notify(
        QGuiApplication::applicationDisplayName(), Platform::desktopEntryName(),
        m_window->windowIcon().pixmap(64, 64).toImage(), tr("Update available"),
        tr("Click to download ") + version,
        {QStringLiteral("default"), tr("Download"), QStringLiteral("download"), tr("Download")});
}
