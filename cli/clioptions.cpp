/*
 * Builds the command line's option table and everything derived from it: the help's heads and
 * descriptions, the options handed to the parser, lookup by name, and the accepted-values text for
 * usage errors. kOptions holds the rows in help order. A row whose action is Run carries only a
 * RunOptionId, and cliOptions() fills in its names and help from runOption() once, so every other
 * function reads the completed list. helpOf translates a row's help, fills its placeholders
 * according to the row's action, then wraps it. parserOptions adds the filter flags after the
 * rows, their names read from filterFlags().
 */
#include "cli/clioptions.h"

#include "cli/cliusage.h"
#include "cli/filterflagreading.h"
#include "convert/filters/filterfields.h"
#include "convert/intake/watchedfolders.h"
#include "convert/output/namepattern.h"
#include "convert/run/presetstore.h"

#include <QCoreApplication>
#include <algorithm>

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
     QT_TRANSLATE_NOOP("CliHelp", "the output format, in any letter case (default %1):\n%2\n"
                                  "(mp4-hevc: MP4 with H.265; mkv-av1, webm-av1: AV1)")},
    {A::Destination,
     {},
     "dest",
     nullptr,
     "DIR",
     QT_TRANSLATE_NOOP("CliHelp", "destination folder, created when missing (default:\n"
                                  "the current folder)")},
    {A::Preset,
     {},
     "preset",
     nullptr,
     "NAME|FILE",
     QT_TRANSLATE_NOOP("CliHelp", "take the profile, the quality, the filters, the name\n"
                                  "pattern, the track rules and the settings that shape\n"
                                  "the outputs from a built-in preset (%1),\n"
                                  "one saved in the window, or a preset file; the\n"
                                  "options after it change what it set")},
    {A::Name,
     {},
     "name",
     nullptr,
     "PATTERN",
     QT_TRANSLATE_NOOP("CliHelp", "name each output by PATTERN, the profile's extension\n"
                                  "added (default {name}); the placeholders:\n"
                                  "%1")},
    {A::Run, RunOptionId::Encoder},
    {A::Run, RunOptionId::Quality},
    {A::TargetSize,
     {},
     "target-size",
     nullptr,
     "SIZE",
     QT_TRANSLATE_NOOP("CliHelp", "make each output at most SIZE, and close to it: a\n"
                                  "bit rate from the length (of the range) in two\n"
                                  "passes where the encoder takes them, encoded once\n"
                                  "more when over; SIZE as 25MB, 700KB or 8MiB (MB:\n"
                                  "10^6 bytes, MiB: 2^20); sets --quality target-size")},
    {A::RangeStart,
     {},
     "start",
     nullptr,
     "T",
     QT_TRANSLATE_NOOP("CliHelp", "convert each file from time T on (frame-accurate);\n"
                                  "T in seconds (90, 12.5) or [HH:]MM:SS[.frac]")},
    {A::RangeEnd,
     {},
     "end",
     nullptr,
     "T",
     QT_TRANSLATE_NOOP("CliHelp", "convert each file up to time T")},
    {A::RangeDuration,
     {},
     "duration",
     nullptr,
     "T",
     QT_TRANSLATE_NOOP("CliHelp", "convert T of each file, from --start or the start")},
    {A::Run, RunOptionId::Audio},
    {A::Run, RunOptionId::Subtitles},
    {A::Run, RunOptionId::Simultaneous},
    {A::Run, RunOptionId::Chunks},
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
                                  "(1:30, 00:01:30.5); with a range, T counts from its\n"
                                  "start (--start 10 --preview 2: the input at 12 s)")},
    {A::Plan,
     {},
     "plan",
     nullptr,
     "DIR",
     QT_TRANSLATE_NOOP("CliHelp", "instead of converting, write into DIR a plan of\n"
                                  "numbered tasks, one per file, with these options,\n"
                                  "for hosts that share DIR and the files to run with\n"
                                  "--task (a Slurm job array, GNU Parallel)")},
    {A::Root,
     {},
     "root",
     nullptr,
     "DIR",
     QT_TRANSLATE_NOOP("CliHelp", "with --plan: the folder that the files, the\n"
                                  "destination and the overlay lie below, which the\n"
                                  "plan names them from (default: /)")},
    {A::Task,
     {},
     "task",
     nullptr,
     "DIR",
     QT_TRANSLATE_NOOP("CliHelp", "run task N of the plan in DIR: DIR N; a task that\n"
                                  "is done is left alone, one another host holds is\n"
                                  "refused, one whose host died is run again")},
    {A::Status,
     {},
     "status",
     nullptr,
     "DIR",
     QT_TRANSLATE_NOOP("CliHelp", "print how many tasks of the plan in DIR are done,\n"
                                  "failed, running and not started, each failed one\n"
                                  "with the end of its log, and the failed numbers as\n"
                                  "a Slurm array (1,4-6) to run again")},
    {A::Finish,
     {},
     "finish",
     nullptr,
     "DIR",
     QT_TRANSLATE_NOOP("CliHelp", "print the report of the plan in DIR, one line per\n"
                                  "file as a batch does; exit 0 only when all are OK")},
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
    // A run option's own value name wins; a Choice falls back to its choices joined by '|', as
    // acceptedValuesOf later splits them.
    if (run.cliValue)
        return QLatin1String(run.cliValue);
    if (run.kind == RunOption::Kind::Choice)
        return run.choices().cliChoices();
    // Empty for a Flag, Count or Text option without a value name, so headOf writes the head
    // alone.
    return QString();
}

