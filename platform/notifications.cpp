#include "platform/notifications.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <utility>

namespace Platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// The "image-data" hint: (iiibiiay) width, height, row stride, alpha, bits
// per sample, channels, RGBA bytes.
QVariant imageHint(const QImage &picture)
{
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
                             const QImage &image, const QString &summary, const QString &body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (!m_listening) {
        m_listening = bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                                  SLOT(onActionInvoked(uint, QString)));
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), desktopEntry);
    if (!image.isNull())
        hints.insert(QStringLiteral("image-data"), imageHint(image));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // "default" is the action of a click on the notification itself.
    call << appName << uint(0) << desktopEntry << summary << body
         << QStringList{QStringLiteral("default"), QStringLiteral("Show")} << hints << int(-1);
    m_waitingForId = true;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        m_waitingForId = false;
        if (reply.isValid())
            m_lastId = reply.value();
        if (std::exchange(m_earlyClicks, {}).contains(m_lastId) && m_lastId != 0)
            emit activated();
    });
}

void DesktopNotifier::onActionInvoked(uint id, const QString &action)
{
    if (action != QLatin1String("default") || id == 0)
        return;
    if (id == m_lastId)
        emit activated();
    else if (m_waitingForId)
        m_earlyClicks << id; // the bus may hand over the click before Notify's reply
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
    properties.insert(QStringLiteral("progress-visible"), fraction >= 0);
    properties.insert(QStringLiteral("progress"), fraction >= 0 ? fraction : 0.0);
    signal << uri << properties;
    bus.send(signal);
}

} // namespace Platform
