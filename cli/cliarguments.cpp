#include "cli/cliarguments.h"

#include "cli/clioptions.h"
#include "cli/filterflagreading.h"
#include "convert/filters/fieldcodec.h"
#include "convert/preview/previewrequest.h"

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
// single letter follows one dash, and only a word two, so that neither "-jobs"
// nor "-j4" is read as an option.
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
    }
    option.set(settings, read);
    return true;
}

// Takes one option as the parser found it; false when its value is not one of its own.
bool takeOption(const QString &name, const QString &value, CliOptions &options)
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
        if (!takeOption(name, value, options)) {
            error = QCoreApplication::translate("Cli", "bad value for %1: %2")
                        .arg(written(name), value);
            return false;
        }
        if (options.help || options.version)
            return true;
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
    const qsizetype broken = firstFormError(arguments, known, formError);
    const QStringList wellFormed = broken < 0 ? arguments : arguments.first(broken);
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
    options.files = parser.positionalArguments();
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