// The default as the help's %1 shows it: a Text option's default text, a Choice's command-line
// word for its default value, and any other kind's number, so a Count defaulting to 0 shows "0".
QString runDefaultWord(const RunOption &run)
{
    if (run.kind == RunOption::Kind::Text)
        return run.defaultText();
    const int value = run.defaultValue();
    return run.kind == RunOption::Kind::Choice ? run.choices().cli(value) : QString::number(value);
}

} // namespace

const QList<CliOption> &cliOptions()
{
    // Filled once, on the first call; cliOptionNamed returns pointers into this list, which stay
    // valid for the rest of the program.
    static const QList<CliOption> options = [] {
        QList<CliOption> list;
        // Each row is copied, so the fields filled below change the list, not kOptions.
        for (CliOption option : kOptions) {
            if (option.action == A::Run) {
                const RunOption &run = runOption(option.run);
                option.name = run.cliName;
                option.shortName = run.cliShort;
                // The run option's help may hold %1, which helpOf fills with runDefaultWord.
                option.help = run.cliHelp;
            }
            list << option;
        }
        return list;
    }();
    return options;
}

// The short name goes first, then the long one. The EndOfOptions row yields only an empty name,
// which is why parserOptions and cliOptionNamed skip that row.
QStringList namesOf(const CliOption &option)
{
    QStringList names;
    if (option.shortName)
        names << QLatin1String(option.shortName);
    return names << QLatin1String(option.name);
}

QString headOf(const CliOption &option)
{
    // "--dest", or "-h, --help" when there is a short name; the value name follows after one
    // blank.
    QString head = QStringLiteral("--") + QLatin1String(option.name);
    if (option.shortName)
        head = u'-' + QLatin1String(option.shortName) + QStringLiteral(", ") + head;
    // Run rows have no valueName of their own, so the value comes from the run option. A null
    // valueName gives an empty value, and the head stays without one.
    const QString value = option.action == A::Run ? runValueName(runOption(option.run))
                                                  : QLatin1String(option.valueName);
    return value.isEmpty() ? head : head + u' ' + value;
}

QString helpOf(const CliOption &option)
{
    // The context matches the QT_TRANSLATE_NOOP markers in kOptions, so a translated text replaces
    // the row's text when there is one.
    const QString help = QCoreApplication::translate("CliHelp", option.help);
    QString filled = help;
    switch (option.action) {
    case A::Profile:
        // %1 is the profile of a default-constructed RunSettings, and %2 is every profile word,
        // wrapped to the description column. The final wrap leaves these lines alone, since they
        // already fit.
        filled = help.arg(RunSettings().profile.word(),
                          wrappedForHelp(Profile::words().join(QStringLiteral(", "))));
        break;
    case A::Watch:
        // The watch help says "for %1 s", so the steady time is given as its count.
        filled = help.arg(kSteadyTime.count());
        break;
    case A::Preset:
        filled = help.arg(PresetStore::builtInNames().join(QStringLiteral(", ")));
        break;
    case A::Name:
        filled = help.arg(wrappedForHelp(namePlaceholders().join(QStringLiteral(" "))));
        break;
    case A::Run:
        // Only run options whose help has a place marker get their default, so the others keep
        // their text as written.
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
    // A linear search matching either name, so "h" and "help" both give the Help row.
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
        // A Run row takes a value unless its kind is Flag; any other row takes a value exactly
        // when it has a valueName. The parser gets no description, since the help is written by
        // cliUsage.
        const bool takesValue = option.action == A::Run
                                    ? runOption(option.run).kind != RunOption::Kind::Flag
                                    : option.valueName != nullptr;
        list << QCommandLineOption(namesOf(option), QString(),
                                   takesValue ? QStringLiteral("VALUE") : QString());
    }
    // Filter flag names carry their leading dashes, which mid(2) drops: "--resize" becomes
    // "resize", the form the parser knows.
    for (const FilterFlag *flag : filterFlags())
        list << QCommandLineOption(QLatin1String(flag->name).mid(2), QString(),
                                   filterValueName(flag));
    return list;
}

QString acceptedValuesOf(const QString &name)
{
    // The name arrives as the parser gives it, without dashes; failing the rows, it may be a
    // filter flag.
    const CliOption *option = cliOptionNamed(name);
    if (!option) {
        const QList<const FilterFlag *> flags = filterFlags();
        const auto flag = std::find_if(flags.begin(), flags.end(), [&](const FilterFlag *f) {
            return QLatin1String(f->name).mid(2) == name;
        });
        if (flag == flags.end())
            return {};
        const QString form = filterValueName(*flag);
        // A flag with a value name gives "expected" and that form. One without it lists the
        // rotation choices, so "a|b" becomes "choose a, b".
        return *(*flag)->valueName
                   ? QStringLiteral("expected ") + form
                   : QStringLiteral("choose ") + form.split(u'|').join(QStringLiteral(", "));
    }
    switch (option->action) {
    case A::Profile:
        // Profiles list their names here, while the help lists their words.
        return QStringLiteral("choose ") + Profile::names().join(QStringLiteral(", "));
    case A::Run: {
        const RunOption &run = runOption(option->run);
        if (run.kind == RunOption::Kind::Choice)
            return QStringLiteral("choose ") +
                   run.choices().cliChoices().split(u'|').join(QStringLiteral(", "));
        // A Count accepts 0, meaning one per processor, up to kMostJobs.
        if (run.kind == RunOption::Kind::Count)
            return QStringLiteral("a whole number from 0 (one per processor) to %1").arg(kMostJobs);
        return {};
    }
    // Only Preview among the other rows says what it expects, namely its value name T; the rest
    // give an empty text.
    case A::Preview:
        return QStringLiteral("expected ") + QLatin1String(option->valueName);
    default:
        return {};
    }
}
