/*
 * Runs --watch. A WatchedFolders watcher hands each ready file to the CliRun; the destination is
 * made first, then the watch starts and the event loop runs until an interrupt. The interrupt
 * handler stops the watcher and then interrupts the run. A file the run refuses stops the watcher
 * and ends the loop with exit code 1. watchingMessage escapes every folder and the destination,
 * since they come from outside.
 */
#include "cli/watchloop.h"

#include "cli/clirun.h"
#include "cli/reportlines.h"
#include "convert/intake/watchedfolders.h"
#include "core/filenametext.h"
#include "platform/files.h"
#include "platform/terminal.h"

#include <QCoreApplication>

namespace {

// Made before the watch, so that a watch that cannot write says so at once,
// not when its first file arrives.
bool makeDestination(const QString &destination)
{
    const QString error = Platform::makeFolders(destination);
    if (error.isEmpty())
        return true;
    printMessage(QCoreApplication::translate("Cli", "cannot create the destination %1: %2")
                     .arg(escapeControls(destination), error));
    return false;
}

} // namespace

QString watchingMessage(const QStringList &folders, qsizetype watchedCount,
                        const QString &destination)
{
    QStringList shown;
    for (const QString &folder : folders)
        shown << escapeControls(folder);
    return QCoreApplication::translate("Cli", "watching %1 (%2) for video files, "
                                              "converting to %3, until SIGINT or SIGTERM")
        .arg(shown.join(QStringLiteral(", ")),
             watchedCount == 1 ? QCoreApplication::translate("Cli", "1 folder")
                               : QCoreApplication::translate("Cli", "%1 folders").arg(watchedCount),
             escapeControls(destination));
}

int runWatchLoop(CliRun &run, const QStringList &folders, const QString &destination, bool dryRun)
{
    WatchedFolders watcher;
    Platform::onInterrupt([&] {
        watcher.stop();
        run.interrupt();
    });
    // The watcher has escaped its paths already.
    QObject::connect(&watcher, &WatchedFolders::notice, &run,
                     [](const QString &text) { printMessage(text); });
    QObject::connect(&watcher, &WatchedFolders::fileReady, &run,
                     [&](const QString &path, const QString &sourceFolder) {
                         if (!run.addWatchedFile(path, sourceFolder)) {
                             watcher.stop();
                             QCoreApplication::exit(1);
                         }
                     });
    // A dry run writes nothing, so the destination is not made.
    if (!dryRun && !makeDestination(destination))
        return 1;
    // Outputs written inside a watched folder must not come back as inputs.
    watcher.setExcludedFolder(destination);
    QString error;
    // A start that reports success but watches no folder fails too; when no error text came back,
    // the message says that none could be watched.
    if (!watcher.start(folders, &error) || watcher.watchedCount() == 0) {
        printMessage(QCoreApplication::translate("Cli", "cannot watch the folders: %1")
                         .arg(error.isEmpty()
                                  ? QCoreApplication::translate("Cli", "none could be watched")
                                  : error));
        return 1;
    }
    // This message is printed as is, because watchingMessage has already escaped its parts.
    printMessage(watchingMessage(folders, watcher.watchedCount(), destination));
    return QCoreApplication::exec();
}
