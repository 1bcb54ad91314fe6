#pragma once

#include "core/identity.h"
#include "online/updatecheck.h"
#include "ui/updatenotice.h"

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;
namespace Platform {
class DesktopNotifier;
}

// Asks the update service once, shortly after the window is created, and
// shows what it says: Help > Update Notifications once the check has ended,
// and the update notice when another version exists. Where the program
// cannot place its windows (Wayland) the notice is a desktop notification
// with a Download action instead.
class UpdateWatch : public QObject
{
    Q_OBJECT
public:
    // `notifications` is the Help menu's item that switches the notices.
    UpdateWatch(const AppIdentity &identity, QAction *notifications, QWidget *window);
    Q_DISABLE_COPY_MOVE(UpdateWatch)

    // How long after creation the check starts.
    static constexpr int kStartDelayMs = 1000;

    // The notice shown, if any.
    UpdateNotice *notice() const;
    // True once the new version was announced as a desktop notification.
    bool notifiedOnDesktop() const { return m_notifiedOnDesktop; }
    bool hasResults() const { return m_results.finished; }

signals:
    void checkEnded();

private:
    void start();
    void show(const UpdateCheckResults &results);
    void notifyOnDesktop(const UpdateNotice::Announcement &announcement);

    AppIdentity m_identity;
    QAction *m_notifications;
    QWidget *m_window;
    UpdateCheckResults m_results;
    QPointer<UpdateNotice> m_notice;
    Platform::DesktopNotifier *m_notifier = nullptr;
    bool m_notifiedOnDesktop = false;
};
