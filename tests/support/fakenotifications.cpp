// A stand-in for the desktop's notification service on a private session bus.
// It answers Notify and records every call and every launcher-entry update;
// the test reads them back (and clicks a notification) over the bus itself,
// so a reply means everything sent before it has been seen.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

// Server answers the client side of the notification interface and keeps what it was sent in plain
// lists, while Recorder is the test's view of it: it returns those lists, emits Server's
// ActionInvoked to act out clicks, and collects launcher-entry Update signals that main subscribes
// it to. main exports both objects, subscribes, and only then takes the notification name, so a
// client that finds the name finds everything in place. The "ready" line on stdout is what the
// test waits for before its first call.
class Server : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList calls;
    QStringList closed;
    // Starts at 0, so the first Notify returns 1 and the next 2; replacesId is ignored, so a
    // replacement also gets a new id.
    uint lastId = 0;

public slots:
    // Each call becomes one tab-joined row: app name, icon, summary, body, actions joined by
    // commas, the desktop-entry hint, and "image" when an image-data hint came, else empty.
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int timeout)
    {
        Q_UNUSED(replacesId)
        Q_UNUSED(timeout)
        calls << QStringList{appName,
                             appIcon,
                             summary,
                             body,
                             actions.join(u','),
                             hints.value(QStringLiteral("desktop-entry")).toString(),
                             hints.contains(QStringLiteral("image-data")) ? QStringLiteral("image")
                                                                          : QString()}
                     .join(u'\t');
        return ++lastId;
    }
    // Advertising actions tells a client that checks capabilities that buttons and clicks are
    // supported.
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    void CloseNotification(uint id) { closed << QString::number(id); }
    // QtDBus sends the reference parameters back as extra out values, so a client gets name,
    // vendor, version and spec version in that order.
    QString GetServerInformation(QString &vendor, QString &version, QString &protocolVersion)
    {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        protocolVersion = QStringLiteral("1.2");
        return QStringLiteral("stand-in");
    }

signals:
    // Exported through ExportAllSignals in main, so emitting it from Recorder reaches clients as
    // if the service itself sent it.
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);
};

class Recorder : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.ambrell.TestRecorder")
public:
    explicit Recorder(Server &server) : m_server(server) {}
    QStringList updates;

public slots:
    QStringList notifications() { return m_server.calls; }
    QStringList launcherUpdates() { return updates; }
    QStringList closedNotifications() { return m_server.closed; }
    // Uses the "default" key, the one sent for a click on the notification body.
    void click(uint id) { emit m_server.ActionInvoked(id, QStringLiteral("default")); }
    void clickAction(uint id, const QString &key) { emit m_server.ActionInvoked(id, key); }
    // Rows are the uri, a tab, then the progress number, or "hidden" when progress-visible is
    // false or absent; visible progress 0.5 gives "uri\t0.5".
    void onLauncherUpdate(const QString &uri, const QVariantMap &properties)
    {
        updates << uri + u'\t' +
                       (properties.value(QStringLiteral("progress-visible")).toBool()
                            ? QString::number(
                                  properties.value(QStringLiteral("progress")).toDouble())
                            : QStringLiteral("hidden"));
    }

private:
    Server &m_server;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Server server;
    Recorder recorder(server);
    bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                       QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
    bus.registerObject(QStringLiteral("/Recorder"), &recorder, QDBusConnection::ExportAllSlots);
    // Empty service and path match an Update from any sender and any object.
    bus.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                QStringLiteral("Update"), &recorder, SLOT(onLauncherUpdate(QString, QVariantMap)));
    // A name already taken ends the program with 1 and no "ready" line.
    if (!bus.registerService(QStringLiteral("org.freedesktop.Notifications")))
        return 1;
    // Flushed at once, since piped stdout is buffered and the test would wait forever for the
    // line.
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return app.exec();
}

#include "fakenotifications.moc"
