/*
 * Hands addresses, files and folders to the desktop: the browser and default application through
 * QDesktopServices, the file manager through the FileManager1 D-Bus interface, with a per-folder
 * fallback when that call fails.
 */
#include "platform/desktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>

namespace Platform {

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // The host must be non-empty, so "http:foo" is refused; the scheme is compared lowercased, so
    // "HTTPS" passes.
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool openWebAddress(const QUrl &url)
{
    if (!isWebAddress(url))
        return false;
    return QDesktopServices::openUrl(url);
}

bool openLocalFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QStringList revealInFileManager(const QStringList &paths)
{
    QStringList uris, folders;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        uris << QUrl::fromLocalFile(info.absoluteFilePath()).toString();
        // Folders are collected once each, so three files in one folder open it only once in the
        // fallback.
        if (!folders.contains(info.absolutePath()))
            folders << info.absolutePath();
    }
    if (uris.isEmpty())
        return {};
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes the URIs and a startup id, sent here as an empty string.
    call << uris << QString();
    // Waits at most 3000 ms; an error reply or a timeout both lead to opening the folders instead.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return {};
    QStringList unopened;
    for (const QString &folder : folders)
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
            unopened << folder;
    return unopened;
}

} // namespace Platform
