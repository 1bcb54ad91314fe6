#include "platform/powerstate.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

namespace Platform {

namespace {

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindInterface = QStringLiteral("org.freedesktop.login1.Manager");

// logind answers only once the user has answered its authorisation prompt,
// which may take a while; the bus's usual 25 s would report a failure while
// the prompt is still open.
constexpr int kReplyTimeoutMs = 10 * 60 * 1000;

} // namespace

PowerState::PowerState(QObject *parent) : QObject(parent) {}

void PowerState::suspend()
{
    call(QStringLiteral("Suspend"));
}

void PowerState::powerOff()
{
    call(QStringLiteral("PowerOff"));
}

void PowerState::call(const QString &method)
{
    // libdbus takes DBUS_SYSTEM_BUS_ADDRESS over the usual socket.
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        const QDBusError error = bus.lastError();
        // After the caller's connect, as a reply would come.
        QTimer::singleShot(0, this, [this, error] { emit failed(error.name(), error.message()); });
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindInterface, method);
    message << true; // interactive: logind may ask for authorisation
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, kReplyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<> reply = *watcher;
        if (reply.isError())
            emit failed(reply.error().name(), reply.error().message());
        else
            emit accepted();
    });
}

} // namespace Platform
