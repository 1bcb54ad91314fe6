// ambrell-cli: the batch converter without a window, for scripts and servers.
#include "convert/batchrun.h"
#include "convert/cliarguments.h"
#include "platform/programpaths.h"
#include "platform/terminal.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSet>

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
        print(stderr, QStringLiteral("ambrell-cli: ") + error + u'\n' + cliUsageShort());
        return 2;
    }
    if (options->help) {
        print(stdout, cliUsage());
        return 0;
    }
    if (options->version) {
        print(stdout, QStringLiteral("ambrell-cli (Ambrell) " AMBRELL_VERSION "\n"));
        return 0;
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
    int number = 0, total = 0;

    QObject::connect(&run, &BatchRun::entryStarting, &app,
                     [&](quint64, const QString &name, int k, int n) {
                         current = name;
                         number = k;
                         total = n;
                     });
    QObject::connect(&run, &BatchRun::progressChanged, &app, [&](double fraction) {
        if (!showProgress)
            return;
        const QString percent =
            fraction < 0 ? QStringLiteral("…") : QString::number(int(fraction * 100)) + u'%';
        print(stderr,
              QStringLiteral("\r\033[K[%1/%2] %3 %4").arg(number).arg(total).arg(current, percent));
    });
    QObject::connect(&run, &BatchRun::entryCommand, &app, [&](quint64, const QString &command) {
        if (options->dryRun)
            print(stdout, command + u'\n');
    });
    QSet<quint64> reported;
    QObject::connect(
        &run, &BatchRun::entryFinished, &app,
        [&](quint64 id, const QString &status, const QString &input, const QString &output) {
            reported.insert(id);
            if (showProgress)
                print(stderr, QStringLiteral("\r\033[K"));
            if (status != QLatin1String("OK"))
                allOk = false;
            print(stdout, status + u'\t' + input + u'\t' + output + u'\n');
        });
    QObject::connect(&run, &BatchRun::runFinished, &app, [&](bool stopped) {
        if (stopped)
            allOk = false;
        // A stopped run names the files it never started, so the report
        // covers every argument.
        for (auto entry = jobs.index.nextAfter(0); stopped && !options->dryRun && entry;
             entry = jobs.index.nextAfter(entry->id)) {
            if (!reported.contains(entry->id))
                print(stdout, QStringLiteral("Skipped\t") + entry->path + QStringLiteral("\t\n"));
        }
        app.exit(allOk ? 0 : 1);
    });
    Platform::onInterrupt([&run] { run.stop(); });

    run.start();
    return app.exec();
}
