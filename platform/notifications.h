#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

namespace Platform {

// Desktop notifications through the freedesktop Notifications service on the
// session bus. Without a bus or a service nothing happens: no error, no wait.
class DesktopNotifier : public QObject
{
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(DesktopNotifier)

    // Shows one notification and returns at once. `desktopEntry` names the
    // program's .desktop file (without the suffix) and its theme icon; `image`
    // is the program's picture for services that have no such icon.
    void notify(const QString &appName, const QString &desktopEntry, const QImage &image,
                const QString &summary, const QString &body);

signals:
    // The user clicked the last notification sent.
    void activated();

private slots:
    // Slots, not lambdas: Qt D-Bus connects bus signals by signature text.
    void onActionInvoked(uint id, const QString &action);

private:
    uint m_lastId = 0;
    bool m_listening = false;
    bool m_waitingForId = false;
    QList<uint> m_earlyClicks;
};

// Progress for the program's entry in the dock or task bar, as the
// com.canonical.Unity.LauncherEntry signal that KDE and GNOME docks follow.
// A fraction below 0 takes the progress away.
void publishLauncherProgress(const QString &desktopEntry, double fraction);

} // namespace Platform
