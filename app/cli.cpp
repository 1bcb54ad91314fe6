// ambrell-cli: the batch converter without a window, for scripts and servers.
#include "convert/run/batchprogress.h"
#include "convert/run/batchrun.h"
#include "cli/cliarguments.h"
#include "convert/intake/folderscan.h"
#include "convert/jobs/plainjoblist.h"
#include "convert/preview/previewbatch.h"
#include "convert/intake/watchedfolders.h"
#include "core/filenametext.h"
#include "platform/files.h"
#include "platform/programpaths.h"
#include "platform/terminal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QTimer>

#include <cerrno>
#include <cstdio>

namespace {

// The first error writing the report (standard output), as an errno.
int reportError = 0;

// Report lines are flushed at once, for whoever reads them as they come.
void print(FILE *stream, const QString &text, bool flush = true)
{
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size()) &&
        (!flush || std::fflush(stream) == 0);
    if (!written && stream == stdout && reportError == 0)
        reportError = errno != 0 ? errno : EIO;
}

// A report that did not reach its reader is a failure, as in coreutils: the
// last buffered bytes are flushed and any error of the whole report counts.
int withReportChecked(int code)
{
    if (std::fflush(stdout) != 0 && reportError == 0)
        reportError = errno != 0 ? errno : EIO;
    if (reportError == 0 && std::ferror(stdout))
        reportError = EIO;
    if (reportError == 0)
        return code;
    print(stderr,
          QStringLiteral("ambrell-cli: write error: ") + Platform::errorText(reportError) + u'\n');
    return 1;
}

int usageError(const QString &message)
{
    print(stderr,
          QStringLiteral("ambrell-cli: ") + escapeControls(message) + u'\n' + cliUsageShort());
    return 2;
}

// --preview: a picture of each file instead of its conversion, reported as
// conversions are: status, input and output, one line each.
int runPreviews(QCoreApplication &app, const PlainJobList &jobs, const CliOptions &options,
                const RunSettings &settings, const FilterOptions &filters)
{
    PreviewBatch::Job job;
    for (auto entry = jobs.index.nextAfter(0); entry; entry = jobs.index.nextAfter(entry->id))
        job.inputs << entry->path;
    job.settings = settings;
    job.filters = filters;
    job.at = *options.previewAt;
    job.dryRun = options.dryRun;
    PreviewBatch batch;
    bool allOk = true;
    qsizetype reported = 0; // the files are done in order
    QObject::connect(&batch, &PreviewBatch::commandLine, &app, [&](const QString &command) {
        if (options.dryRun)
            print(stdout, escapeControls(command) + u'\n', false);
    });
    QObject::connect(&batch, &PreviewBatch::fileFinished, &app,
                     [&](JobState state, const QString &input, const QString &output,
                         const QString &error) {
                         ++reported;
                         if (state != JobState::Ok)
                             allOk = false;
                         // The reason and the encoder's line about it, on one line.
                         if (!error.isEmpty())
                             print(stderr, QStringLiteral("ambrell-cli: ") + escapeControls(input) +
                                               QStringLiteral(": ") +
                                               escapeControls(QString(error).replace(
                                                   u'\n', QStringLiteral(": "))) +
                                               u'\n');
                         if (!options.dryRun)
                             print(stdout, jobStateWord(state) + u'\t' + escapeControls(input) +
                                               u'\t' + escapeControls(output) + u'\n');
                     });
    QObject::connect(&batch, &PreviewBatch::finished, &app, [&](bool stopped) {
        // As a stopped run: every file is named.
        for (qsizetype i = reported; stopped && !options.dryRun && i < job.inputs.size(); ++i)
            print(stdout, jobStateWord(JobState::Skipped) + u'\t' +
                              escapeControls(job.inputs.at(i)) + QStringLiteral("\t\n"));
        app.exit(allOk && !stopped ? 0 : 1);
    });
    QObject::connect(&batch, &PreviewBatch::cannotStart, &app, [](const QString &message) {
        print(stderr, QStringLiteral("ambrell-cli: ") + escapeControls(message) + u'\n');
    });
    Platform::onInterrupt([&batch] { batch.stop(); });
    if (!batch.start(job))
        return 1;
    return app.exec();
}

} // namespace

