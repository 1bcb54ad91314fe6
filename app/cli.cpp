// ambrell-cli: the batch converter without a window, for scripts and servers.
#include "convert/batchprogress.h"
#include "convert/batchrun.h"
#include "convert/cliarguments.h"
#include "platform/programpaths.h"
#include "platform/terminal.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

#include <cstdio>

namespace {

class CliJobs : public JobSource
{
public:
    JobIndex index;
    QHash<quint64, QString> statuses;

    const JobIndex &jobs() const override { return index; }
    void setStatus(quint64 id, const QString &status) override { statuses.insert(id, status); }
    void clearStatuses() override { statuses.clear(); }
};

void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    const auto options =
        parseCliArguments(app.arguments().mid(1), Platform::desktopFolder(), error);
    if (!options) {
        error.replace(u'\n', u' ');
        print(stderr, QStringLiteral("ambrell-cli: ") + error + u'\n' + cliUsage());
        return 2;
    }

    CliJobs jobs;
    for (const QString &file : options->files)
        jobs.index.add(QDir::current().absoluteFilePath(file));

    RunSettings settings = options->settings;
    settings.destination = QDir::current().absoluteFilePath(settings.destination);
    const TFilterOptions filters = [&] {
        TFilterOptions f = options->filters;
        if (!f.OverlayImageFile.isEmpty())
            f.OverlayImageFile = QDir::current().absoluteFilePath(f.OverlayImageFile);
        return f;
    }();

    BatchRun::Hooks hooks;
    hooks.settings = [settings] { return settings; };
    hooks.filterSource = [filters] { return BuildFilterChain(filters, &Platform::fileExists); };
    hooks.showError = [](const QString &log) { print(stderr, log); };
    BatchRun run(jobs, hooks);
    run.setDryRun(options->dryRun);

    const bool showProgress = Platform::stderrIsTerminal() && !options->dryRun;
    bool allOk = true;
    QString current;
    quint64 currentId = 0;
    int number = 0, total = 0;
    BatchProgress progress;
    QElapsedTimer clock;
    clock.start();
    const auto now = [&clock] { return double(clock.nsecsElapsed()) / 1e9; };
    // One line on the terminal, rewritten in place: the file, its share
    // done, the speed and the time left for the whole batch.
    const auto showLine = [&] {
        if (!showProgress || currentId == 0)
            return;
        const double fraction = progress.entryFraction(currentId);
        const double position = progress.entryPosition(currentId);
        QString line = QStringLiteral("[%1/%2] %3  ").arg(number).arg(total).arg(current) +
                       (fraction < 0 && position <= 0 ? QStringLiteral("…")
                                                      : runningStatusText(fraction, position));
        if (const double speed = progress.speed(now()); speed >= 0)
            line += QStringLiteral("  ") + formatSpeed(speed);
        line += QStringLiteral("  ETA ") + formatClock(progress.etaSeconds(now()));
        // A line that wraps could no longer be rewritten in place: shorten
        // the file name in its middle to fit the terminal.
        const int columns = Platform::stderrColumns();
        if (columns > 0 && line.size() >= columns) {
            const qsizetype cut = line.size() - columns + 2;
            const qsizetype at = line.indexOf(current);
            if (at >= 0 && current.size() > cut + 1) {
                const qsizetype keep = current.size() - cut - 1;
                line.replace(at, current.size(),
                             current.left(keep / 2) + u'…' + current.right(keep - keep / 2));
            } else {
                line.truncate(columns - 1);
            }
        }
        print(stderr, QStringLiteral("\r\033[K") + line);
    };
    QTimer stallWatch; // the estimate must move on while the encoder says nothing
    stallWatch.setInterval(1000);
    QObject::connect(&stallWatch, &QTimer::timeout, &app, showLine);

    QObject::connect(&run, &BatchRun::runStarted, &app, [&] {
        progress.start(now());
        if (showProgress)
            stallWatch.start();
    });
    QObject::connect(&run, &BatchRun::entryStarting, &app,
                     [&](quint64 id, const QString &name, int k, int n) {
                         current = name;
                         currentId = id;
                         number = k;
                         total = n;
                         progress.setTotal(n);
                         progress.entryStarted(id, now());
                         showLine();
                     });
    QObject::connect(&run, &BatchRun::entryProgress, &app,
                     [&](quint64 id, double position, double duration) {
                         progress.entryProgress(id, position, duration, now());
                         showLine();
                     });
    QObject::connect(&run, &BatchRun::entryCommand, &app, [&](quint64, const QString &command) {
        if (options->dryRun)
            print(stdout, command + u'\n');
    });
    QObject::connect(
        &run, &BatchRun::entryFinished, &app,
        [&](quint64 id, const QString &status, const QString &input, const QString &output) {
            progress.entryFinished(id, status, now());
            currentId = 0;
            if (showProgress)
                print(stderr, QStringLiteral("\r\033[K"));
            if (status != QLatin1String("OK"))
                allOk = false;
            print(stdout, status + u'\t' + input + u'\t' + output + u'\n');
        });
    QObject::connect(&run, &BatchRun::runFinished, &app, [&](bool stopped) {
        stallWatch.stop();
        if (showProgress)
            print(stderr,
                  withCounts(stopped ? QStringLiteral("Stopped") : QStringLiteral("Finished"),
                             progress.counts()) +
                      u'\n');
        if (stopped)
            allOk = false;
        app.exit(allOk ? 0 : 1);
    });
    Platform::onInterrupt([&run] { run.stop(); });

    run.start();
    return app.exec();
}
