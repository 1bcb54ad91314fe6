// A stand-in for systemd-logind on a private bus that the test passes as the
// system bus (DBUS_SYSTEM_BUS_ADDRESS). It records Suspend and PowerOff with
// their flag and answers each as told: with success, with a D-Bus error, or
// not at all because the name is gone. The test reads and steers it through
// a name of its own, which stays when the logind name goes.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QStringList>

#include <cstdio>

const QString kLogind = QStringLiteral("org.freedesktop.login1");

class Manager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QStringList calls;
    QString errorName; // empty: the calls succeed

public slots:
    void Suspend(bool interactive) { answer(QStringLiteral("Suspend"), interactive); }
    void PowerOff(bool interactive) { answer(QStringLiteral("PowerOff"), interactive); }

private:
    void answer(const QString &method, bool interactive)
    {
        calls << method + u' ' + (interactive ? QStringLiteral("true") : QStringLiteral("false"));
        if (!errorName.isEmpty())
            sendErrorReply(errorName, QStringLiteral("Stand-in refuses: ") + method);
    }
};

class Recorder : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.ambrell.TestLogind")
public:
    explicit Recorder(Manager &manager) : m_manager(manager) {}

public slots:
    QStringList calls() { return m_manager.calls; }
    void refuseWith(const QString &errorName) { m_manager.errorName = errorName; }
    // Whether logind is on the bus at all.
    bool setPresent(bool present)
    {
        QDBusConnection bus = QDBusConnection::systemBus();
        return present ? bus.registerService(kLogind) : bus.unregisterService(kLogind);
    }

private:
    Manager &m_manager;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::systemBus();
    Manager manager;
    Recorder recorder(manager);
    bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager,
                       QDBusConnection::ExportAllSlots);
    bus.registerObject(QStringLiteral("/Recorder"), &recorder, QDBusConnection::ExportAllSlots);
    if (!bus.registerService(kLogind) ||
        !bus.registerService(QStringLiteral("org.ambrell.TestLogind")))
        return 1;
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return app.exec();
}

#include "fakelogind.moc"
