#include "singlewindow.h"

#include "core/installpaths.h"
#include "platform/applicationservice.h"
#include "platform/windowactivation.h"
#include "ui/jobcommands.h"
#include "ui/mainwindow.h"

#include <QUrl>
#include <QWindow>

namespace SingleWindow {

std::optional<QStringList> plainArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(u'-'))
            return std::nullopt;
        arguments << argument;
    }
    return arguments;
}

bool handedOver(const QStringList &arguments, const QVariantMap &platformData)
{
    QStringList uris;
    for (const QUrl &url : commandLineUrls(arguments))
        uris << url.toString(QUrl::FullyEncoded);
    return Platform::handOverToRunningProgram(InstallPaths::appId(), uris, platformData,
                                              kAnswerTimeoutMs) == Platform::HandOver::Done;
}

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
    delete service;
    return false;
}

} // namespace SingleWindow
