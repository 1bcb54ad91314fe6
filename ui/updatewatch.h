#pragma once

#include "core/identity.h"
#include "online/updatecheck.h"

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;
class UpdateNotice;

// Asks the update service once, shortly after the window is created, and
// shows what it says: Help > Update Notifications once the check has ended,
// and the update notice when another version exists.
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
    bool hasResults() const { return m_results.finished; }

signals:
    void checkEnded();

private:
    void start();
    void show(const UpdateCheckResults &results);

    AppIdentity m_identity;
    QAction *m_notifications;
    QWidget *m_window;
    UpdateCheckResults m_results;
    QPointer<UpdateNotice> m_notice;
};
