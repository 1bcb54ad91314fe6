#include "cli/cliarguments.h"

#include "cli/clioptions.h"
#include "cli/filterflagreading.h"
#include "convert/command/targetsize.h"
#include "convert/filters/fieldcodec.h"
#include "convert/format/cliprange.h"
#include "convert/output/namepattern.h"
#include "convert/preview/previewrequest.h"
#include "convert/run/presetstore.h"

#include <QCoreApplication>

#include <QCommandLineParser>
#include <QHash>
#include <QThread>

#include <algorithm>

namespace {

// An option as it is written: one letter after one dash, a word after two.
QString written(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Where the arguments first break the options' form, and how, in the words
// of this program rather than the parser's; -1 when they keep it. Only a
// single letter follows one dash, and only a word two, so that "-jobs" is not
// read as an option (an attached value is apart by then: "-j4" is "-j 4").
qsizetype firstFormError(const QStringList &arguments, const QList<QCommandLineOption> &options,
                         QString &error)
{
    const auto find = [&options](const QString &name) -> const QCommandLineOption * {
        for (const QCommandLineOption &option : options)
            if (option.names().contains(name))
                return &option;
        return nullptr;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--"))
            return -1;
        if (!argument.startsWith(u'-') || argument == QLatin1String("-"))
            continue;
        const bool word = argument.startsWith(QLatin1String("--"));
        const qsizetype eq = word ? argument.indexOf(u'=') : -1;
        const QString written = eq > 2 ? argument.left(eq) : argument;
        const QString name = written.mid(word ? 2 : 1);
        const QCommandLineOption *option = find(name);
        const bool help = option && option->names().contains(QStringLiteral("help"));
        const bool version = option && option->names().contains(QStringLiteral("version"));
        // "--help=…" and "--version=…" were never options at all.
        if (!option || (name.size() == 1) == word || (eq > 2 && (help || version))) {
            error = QCoreApplication::translate("Cli", "unknown option %1").arg(written);
            return i;
        }
        if (option->valueName().isEmpty()) {
            if (eq > 2) {
                error = QCoreApplication::translate("Cli", "%1 takes no value").arg(written);
                return i;
            }
        } else if (eq <= 2 && ++i >= arguments.size()) {
            error = QCoreApplication::translate("Cli", "%1 needs a value").arg(written);
            return i - 1;
        }
    }
    return -1;
}

// The arguments with a short option's attached value apart, as getopt reads
// them: "-j2" is "-j 2". A value that follows its option is kept as it is.
QStringList attachedValuesApart(const QStringList &arguments,
                                const QList<QCommandLineOption> &options)
{
    const auto takesValue = [&options](const QString &name) {
        return std::any_of(options.begin(), options.end(), [&name](const QCommandLineOption &o) {
            return o.names().contains(name) && !o.valueName().isEmpty();
        });
    };
    QStringList out;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--")) {
            out += arguments.mid(i);
            break;
        }
        out << argument;
        if (!argument.startsWith(u'-') || argument.size() < 2)
            continue;
        const bool word = argument.startsWith(QLatin1String("--"));
        if (!word && argument.size() > 2 && takesValue(argument.mid(1, 1))) {
            out.last() = argument.left(2);
            out << argument.mid(2);
        } else if (!argument.contains(u'=') && takesValue(argument.mid(word ? 2 : 1)) &&
                   i + 1 < arguments.size()) {
            out << arguments[++i];
        }
    }
    return out;
}

// Sets a run option from its value, or turns it on when it takes none.
bool readRunOption(const RunOption &option, const QString &value, RunSettings &settings)
{
    int read = 1;
    switch (option.kind) {
    case RunOption::Kind::Flag:
        break;
    case RunOption::Kind::Choice:
        // Either word of a choice, as the settings would hold it too.
        if (const std::optional<int> choice = option.choices().parse(value))
            read = *choice;
        else
            return false;
        break;
    case RunOption::Kind::Count:
        if (!readWholeNumber(value, 0, kMostJobs, read))
            return false;
        // 0: one per processor.
        read = read == 0 ? std::max(1, QThread::idealThreadCount()) : read;
        break;
    case RunOption::Kind::Text:
        return option.setText(settings, value);
    }
    option.set(settings, read);
    return true;
}