int runCli(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // No translation: scripts read this program's lines and words, and its
    // usage text is made from the flag table, so all of it stays English.
    Platform::ignoreBrokenPipe();
    // The arguments as bytes: a name that is not UTF-8 must stay recognisable
    // and distinct, never decoded into another file's name.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << decodeFileName(QByteArray(argv[i]));
    QString error;
    const auto options = parseCliArguments(arguments, QString(), error);
    if (!options)
        return usageError(error);
    if (options->help) {
        print(stdout, cliUsage());
        return 0;
    }
    if (options->version) {
        print(stdout, QStringLiteral("ambrell-cli (Ambrell) " AMBRELL_VERSION "\n"));
        return 0;
    }

    // Relative names are taken from the current folder, once; if it cannot be
    // resolved, nothing is guessed.
    QString currentFolder, currentFolderError;
    const auto absolute = [&](const QString &path) -> std::optional<QString> {
        if (path.startsWith(u'/'))
            return path;
        if (currentFolder.isEmpty())
            currentFolder = Platform::currentFolder(&currentFolderError);
        if (currentFolder.isEmpty())
            return std::nullopt;
        return resolveFolder(path, currentFolder);
    };
    const auto noCurrentFolder = [&] {
        return usageError(QStringLiteral("cannot resolve the current folder: ") +
                          currentFolderError);
    };

    PlainJobList jobs;
    const bool watching = options->watch;
    QStringList watchedFolders;
    for (const QString &file : options->files) {
        const auto path = absolute(file);
        if (!path)
            return noCurrentFolder();
        if (watching) {
            if (!isFolderPath(*path))
                return usageError(QStringLiteral("--watch: not a folder: ") + *path);
            watchedFolders << *path;
            continue;
        }
        // A folder gives the video files under it, as a folder dropped on the window does.
        const QStringList found = expandPaths({*path}, true);
        if (found.isEmpty())
            print(stderr, QStringLiteral("ambrell-cli: no video files in ") +
                              escapeControls(*path) + u'\n');
        // Its files keep their place below it when the tree is kept.
        const QString sourceFolder = isFolderPath(*path) ? *path : QString();
        for (const QString &entry : found) {
            const quint64 id = jobs.index.add(entry);
            if (id != 0 && !sourceFolder.isEmpty())
                jobs.sourceFolders.insert(id, sourceFolder);
        }
    }

    RunSettings settings = options->settings;
    if (!isFaithfulFileName(settings.destination))
        return usageError(QStringLiteral("the destination is not valid UTF-8: ") +
                          settings.destination);
    const auto destination = absolute(settings.destination);
    if (!destination)
        return noCurrentFolder();
    settings.destination = *destination;
    if (watching) {
        if (const QString conflict =
                watchDestinationConflict(watchedFolders, settings.destination, settings.keepTree);
            !conflict.isEmpty())
            return usageError(conflict);
    }
    FilterOptions filters = options->filters;
    if (filters.overlayEnabled) {
        const auto overlay = absolute(filters.overlayImageFile);
        if (!overlay)
            return noCurrentFolder();
        // Silently dropping the overlay would report "OK" for a file without it.
        if (!isFaithfulFileName(*overlay) || !Platform::fileExists(*overlay))
            return usageError(QStringLiteral("--overlay: no such file: ") +
                              filters.overlayImageFile);
        filters.overlayImageFile = *overlay;
    }

    if (options->previewAt)
        return runPreviews(app, jobs, *options, settings, filters);

    BatchRun::Hooks hooks;
    hooks.settings = [settings] { return settings; };
    hooks.filterOptions = [filters] { return filters; };
    BatchRun run(jobs, hooks);
    QObject::connect(&run, &BatchRun::errorToShow, &app, [&run](quint64, const QString &log) {
        print(stderr, log);
        run.resume();
    });
    run.setDryRun(options->dryRun);

    const bool showProgress = Platform::stderrIsTerminal() && !options->dryRun;
    // Several encoders: one form of counts throughout, not one that flips
    // whenever an encoder ends before the next begins.
    const bool manyAtOnce = settings.jobs > 1;
    bool allOk = true;
    QHash<quint64, QString> names; // of the entries converting now
    QSet<quint64> checking;        // of those, the ones whose output is checked in full
    quint64 shownId = 0;           // the entry the line shows
    int done = 0, total = 0, running = 0;
    BatchProgress progress;
    QElapsedTimer clock;
    clock.start();
    const auto now = [&clock] { return double(clock.nsecsElapsed()) / 1e9; };
    // One line on the terminal, rewritten in place: the place in the batch,
    // a file and its share done, the speed of all encoders together and the
    // time left for the whole batch.
    const auto showLine = [&] {
        if (!showProgress || !names.contains(shownId))
            return;
        const double fraction = progress.entryFraction(shownId);
        const double position = progress.entryPosition(shownId);
        const QString shown = escapeControls(names.value(shownId));
        const QString counts =
            manyAtOnce
                ? QStringLiteral("%1 done of %2, %3 running").arg(done).arg(total).arg(running)
                : QStringLiteral("%1/%2").arg(done + 1).arg(total);
        QString line = u'[' + counts + QStringLiteral("] ") + shown + QStringLiteral("  ") +
                       (checking.contains(shownId)      ? jobStateWord(JobState::Checking)
                        : fraction < 0 && position <= 0 ? QStringLiteral("…")
                                                        : runningStatusText(fraction, position));
        if (const double speed = progress.speed(now()); speed >= 0)
            line += QStringLiteral("  ") + formatSpeed(speed);
        line += QStringLiteral("  ETA ") + formatClock(progress.etaSeconds(now()));
        // A line that wraps could no longer be rewritten in place: shorten
        // the file name in its middle to fit the terminal.
        const int columns = Platform::stderrColumns();
        if (columns > 0 && line.size() >= columns) {
            const qsizetype cut = line.size() - columns + 2;
            const qsizetype at = line.indexOf(shown);
            if (at >= 0 && shown.size() > cut + 1) {
                const qsizetype keep = shown.size() - cut - 1;
                line.replace(at, shown.size(),
                             shown.left(keep / 2) + u'…' + shown.right(keep - keep / 2));
            } else {
                line.truncate(columns - 1);
            }
        }
        print(stderr, QStringLiteral("\r\033[K") + line);
    };
    QTimer stallWatch; // the estimate must move on while the encoders say nothing
    stallWatch.setInterval(1000);
    QObject::connect(&stallWatch, &QTimer::timeout, &app, showLine);

    QObject::connect(&run, &BatchRun::runStarted, &app, [&] {
        progress.start(now());
        if (showProgress)
            stallWatch.start();
    });
    QObject::connect(&run, &BatchRun::entryStarting, &app, [&](quint64 id, const QString &name) {
        if (options->dryRun)
            return; // nothing runs, so nothing to show or estimate
        names.insert(id, name);
        shownId = id;
        progress.entryStarted(id, now());
        showLine();
    });
    QObject::connect(&run, &BatchRun::countsChanged, &app, [&](int d, int n, int r) {
        done = d;
        total = n;
        running = r;
        progress.setTotal(n);
    });
    QObject::connect(&run, &BatchRun::entryProgress, &app,
                     [&](quint64 id, double position, double duration) {
                         progress.entryProgress(id, position, duration, now());
                         shownId = id;
                         showLine();
                     });
    QObject::connect(&run, &BatchRun::entryChecking, &app, [&](quint64 id) {
        checking.insert(id);
        shownId = id;
        showLine();
    });
    QObject::connect(&run, &BatchRun::entryCommand, &app, [&](quint64, const QString &command) {
        // One command, one line, whatever the names hold.
        if (options->dryRun)
            print(stdout, escapeControls(command) + u'\n', false);
    });
    QSet<quint64> reported;
    QObject::connect(
        &run, &BatchRun::entryFinished, &app,
        [&](quint64 id, JobState state, const QString &input, const QString &output) {
            progress.entryFinished(id, state, now());
            reported.insert(id);
            names.remove(id);
            checking.remove(id);
            if (showProgress)
                print(stderr, QStringLiteral("\r\033[K"));
            // An output that was there already is as good as one made now.
            if (!hasOutput(state))
                allOk = false;
            // Names may hold tabs or line breaks; one entry stays one line.
            print(stdout,
                  jobStateWord(state) + u'\t' + escapeControls(input) + u'\t' +
                      escapeControls(output) + u'\n');
        });
    QObject::connect(&run, &BatchRun::runFinished, &app, [&](bool stopped) {
        stallWatch.stop();
        if (showProgress)
            print(stderr,
                  withCounts(stopped ? QStringLiteral("Stopped") : QStringLiteral("Finished"),
                             progress.counts()) +
                      u'\n');
        // A watch has no other end than a signal; only what it did not finish
        // counts against it.
        if (stopped && !watching)
            allOk = false;
        // A stopped run names the files it never started, so the report
        // covers every argument.
        for (auto entry = jobs.index.nextAfter(0); stopped && !options->dryRun && entry;
             entry = jobs.index.nextAfter(entry->id)) {
            if (!reported.contains(entry->id)) {
                allOk = false;
                print(stdout, QStringLiteral("Skipped\t") + escapeControls(entry->path) +
                                  QStringLiteral("\t\n"));
            }
        }
        if (watching && !stopped) {
            // Done with what has arrived; the next file starts a run of its own.
            jobs.index.clear();
            jobs.sourceFolders.clear();
            reported.clear();
            return;
        }
        app.exit(allOk ? 0 : 1);
    });
    WatchedFolders watcher;
    Platform::onInterrupt([&] {
        watcher.stop();
        if (run.isRunning() || !watching)
            run.stop();
        else
            app.exit(allOk ? 0 : 1);
    });

    QObject::connect(&run, &BatchRun::notice, &app, [](const QString &text) {
        print(stderr, QStringLiteral("ambrell-cli: ") + escapeControls(text) + u'\n');
    });
    QObject::connect(&run, &BatchRun::cannotStart, &app, [](const QString &message) {
        print(stderr, QStringLiteral("ambrell-cli: ") + escapeControls(message) + u'\n');
    });
    if (watching) {
        QObject::connect(&watcher, &WatchedFolders::notice, &app, [](const QString &text) {
            print(stderr, QStringLiteral("ambrell-cli: ") + text + u'\n');
        });
        QObject::connect(&watcher, &WatchedFolders::fileReady, &app,
                         [&](const QString &path, const QString &sourceFolder) {
                             if (const quint64 id = jobs.index.add(path))
                                 jobs.sourceFolders.insert(id, sourceFolder);
                             if (!run.isRunning() && !run.start()) {
                                 watcher.stop();
                                 app.exit(1);
                             }
                         });
        // Made now, so that a watch that cannot write says so at once, not
        // when its first file arrives.
        if (!options->dryRun) {
            if (const QString error = Platform::makeFolders(settings.destination);
                !error.isEmpty()) {
                print(stderr, QStringLiteral("ambrell-cli: cannot create the destination %1: %2\n")
                                  .arg(escapeControls(settings.destination), error));
                return 1;
            }
        }
        // Outputs written inside a watched folder must not come back as inputs.
        watcher.setExcludedFolder(settings.destination);
        QString error;
        if (!watcher.start(watchedFolders, &error) || watcher.watchedCount() == 0) {
            print(stderr, QStringLiteral("ambrell-cli: cannot watch the folders: ") +
                              (error.isEmpty() ? QStringLiteral("none could be watched") : error) +
                              u'\n');
            return 1;
        }
        QStringList shown;
        for (const QString &folder : std::as_const(watchedFolders))
            shown << escapeControls(folder);
        const qsizetype count = watcher.watchedCount();
        print(stderr, QStringLiteral("ambrell-cli: watching %1 (%2) for video files, "
                                     "converting to %3, until SIGINT or SIGTERM\n")
                          .arg(shown.join(QStringLiteral(", ")),
                               count == 1 ? QStringLiteral("1 folder")
                                          : QStringLiteral("%1 folders").arg(count),
                               escapeControls(settings.destination)));
        return app.exec();
    }
    if (!run.start())
        return 1;
    return app.exec();
}

int main(int argc, char **argv)
{
    return withReportChecked(runCli(argc, argv));
}
