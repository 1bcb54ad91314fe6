#include "core/identity.h"
#include "core/installpaths.h"
#include "core/translations.h"
#include "laterstart.h"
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
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Gives the window the per-user store, where the update check keeps its
// values too, and puts it where it was, else in the screen's middle.
void placeWindow(MainWindow &window, const LoadedIdentity &identity)
{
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
}

} // namespace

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
    // A later start asks the running window before it connects to the
    // display, unless the launcher found that none runs. Arguments that may
    // be the toolkit's own options wait for it to take them out.
    const std::optional<QStringList> plainFiles = LaterStart::plainArguments(argc, argv);
    const bool asked = qEnvironmentVariableIsSet(LaterStart::kAskedVariable);
    // Not for the programs the window starts.
    qunsetenv(LaterStart::kAskedVariable);
    if (plainFiles && !asked && LaterStart::handedOver(*plainFiles, launch))
        return 0;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambrell"));
    Translations::install(app, QLocale::system(),
                          Translations::folders(QCoreApplication::applicationDirPath()));
    // Docks and task switchers group the window with its launcher by this.
    QGuiApplication::setDesktopFileName(InstallPaths::appId());
    QApplication::setFont(baseFont(11));
    if (!plainFiles && !asked &&
        LaterStart::handedOver(QApplication::arguments().mid(1), launch))
        return 0;
    const LoadedIdentity identity = loadIdentity(Platform::programFile());
    MainWindow window(identity, OptionsPanel::Sheets::FirstNow);
    placeWindow(window, identity);
    window.show();
    Platform::onInterrupt([&window] { window.quitWithoutAsking(); });
    // What the first picture does not need comes once the window is up: the
    // icon (drawn from SVG), the kept job list, the files named, the bus.
    QTimer::singleShot(0, &window, [&window] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/ambrell.svg")));
        window.keepJobListIn(Platform::stateFolder());
        window.addCommandLineFiles(QApplication::arguments().mid(1));
        // Last: once the name is held, launchers and later starts count on
        // the window being whole.
        SingleWindow::serve(window);
    });
    const int rc = QApplication::exec();
    // A feedback post whose window was closed is never waited for: end the
    // process around it.
    if (FeedbackDialog::postsRunning()) {
        std::fflush(nullptr);
        std::_Exit(rc);
    }
    return rc;
}