bool takePlanMode(CliOption::Action action, const QString &folder, CliOptions &options)
{
    using M = CliOptions::PlanMode;
    using A = CliOption::Action;
    const M mode = action == A::Plan     ? M::Plan
                   : action == A::Task   ? M::Task
                   : action == A::Status ? M::Status
                                         : M::Finish;
    // One of them at a time.
    if (folder.isEmpty() || (options.planMode != M::None && options.planMode != mode))
        return false;
    options.planMode = mode;
    options.planFolder = folder;
    return true;
}

// What --task, --status and --finish take besides their folder: the task's
// number, or nothing. Empty, or the message.
QString takePlanArguments(CliOptions &options)
{
    using M = CliOptions::PlanMode;
    if (options.planMode == M::Task) {
        bool ok = false;
        options.task = options.files.size() == 1 ? options.files.constFirst().toInt(&ok) : -1;
        if (!ok || options.task < 0)
            return QStringLiteral("--task needs the plan's folder and one task number");
        options.files.clear();
        return QString();
    }
    if (!options.files.isEmpty())
        return QStringLiteral("--status and --finish take no files");
    return QString();
}

// Sets what the preset holds; the options after it change it again.
bool takePreset(const QString &nameOrFile, CliOptions &options, QString &why)
{
    const PresetReading reading = PresetStore().find(nameOrFile);
    if (!reading.preset) {
        why = reading.error;
        return false;
    }
    applyPreset(*reading.preset, options.settings, options.filters);
    if (!reading.ignored.isEmpty())
        options.notes
            << QStringLiteral("preset %1: %2").arg(reading.preset->name, reading.ignoredMessage());
    return true;
}

// The range and the target size: how much of each file, and how big.
bool takeCutOption(CliOption::Action action, const QString &value, CliOptions &options)
{
    using A = CliOption::Action;
    switch (action) {
    case A::RangeStart:
        options.range.start = parsePreviewTime(value);
        return options.range.start.has_value();
    case A::RangeEnd:
        options.range.end = parsePreviewTime(value);
        return options.range.end.has_value();
    case A::RangeDuration:
        options.rangeDuration = parsePreviewTime(value);
        return options.rangeDuration.has_value();
    default:
        if (const std::optional<qint64> bytes = parseTargetSize(value)) {
            options.settings.targetBytes = *bytes;
            options.settings.quality = Quality::TargetSize;
            return true;
        }
        return false;
    }
}

// Takes one option as the parser found it; false when its value is not one
// of its own, with `why` set when more can be said.
bool takeOption(const QString &name, const QString &value, CliOptions &options, QString &why)
{
    const CliOption *option = cliOptionNamed(name);
    if (!option) {
        const QList<const FilterFlag *> flags = filterFlags();
        const auto flag = std::find_if(flags.begin(), flags.end(), [&](const FilterFlag *f) {
            return written(name) == QLatin1String(f->name);
        });
        return flag != flags.end() && applyFilterFlag(*flag, value, options.filters);
    }
    using A = CliOption::Action;
    switch (option->action) {
    case A::Profile:
        if (const auto profile = Profile::parse(value)) {
            options.settings.profile = *profile;
            return true;
        }
        return false;
    case A::Destination:
        options.settings.destination = value;
        return true;
    case A::Preset:
        return takePreset(value, options, why);
    case A::Name:
        why = namePatternError(value);
        options.settings.namePattern = value;
        return why.isEmpty();
    case A::Run:
        return readRunOption(runOption(option->run), value, options.settings);
    case A::Watch:
        return options.watch = true;
    case A::DryRun:
        return options.dryRun = true;
    case A::ShowErrors:
        return options.showErrors = true;
    case A::Preview:
        options.previewAt = parsePreviewTime(value);
        return options.previewAt.has_value();
    case A::Plan:
    case A::Task:
    case A::Status:
    case A::Finish:
        return takePlanMode(option->action, value, options);
    case A::Root:
        options.root = value;
        return !value.isEmpty();
    case A::RangeStart:
    case A::RangeEnd:
    case A::RangeDuration:
    case A::TargetSize:
        return takeCutOption(option->action, value, options);
    case A::Help:
        return options.help = true;
    case A::Version:
        return options.version = true;
    case A::EndOfOptions:
        break;
    }
    return false;
}

