#include "core/identity.h"
#include "core/installpaths.h"
#include "online/helpers.h"
#include "online/settingsstore.h"
#include "online/updatecheck.h"
#include "platform/terminal.h"
#include "ui/appform.h"
#include "ui/feedback.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambrell"));
    // Docks and task switchers group the window with its launcher by this.
    QGuiApplication::setDesktopFileName(InstallPaths::appId());
    QApplication::setFont(baseFont(11));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/ambrell.svg")));
    MainWindow form;
    // The update check's store: the same per-user file, a group of our own.
    const bool placed = form.rememberIn(std::make_shared<SettingsStore>(md5Hex(appIdentity.title)));
    if (const QScreen *screen = QGuiApplication::primaryScreen(); screen && !placed) {
        QRect frame = form.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form.move(frame.topLeft());
    }
    form.show();
    form.addCommandLineFiles(QApplication::arguments().mid(1));
    Platform::onInterrupt([&form] { form.quitWithoutAsking(); });
    const int rc = QApplication::exec();
    // The update check, and a feedback post whose window was closed, are
    // never waited for: end the process around them.
    if (UpdateCheck::anyRunning() || FeedbackDialog::postsRunning()) {
        std::fflush(nullptr);
        std::_Exit(rc);
    }
    return rc;
}
