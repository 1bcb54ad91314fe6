#include "platform/applicationservice.h"

#include "platform/windowmark.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcessEnvironment>

namespace Platform {

namespace {

const QString kInterface = QStringLiteral("org.freedesktop.Application");

} // namespace

ApplicationService::ApplicationService(const QString &appId, QObject *parent)
    : QObject(parent), m_appId(appId)
{
}

ApplicationService::~ApplicationService()
{
    // The mark goes first: a start that finds it unheld opens its own window.
    m_mark.reset();
    if (!m_registered)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(m_appId);
    bus.unregisterObject(objectPath(m_appId));
}

QString ApplicationService::objectPath(const QString &appId)
{
    QString path = u'/' + appId;
    path.replace(u'.', u'/');
    path.replace(u'-', u'_');
    return path;
}

bool ApplicationService::registerOnSessionBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    if (!bus.registerObject(objectPath(m_appId), this, QDBusConnection::ExportAllSlots))
        return false;
    // Refused, not queued: a holder that did not answer keeps the name, and
    // this window simply runs beside it.
    if (!bus.registerService(m_appId)) {
        bus.unregisterObject(objectPath(m_appId));
        return false;
    }
    m_registered = true;
    m_mark = std::make_unique<WindowMark>(m_appId.toStdString());
    return true;
}

void ApplicationService::Activate(const QVariantMap &platformData)
{
    emit activateRequested(platformData);
}

void ApplicationService::Open(const QStringList &uris, const QVariantMap &platformData)
{
    emit openRequested(uris, platformData);
}

void ApplicationService::ActivateAction(const QString &, const QVariantList &,
                                        const QVariantMap &platformData)
{
    // The desktop entry declares no actions; whatever is asked, show the
    // window.
    emit activateRequested(platformData);
}

QVariantMap launchPlatformData()
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QVariantMap data;
    if (const QString token = env.value(QStringLiteral("XDG_ACTIVATION_TOKEN")); !token.isEmpty())
        data.insert(QStringLiteral("activation-token"), token);
    if (const QString id = env.value(QStringLiteral("DESKTOP_STARTUP_ID")); !id.isEmpty())
        data.insert(QStringLiteral("desktop-startup-id"), id);
    return data;
}

HandOver handOverToRunningProgram(const QString &appId, const QStringList &uris,
                                  const QVariantMap &platformData, int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return HandOver::NoBus;
    QDBusMessage call = QDBusMessage::createMethodCall(
        appId, ApplicationService::objectPath(appId), kInterface,
        uris.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    // With the program's service file installed, an unowned name would
    // otherwise start a second window through the bus.
    call.setAutoStartService(false);
    if (!uris.isEmpty())
        call << uris;
    call << platformData;
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return HandOver::Done;
    if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return HandOver::NoneRunning;
    return HandOver::NoAnswer;
}

} // namespace Platform