// The options in the order given, up to a request for help or the version.
bool takeOptions(const QCommandLineParser &parser, CliOptions &options, QString &error)
{
    QHash<QString, qsizetype> seen; // how many times each option came so far
    for (const QString &name : parser.optionNames()) {
        const QStringList values = parser.values(name);
        const QString value = values.isEmpty() ? QString() : values.at(seen[name]++);
        QString why;
        if (!takeOption(name, value, options, why)) {
            error = QCoreApplication::translate("Cli", "bad value for %1: %2")
                        .arg(written(name), value);
            if (why.isEmpty())
                why = acceptedValuesOf(name);
            if (!why.isEmpty())
                error += QStringLiteral(" (") + why + u')';
            return false;
        }
        if (options.help || options.version)
            return true;
    }
    return true;
}

// --duration counts from the start, wherever it came among the options.
bool takeRange(CliOptions &options, QString &error)
{
    if (options.rangeDuration) {
        if (options.range.end) {
            error = QStringLiteral("--end and --duration exclude each other");
            return false;
        }
        options.range.end = options.range.from() + *options.rangeDuration;
    }
    if (options.range.isEmpty()) {
        error = QStringLiteral("the range ends before it starts");
        return false;
    }
    // --preview counts from the range's start, as the output's own time.
    if (options.previewAt && options.range.end &&
        *options.previewAt >= *options.range.end - options.range.from()) {
        error = QStringLiteral("--preview %1 lies past the range, which lasts %2")
                    .arg(clipTimeText(*options.previewAt),
                         clipTimeText(*options.range.end - options.range.from()));
        return false;
    }
    if (options.settings.quality == Quality::TargetSize && options.settings.targetBytes <= 0) {
        error = QStringLiteral("--quality target-size needs --target-size SIZE");
        return false;
    }
    return true;
}

} // namespace

std::optional<CliOptions> parseCliArguments(const QStringList &arguments,
                                            const QString &defaultDestination, QString &error)
{
    CliOptions options;
    options.settings.destination = defaultDestination;
    options.filters = defaultFilterOptions();

    const QList<QCommandLineOption> known = parserOptions();
    QCommandLineParser parser;
    parser.addOptions(known);
    // The options are taken one after the other, as given: what comes
    // before a malformed one (a request for help, a bad value) is answered
    // first.
    QString formError;
    const QStringList apart = attachedValuesApart(arguments, known);
    const qsizetype broken = firstFormError(apart, known, formError);
    const QStringList wellFormed = broken < 0 ? apart : apart.first(broken);
    if (!parser.parse(QStringList{QStringLiteral("ambrell-cli")} + wellFormed)) {
        error = parser.errorText();
        return std::nullopt;
    }
    if (!takeOptions(parser, options, error))
        return std::nullopt;
    if (options.help || options.version)
        return options;
    if (broken >= 0) {
        error = formError;
        return std::nullopt;
    }
    if (!takeRange(options, error))
        return std::nullopt;
    options.files = parser.positionalArguments();
    using M = CliOptions::PlanMode;
    if (options.planMode != M::None && options.planMode != M::Plan) {
        error = takePlanArguments(options);
        if (!error.isEmpty())
            return std::nullopt;
        return options;
    }
    if (options.files.isEmpty()) {
        error = options.watch ? QCoreApplication::translate("Cli", "no folders to watch given")
                              : QCoreApplication::translate("Cli", "no files given");
        return std::nullopt;
    }
    // A watch starts on folders converted before and runs on after a restart:
    // what is there already is not converted again unless asked.
    if (options.watch && !parser.optionNames().contains(QStringLiteral("existing")))
        options.settings.existing = ExistingOutput::Skip;
    options.settings.showErrors = options.showErrors;
    return options;
}
