// ambrell-cli: the batch converter without a window, for scripts and servers.
#include "convert/batchrun.h"
#include "convert/cliarguments.h"
#include "platform/programpaths.h"
#include "platform/terminal.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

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

// Report lines are flushed at once, for whoever reads them as they come.
void print(FILE *stream, const QString &text, bool flush = true)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    if (flush)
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
    const QDir current = QDir::current();
    for (const QString &file : options->files)
        jobs.index.add(current.absoluteFilePath(file));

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
    QHash<quint64, QString> names; // of the entries converting now
    int done = 0, total = 0, running = 0;

    QObject::connect(&run, &BatchRun::entryStarting, &app, [&](quint64 id, const QString &name) {
        if (showProgress)
            names.insert(id, name);
    });
    QObject::connect(&run, &BatchRun::countsChanged, &app, [&](int d, int n, int r) {
        done = d;
        total = n;
        running = r;
    });
    QObject::connect(&run, &BatchRun::progressChanged, &app, [&](quint64 id, double fraction) {
        if (!showProgress)
            return;
        const QString percent =
            fraction < 0 ? QStringLiteral("…") : QString::number(int(fraction * 100)) + u'%';
        const QString counts =
            running > 1
                ? QStringLiteral("%1 done of %2, %3 running").arg(done).arg(total).arg(running)
                : QStringLiteral("%1/%2").arg(done + 1).arg(total);
        print(stderr, QStringLiteral("\r\033[K[%1] %2 %3").arg(counts, names.value(id), percent));
    });
    QObject::connect(&run, &BatchRun::entryCommand, &app, [&](quint64, const QString &command) {
        if (options->dryRun)
            print(stdout, command + u'\n', false);
    });
    QObject::connect(
        &run, &BatchRun::entryFinished, &app,
        [&](quint64 id, const QString &status, const QString &input, const QString &output) {
            names.remove(id);
            if (showProgress)
                print(stderr, QStringLiteral("\r\033[K"));
            if (status != QLatin1String("OK"))
                allOk = false;
            print(stdout, status + u'\t' + input + u'\t' + output + u'\n');
        });
    QObject::connect(&run, &BatchRun::runFinished, &app, [&](bool stopped) {
        if (stopped)
            allOk = false;
        app.exit(allOk ? 0 : 1);
    });
    Platform::onInterrupt([&run] { run.stop(); });

    run.start();
    return app.exec();
}
