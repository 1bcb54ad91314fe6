#include "core/identity.h"
#include "core/installpaths.h"
#include "core/translations.h"
#include "online/helpers.h"
#include "online/settingsmove.h"
#include "online/settingsstore.h"
#include "platform/applicationservice.h"
#include "platform/graphicalsession.h"
#include "platform/programpaths.h"
#include "platform/terminal.h"
#include "singlewindow.h"
#include "ui/feedbackdialog.h"
#include "ui/fonts.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    // Qt would abort with its own message; say what to do instead.
    if (!Platform::hasGraphicalSession(argc, argv)) {
        std::fputs("ambrell: the window needs a graphical session (no DISPLAY or "
                   "WAYLAND_DISPLAY is set); use ambrell-cli to convert without one\n",
                   stderr);
        return 1;
    }
    // Taken before the display connection, which consumes them.
    const QVariantMap launch = Platform::launchPlatformData();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambrell"));
    Translations::install(app, QLocale::system(),
                          Translations::folders(QCoreApplication::applicationDirPath()));
    // Docks and task switchers group the window with its launcher by this.
    QGuiApplication::setDesktopFileName(InstallPaths::appId());
    QApplication::setFont(baseFont(11));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/ambrell.svg")));
    if (SingleWindow::handedOver(QApplication::arguments().mid(1), launch))
        return 0;
    const LoadedIdentity identity = loadIdentity(Platform::programFile());
    MainWindow window(identity);
    // The per-user store; the update check keeps its values in the same file.
    const SettingsMove move = moveEarlierSettings(
        SettingsStore::earlierFileFor(md5Hex(identity.identity.title)), SettingsStore::userFile(),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    if (!move.message.isEmpty())
        std::fprintf(stderr, "ambrell: %s\n", qPrintable(move.message));
    std::unique_ptr<SettingsStore> store = SettingsStore::forUser();
    if (!store->problem().isEmpty())
        std::fprintf(stderr, "ambrell: %s\n", qPrintable(store->problem()));
    const bool placed = window.rememberIn(std::move(store));
    if (const QScreen *screen = QGuiApplication::primaryScreen(); screen && !placed) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    window.keepJobListIn(Platform::stateFolder());
    window.addCommandLineFiles(QApplication::arguments().mid(1));
    Platform::onInterrupt([&window] { window.quitWithoutAsking(); });
    // Last: once the name is held, launchers and later starts count on the
    // window being whole.
    SingleWindow::serve(window);
    const int rc = QApplication::exec();
    // A feedback post whose window was closed is never waited for: end the
    // process around it.
    if (FeedbackDialog::postsRunning()) {
        std::fflush(nullptr);
        std::_Exit(rc);
    }
    return rc;
}
