#include "cli/clioptions.h"

#include "cli/cliusage.h"
#include "cli/filterflagreading.h"
#include "convert/filters/filterfields.h"
#include "convert/intake/watchedfolders.h"

#include <QCoreApplication>

#include <iterator>

namespace {

using A = CliOption::Action;

// In the order of the help.
const CliOption kOptions[] = {
    {A::Profile,
     {},
     "profile",
     nullptr,
     "NAME",
     QT_TRANSLATE_NOOP("CliHelp", "the output format, in any letter case (default %1):\n%2")},
    {A::Destination,
     {},
     "dest",
     nullptr,
     "DIR",
     QT_TRANSLATE_NOOP("CliHelp", "destination folder, created when missing (default:\n"
                                  "the current folder)")},
    {A::Run, RunOptionId::Encoder},
    {A::Run, RunOptionId::Quality},
    {A::Run, RunOptionId::Simultaneous},
    {A::Run, RunOptionId::CheckOutputs},
    {A::Run, RunOptionId::KeepTree},
    {A::Run, RunOptionId::Existing},
    {A::Watch,
     {},
     "watch",
     nullptr,
     nullptr,
     QT_TRANSLATE_NOOP("CliHelp", "keep running: convert the video files under each\n"
                                  "FOLDER, then each new one there or in a new\n"
                                  "subfolder once it is complete (closed, and unchanged\n"
                                  "for %1 s), each once, until SIGINT or SIGTERM; an\n"
                                  "output that exists is skipped unless --existing\n"
                                  "says otherwise")},
    {A::Run, RunOptionId::CopyStreams},
    {A::DryRun,
     {},
     "dry-run",
     nullptr,
     nullptr,
     QT_TRANSLATE_NOOP("CliHelp", "print each encoder command instead of running it")},
    {A::ShowErrors,
     {},
     "show-errors",
     nullptr,
     nullptr,
     QT_TRANSLATE_NOOP("CliHelp", "print the encoder's output for each file that fails")},
    {A::Preview,
     {},
     "preview",
     nullptr,
     "T",
     QT_TRANSLATE_NOOP("CliHelp", "instead of converting, write the picture at time T of\n"
                                  "each file, through the filters, as a PNG into the\n"
                                  "destination, named as the output but ending in .png\n"
                                  "(clip.mp4 gives clip.png, or clip (2).png when that is\n"
                                  "taken); T in seconds (90, 12.5) or [HH:]MM:SS[.frac]\n"
                                  "(1:30, 00:01:30.5)")},
    {A::Help, {}, "help", "h", nullptr, QT_TRANSLATE_NOOP("CliHelp", "print this help and exit")},
    {A::Version,
     {},
     "version",
     nullptr,
     nullptr,
     QT_TRANSLATE_NOOP("CliHelp", "print the version and exit")},
    {A::EndOfOptions,
     {},
     "",
     nullptr,
     nullptr,
     QT_TRANSLATE_NOOP("CliHelp", "every later argument is a file")},
};

// The value a run option's help names: its own, or its choices' words.
QString runValueName(const RunOption &run)
{
    if (run.cliValue)
        return QLatin1String(run.cliValue);
    if (run.kind == RunOption::Kind::Choice)
        return run.choices().cliChoices();
    return QString();
}

QString runDefaultWord(const RunOption &run)
{
    const int value = run.defaultValue();
    return run.kind == RunOption::Kind::Choice ? run.choices().cli(value) : QString::number(value);
}

} // namespace

const QList<CliOption> &cliOptions()
{
    static const QList<CliOption> options = [] {
        QList<CliOption> list;
        for (CliOption option : kOptions) {
            if (option.action == A::Run) {
                const RunOption &run = runOption(option.run);
                option.name = run.cliName;
                option.shortName = run.cliShort;
                option.help = run.cliHelp;
            }
            list << option;
        }
        return list;
    }();
    return options;
}

QStringList namesOf(const CliOption &option)
{
    QStringList names;
    if (option.shortName)
        names << QLatin1String(option.shortName);
    return names << QLatin1String(option.name);
}

QString headOf(const CliOption &option)
{
    QString head = QStringLiteral("--") + QLatin1String(option.name);
    if (option.shortName)
        head = u'-' + QLatin1String(option.shortName) + QStringLiteral(", ") + head;
    const QString value = option.action == A::Run ? runValueName(runOption(option.run))
                                                  : QLatin1String(option.valueName);
    return value.isEmpty() ? head : head + u' ' + value;
}

QString helpOf(const CliOption &option)
{
    const QString help = QCoreApplication::translate("CliHelp", option.help);
    QString filled = help;
    switch (option.action) {
    case A::Profile:
        filled = help.arg(RunSettings().profile.name(),
                          wrappedForHelp(Profile::names().join(QStringLiteral(", "))));
        break;
    case A::Watch:
        filled = help.arg(kSteadyTime.count());
        break;
    case A::Run:
        if (help.contains(QLatin1String("%1")))
            filled = help.arg(runDefaultWord(runOption(option.run)));
        break;
    default:
        break;
    }
    // A translation may give its text as one line: it is broken here.
    return wrappedForHelp(filled);
}

const CliOption *cliOptionNamed(const QString &name)
{
    for (const CliOption &option : cliOptions())
        if (option.action != A::EndOfOptions && namesOf(option).contains(name))
            return &option;
    return nullptr;
}

QList<QCommandLineOption> parserOptions()
{
    QList<QCommandLineOption> list;
    for (const CliOption &option : cliOptions()) {
        if (option.action == A::EndOfOptions)
            continue;
        const bool takesValue = option.action == A::Run
                                    ? runOption(option.run).kind != RunOption::Kind::Flag
                                    : option.valueName != nullptr;
        list << QCommandLineOption(namesOf(option), QString(),
                                   takesValue ? QStringLiteral("VALUE") : QString());
    }
    for (const FilterFlag *flag : filterFlags())
        list << QCommandLineOption(QLatin1String(flag->name).mid(2), QString(),
                                   filterValueName(flag));
    return list;
}
