/*
 * Creates an application service parented to the window and wires its two requests. An activation
 * request brings the window forward; an open request first adds the handed-over URIs, then brings
 * the window forward.
 */
#include "singlewindow.h"

#include "core/installpaths.h"
#include "platform/applicationservice.h"
#include "platform/windowactivation.h"
#include "ui/mainwindow.h"

#include <QWindow>

namespace SingleWindow {

bool serve(MainWindow &window)
{
    auto *service = new Platform::ApplicationService(InstallPaths::appId(), &window);
    const auto bringToFront = [&window](const QVariantMap &platformData) {
        Platform::activateForLaunch(window.windowHandle(), platformData);
    };
    QObject::connect(service, &Platform::ApplicationService::activateRequested, &window,
                     bringToFront);
    QObject::connect(
        service, &Platform::ApplicationService::openRequested, &window,
        [&window, bringToFront](const QStringList &uris, const QVariantMap &platformData) {
            window.addCommandLineFiles(uris);
            bringToFront(platformData);
        });
    if (service->registerOnSessionBus())
        return true;
    // Deleted at once when registration fails, so no service without the bus name stays attached
    // to the window.
    delete service;
    return false;
}

} // namespace SingleWindow
