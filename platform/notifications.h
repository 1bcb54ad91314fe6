#pragma once

#include <QDBusPendingCall>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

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
    // `actions` alternates keys and labels; "default" is a click on the
    // notification itself.
    void notify(const QString &appName, const QString &desktopEntry, const QImage &image,
                const QString &summary, const QString &body,
                const QStringList &actions = {QStringLiteral("default"), QStringLiteral("Show")});

    // Takes the last notification sent off the screen (waiting for its id
    // briefly when the service has not answered yet).
    void withdraw();

signals:
    // The user clicked the last notification sent.
    void activated();
    // The user chose one of the last notification's actions (the click on
    // it as "default").
    void actionInvoked(const QString &key);

private slots:
    // Slots, not lambdas: Qt D-Bus connects bus signals by signature text.
    void onActionInvoked(uint id, const QString &action);

private:
    void emitAction(const QString &key);

    uint m_lastId = 0;
    std::optional<QDBusPendingCall> m_pending; // the last Notify call
    bool m_listening = false;
    bool m_waitingForId = false;
    QList<QPair<uint, QString>> m_earlyClicks;
};

// The program's .desktop file name without the suffix, as notifications and
// the dock name it.
QString desktopEntryName();

// Progress for the program's entry in the dock or task bar, as the
// com.canonical.Unity.LauncherEntry signal that KDE and GNOME docks follow.
// A fraction below 0 takes the progress away.
void publishLauncherProgress(const QString &desktopEntry, double fraction);

} // namespace Platform
