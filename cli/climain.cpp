#include "cli/climain.h"

#include "cli/cliarguments.h"
#include "cli/cliinputs.h"
#include "cli/clirun.h"
#include "cli/planmode.h"
#include "cli/previewrun.h"
#include "cli/reportlines.h"
#include "cli/watchloop.h"
#include "core/filenametext.h"
#include "core/translations.h"
#include "platform/terminal.h"
#include "platform/terminalkeys.h"

#include <QCoreApplication>

namespace {

// The arguments as bytes: a name that is not UTF-8 must stay recognisable
// and distinct, never decoded into another file's name.
QStringList decodedArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << decodeFileName(QByteArray(argv[i]));
    return arguments;
}

int runBatch(CliInputs &inputs, const CliOptions &options)
{
    CliRun run(inputs.jobs, {inputs.settings, inputs.filters, options.dryRun, options.watch});
    if (options.watch)
        return runWatchLoop(run, inputs.watchedFolders, inputs.settings.destination,
                            options.dryRun);
    Platform::onInterrupt([&run] { run.interrupt(); });
    // Read before the run starts, given back on every way out of this
    // function (the end, Ctrl-C, an error) and while the program is stopped.
    Platform::TerminalKeys keys;
    QObject::connect(&keys, &Platform::TerminalKeys::keyPressed, &run, [&run](char key) {
        if (key == 'p' || key == 'P' || key == ' ')
            run.togglePause();
    });
    Platform::onPauseSignals([&run, &keys](bool paused) {
        if (paused)
            keys.release();
        run.setPaused(paused);
        if (!paused)
            keys.take();
    });
    if (!run.start())
        return 1;
    return QCoreApplication::exec();
}

} // namespace

int runCli(int argc, char **argv, const char *version)
{
    QCoreApplication app(argc, argv);
    // The help and the messages follow the locale as the window's texts do;
    // the report's lines and status words stay English for the scripts
    // that read them.
    Translations::install(app, QLocale::system(),
                          Translations::folders(QCoreApplication::applicationDirPath()));
    Platform::ignoreBrokenPipe();
    QString error;
    const auto options = parseCliArguments(decodedArguments(argc, argv), QString(), error);
    if (!options)
        return usageError(error);
    if (options->help) {
        printText(stdout, cliUsage());
        return 0;
    }
    if (options->version) {
        printText(stdout,
                  QStringLiteral("ambrell-cli (Ambrell) ") + QLatin1String(version) + u'\n');
        return 0;
    }
    for (const QString &note : options->notes)
        printText(stderr, QStringLiteral("ambrell-cli: ") + note + u'\n');
    using M = CliOptions::PlanMode;
    switch (options->planMode) {
    case M::Task:
        return runTaskCommand(*options);
    case M::Status:
        return planStatusCommand(*options);
    case M::Finish:
        return finishPlanCommand(*options);
    case M::Plan:
        if (options->watch || options->previewAt || options->dryRun)
            return usageError(
                QStringLiteral("--plan goes with neither --watch, --preview nor --dry-run"));
        break;
    case M::None:
        break;
    }
    CliInputs inputs;
    if (!resolveCliInputs(*options, inputs, error))
        return usageError(error);
    if (options->planMode == M::Plan)
        return writePlanCommand(*options, inputs);
    if (options->previewAt)
        return runPreviews(inputs, *options->previewAt, options->dryRun);
    return runBatch(inputs, *options);
}
