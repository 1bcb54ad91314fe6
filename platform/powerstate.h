#pragma once

#include <QObject>
#include <QString>

namespace Platform {

// Suspends or powers off the machine through systemd-logind on the system
// bus (DBUS_SYSTEM_BUS_ADDRESS, when set, names the bus). Calls are
// interactive: logind may ask the user to authorise them. Nothing here
// waits; the answer comes as a signal.
class PowerState : public QObject
{
    Q_OBJECT
public:
    explicit PowerState(QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(PowerState)

    void suspend();
    void powerOff();

signals:
    // logind took the request.
    void accepted();
    // logind refused it, or could not be reached: the D-Bus error's name
    // (org.freedesktop.DBus.Error.AccessDenied …) and its text.
    void failed(const QString &errorName, const QString &message);

private:
    void call(const QString &method);
};

} // namespace Platform
