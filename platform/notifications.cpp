/*
 * Shows freedesktop notifications over the session bus and ties the service's ActionInvoked
 * signals to the last one sent. notify() posts Notify without waiting and keeps the pending call;
 * its reply sets m_lastId, and clicks that come before the reply wait in m_earlyClicks until then.
 * withdraw() may block on that reply before closing the notification by its id.
 */
#include "platform/notifications.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>

#include <utility>

namespace Platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// The "image-data" hint: (iiibiiay) width, height, row stride, alpha, bits
// per sample, channels, RGBA bytes.
QVariant imageHint(const QImage &picture)
{
    // Converting first makes the bytes match the fields written next: four 8-bit channels with
    // alpha, in rows of bytesPerLine() bytes.
    const QImage image = picture.convertToFormat(QImage::Format_RGBA8888);
    QDBusArgument arg;
    arg.beginStructure();
    arg << image.width() << image.height() << int(image.bytesPerLine()) << true << 8 << 4
        << QByteArray(reinterpret_cast<const char *>(image.constBits()),
                      qsizetype(image.sizeInBytes()));
    arg.endStructure();
    return QVariant::fromValue(arg);
}

} // namespace

DesktopNotifier::DesktopNotifier(QObject *parent) : QObject(parent) {}

void DesktopNotifier::notify(const QString &appName, const QString &desktopEntry,
                             const QImage &image, const QString &summary, const QString &body,
                             const QStringList &actions)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (!m_listening) {
        // Connected once; if connecting fails the flag stays false and the next notify() tries
        // again.
        m_listening = bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                                  SLOT(onActionInvoked(uint, QString)));
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), desktopEntry);
    if (!image.isNull())
        hints.insert(QStringLiteral("image-data"), imageHint(image));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // Notify's arguments in order: app name, replaces id 0 (a new notification), icon name,
    // summary, body, actions, hints, and timeout -1 (the service's default).
    call << appName << uint(0) << desktopEntry << summary << body << actions << hints << int(-1);
    // Set before the call goes out, so a click delivered ahead of the reply is held rather than
    // dropped.
    m_waitingForId = true;
    // Bounded, since a close waits for the answer to take the notification back.
    m_pending = bus.asyncCall(call, 2000);
    auto *watcher = new QDBusPendingCallWatcher(*m_pending, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        m_waitingForId = false;
        // A failed or timed-out reply leaves m_lastId as it was.
        if (reply.isValid())
            m_lastId = reply.value();
        // Held clicks are taken out whatever the reply was; only those with the new, nonzero id
        // are emitted.
        for (const auto &[id, key] : std::exchange(m_earlyClicks, {})) {
            if (id == m_lastId && m_lastId != 0)
                emitAction(key);
        }
    });
}

void DesktopNotifier::withdraw()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Blocks at most until Notify's own 2000 ms timeout runs out.
    if (m_waitingForId && m_pending) {
        QDBusPendingReply<uint> reply = *m_pending;
        reply.waitForFinished();
        if (reply.isValid())
            m_lastId = reply.value();
    }
    if (m_lastId == 0)
        return;
    QDBusMessage close = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                        QStringLiteral("CloseNotification"));
    // The id goes back to 0 as it is sent, so a second withdraw() without a new notify() returns
    // early.
    close << std::exchange(m_lastId, 0u);
    bus.call(close, QDBus::Block, 1000);
}

void DesktopNotifier::onActionInvoked(uint id, const QString &action)
{
    if (id == 0)
        return;
    // A click for an older notification, with no Notify pending, matches neither branch and is
    // ignored.
    if (id == m_lastId)
        emitAction(action);
    else if (m_waitingForId)
        m_earlyClicks << qMakePair(id,
                                   action); // the bus may hand over the click before Notify's reply
}

void DesktopNotifier::emitAction(const QString &key)
{
    emit actionInvoked(key);
    // Every action goes out as actionInvoked(); only the "default" key also counts as a click on
    // the notification.
    if (key == QLatin1String("default"))
        emit activated();
}

QString desktopEntryName()
{
    // For example "org.example.App.desktop" becomes "org.example.App"; with no name set, a fixed
    // name is used.
    QString name = QGuiApplication::desktopFileName();
    if (name.endsWith(QLatin1String(".desktop")))
        name.chop(8);
    return name.isEmpty() ? QStringLiteral("ambrell") : name;
}

void publishLauncherProgress(const QString &desktopEntry, double fraction)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    const QString uri =
        QStringLiteral("application://") + desktopEntry + QStringLiteral(".desktop");
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/com/canonical/unity/launcherentry/") + QString::number(qHash(uri)),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    QVariantMap properties;
    // For example 0.4 sends visible true and progress 0.4; -1 sends visible false and progress 0.
    properties.insert(QStringLiteral("progress-visible"), fraction >= 0);
    properties.insert(QStringLiteral("progress"), fraction >= 0 ? fraction : 0.0);
    signal << uri << properties;
    bus.send(signal);
}

} // namespace Platform
