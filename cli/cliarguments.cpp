#include "cli/cliarguments.h"

#include "convert/filters/colorvalue.h"
#include "convert/output/existingoutput.h"
#include "convert/filters/fieldcodec.h"
#include "convert/checks/outputcheck.h"
#include "convert/preview/previewrequest.h"
#include "convert/format/profile.h"
#include "convert/intake/watchedfolders.h"
#include "convert/command/qualityswitches.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QHash>
#include <QThread>

#include <algorithm>

namespace {

// Sets the fields of a filter option from its value, and switches the
// filter on where the option is the filter's own.
bool applyFilterFlag(const FilterFlag *flag, QString value, FilterOptions &f)
{
    const QList<const FilterField *> fields = flagFields(flag);
    const FilterField &onOff = groupSwitch(fields.constFirst()->group);
    if (flag->special) {
        const FilterFlag::Reading reading = flag->special(value, f);
        if (reading == FilterFlag::Bad)
            return false;
        if (reading == FilterFlag::Done) {
            f.*onOff.on = true;
            return true;
        }
    }
    qsizetype required = 0;
    for (const FilterField *field : fields)
        required += field->optionalOnCommandLine ? 0 : 1;
    // One field takes the whole value, colons and all.
    QStringList parts = fields.size() == 1 ? QStringList{value} : value.split(u':');
    const FilterField *first = fields.constFirst();
    if (first->kind == FieldKind::Text && required == 1 && fields.size() > 1) {
        // TEXT[:N:N]: the text, a path, may hold colons itself; the numbers
        // count only when all of them are numbers.
        QList<int> numbers;
        if (parts.size() >= fields.size()) {
            for (qsizetype i = 1; i < fields.size(); ++i) {
                const FilterField *field = fields[i];
                int n = 0;
                if (!readWholeNumber(parts[parts.size() - fields.size() + i], field->min, field->max, n))
                    break;
                numbers << n;
            }
        }
        if (numbers.size() == fields.size() - 1) {
            parts.resize(parts.size() - numbers.size());
            for (qsizetype i = 1; i < fields.size(); ++i)
                f.*fields[i]->number = numbers[i - 1];
        }
        parts = QStringList{parts.join(u':')};
    } else if (parts.size() < required || parts.size() > fields.size()) {
        return false;
    }
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (!readCommandLinePart(*fields[i], parts[i], f))
            return false;
    if (onOff.flag == flag)
        f.*onOff.on = true;
    return true;
}

QString valueName(const FilterFlag *flag)
{
    if (*flag->valueName)
        return QLatin1String(flag->valueName);
    QStringList names;
    for (const RotationChoice &choice : rotationChoices())
        names << QLatin1String(choice.name);
    return names.join(u'|');
}

// Where the usage's descriptions start.
constexpr int kHelpColumn = 26;

// Fills the text into the usage's description column, breaking at blanks.
QString usageColumn(const QString &text)
{
    const QString indent(kHelpColumn, u' ');
    QString out, line;
    for (const QString &word : text.split(u' ')) {
        if (!line.isEmpty() && indent.size() + line.size() + 1 + word.size() > 80) {
            out += indent + line + u'\n';
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return out + indent + line;
}

// An option's line: its name and value, and its help beside them or, when
// they are too long, below.
QString usageLine(const QString &head, const QString &help)
{
    const QString column = usageColumn(help);
    const QString indented = QStringLiteral("  ") + head;
    // At least two blanks between the option and its help.
    if (indented.size() + 2 > kHelpColumn)
        return indented + u'\n' + column + u'\n';
    return indented.leftJustified(kHelpColumn) + column.mid(kHelpColumn) + u'\n';
}

QString filterUsage()
{
    QString lines;
    for (const FilterFlag *flag : filterFlags()) {
        QString help = QLatin1String(flag->help);
        const QList<const FilterField *> fields = flagFields(flag);
        for (qsizetype i = 0; i < fields.size(); ++i)
            help.replace(u'%' + QString::number(i + 1), defaultText(*fields[i]));
        lines += usageLine(QLatin1String(flag->name) + u' ' + valueName(flag), help);
    }
    return lines;
}

} // namespace

QString cliUsageShort()
{
    return QStringLiteral("usage: ambrell-cli [OPTION]... FILE|FOLDER...\n"
                          "       ambrell-cli --watch [OPTION]... FOLDER...\n"
                          "Try 'ambrell-cli --help' for more information.\n");
}

QString cliUsage()
{
    const RunSettings run;
    return QStringLiteral(
               "usage: ambrell-cli [OPTION]... FILE|FOLDER...\n"
               "       ambrell-cli --watch [OPTION]... FOLDER...\n"
               "Converts each FILE, and the video files under each FOLDER, with ffmpeg in the\n"
               "order given, and prints a line per file:\n"
               "the status (OK, Error, Stopped, Skipped or Exists), a tab, the input, a tab,\n"
               "the output.\n"
               "\n"
               "Options (a value may also follow '=', as in --profile=mkv):\n"
               "  --profile NAME          the output format, in any letter case (default %2):\n"
               "%1\n"
               "  --dest DIR              destination folder, created when missing (default:\n"
               "                          the current folder)\n"
               "  --encoder openh264|mpeg4\n"
               "                          openh264 gives H.264 where the container takes it,\n"
               "                          mpeg4 the profile's own encoder (default %3)\n"
               "  --quality default|high|balanced|small\n"
               "                          the video encoder's own rate control and an audio\n"
               "                          bit rate to match: high keeps the most detail, small\n"
               "                          makes the smallest files; default, the default,\n"
               "                          leaves the encoder's own settings. WAV, MP3 and GIF\n"
               "                          are made the same at every level\n"
               "  -j, --jobs N            convert N files at once; 0: one per processor\n"
               "                          (default %5)\n"
               "  --check quick|full|none\n"
               "                          how each output is checked before it is OK: quick\n"
               "                          reads the encoder's log (no write error, and the\n"
               "                          output lasts as long as the input); full also opens\n"
               "                          the output with ffprobe and decodes it whole; none\n"
               "                          trusts the encoder's exit status (default %6)\n"
               "  --keep-tree             put the files found in a FOLDER at the same place\n"
               "                          below DIR/<that folder's name>, creating folders\n"
               "                          as needed; other files go to DIR itself\n"
               "  --existing number|skip|replace\n"
               "                          when the output's name is taken: number writes\n"
               "                          \"name (2).ext\"; skip leaves a file whose output is\n"
               "                          there (not empty) unconverted, its line says\n"
               "                          Exists; replace puts the new output over the old\n"
               "                          one once it is complete, never over the input\n"
               "                          (default %7)\n"
               "  --watch                 keep running: convert the video files under each\n"
               "                          FOLDER, then each new one there or in a new\n"
               "                          subfolder once it is complete (closed, and unchanged\n"
               "                          for %8 s), each once, until SIGINT or SIGTERM; an\n"
               "                          output that exists is skipped unless --existing\n"
               "                          says otherwise\n"
               "  --copy-streams          copy a stream as it is when the profile would make\n"
               "                          the same codec of it and no filter applies (H.264\n"
               "                          only in 8-bit 4:2:0, profiles Baseline, Main or\n"
               "                          High); the others are encoded (default: off)\n"
               "  --dry-run               print each encoder command instead of running it\n"
               "  --show-errors           print the encoder's output for each file that fails\n"
               "  --preview T             instead of converting, write the picture at time T of\n"
               "                          each file, through the filters, as a PNG into the\n"
               "                          destination, named as the output but ending in .png\n"
               "                          (clip.mp4 gives clip.png, or clip (2).png when that is\n"
               "                          taken); T in seconds (90, 12.5) or [HH:]MM:SS[.frac]\n"
               "                          (1:30, 00:01:30.5)\n"
               "  -h, --help              print this help and exit\n"
               "  --version               print the version and exit\n"
               "  --                      every later argument is a file\n"
               "\n"
               "Filters (each off unless given):\n"
               "%4"
               "\n"
               "COLOR is a name (white, DarkOrange), #RRGGBB, 0xRRGGBB, either with AA for\n"
               "its opacity, or random; @ and an opacity from 0.0 to 1.0 (or 0x00 to 0xff)\n"
               "may follow, as in red@0.5. Examples: --resize 640:360:fit,\n"
               "--fade-in 0s:1.5s, --fade-out 2s:black (the last 2 s of each file, to black).\n"
               "\n"
               "Run the same command again with --keep-tree --existing=skip to finish an\n"
               "interrupted batch or to convert only what is new in a growing folder.\n"
               "\n"
               "Exit status: 0 when every file is OK or Exists; 1 when one is not or the run\n"
               "was interrupted (Ctrl-C); 2 on a usage error. With --watch a signal is the\n"
               "usual end: 0 when every file converted was OK or Exists, 1 when one was not or\n"
               "an encoder had to be stopped.\n")
        .arg(usageColumn(Profile::names().join(QStringLiteral(", "))), run.profile.name(),
             run.openH264 ? QStringLiteral("openh264") : QStringLiteral("mpeg4"))
        .arg(filterUsage())
        .arg(run.jobs)
        .arg(outputCheckCliName(run.check), existingOutputCliName(run.existing))
        .arg(kSteadyTime.count());
}

namespace {

// The options besides the filters'; the filters' come from their table.
QList<QCommandLineOption> parserOptions()
{
    QList<QCommandLineOption> list = {
        QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}),
        QCommandLineOption(QStringLiteral("version")),
        QCommandLineOption(QStringLiteral("profile"), QString(), QStringLiteral("NAME")),
        QCommandLineOption(QStringLiteral("dest"), QString(), QStringLiteral("DIR")),
        QCommandLineOption(QStringLiteral("encoder"), QString(), QStringLiteral("NAME")),
        QCommandLineOption(QStringLiteral("quality"), QString(), QStringLiteral("LEVEL")),
        QCommandLineOption({QStringLiteral("j"), QStringLiteral("jobs")}, QString(),
                           QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("check"), QString(), QStringLiteral("KIND")),
        QCommandLineOption(QStringLiteral("keep-tree")),
        QCommandLineOption(QStringLiteral("existing"), QString(), QStringLiteral("WHAT")),
        QCommandLineOption(QStringLiteral("copy-streams")),
        QCommandLineOption(QStringLiteral("dry-run")),
        QCommandLineOption(QStringLiteral("show-errors")),
        QCommandLineOption(QStringLiteral("preview"), QString(), QStringLiteral("T")),
        QCommandLineOption(QStringLiteral("watch"))};
    for (const FilterFlag *flag : filterFlags())
        list << QCommandLineOption(QLatin1String(flag->name).mid(2), QString(), valueName(flag));
    return list;
}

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
            error = QStringLiteral("unknown option %1").arg(written);
            return i;
        }
        if (option->valueName().isEmpty()) {
            if (eq > 2) {
                error = QStringLiteral("%1 takes no value").arg(written);
                return i;
            }
        } else if (eq <= 2 && ++i >= arguments.size()) {
            error = QStringLiteral("%1 needs a value").arg(written);
            return i - 1;
        }
    }
    return -1;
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
    QHash<QString, qsizetype> seen; // how many times each option came so far
    for (const QString &name : parser.optionNames()) {
        if (name == QLatin1String("h") || name == QLatin1String("help")) {
            options.help = true;
            return options;
        }
        if (name == QLatin1String("version")) {
            options.version = true;
            return options;
        }
        if (name == QLatin1String("keep-tree")) {
            options.settings.keepTree = true;
            continue;
        }
        if (name == QLatin1String("dry-run") || name == QLatin1String("show-errors")) {
            (name == QLatin1String("dry-run") ? options.dryRun : options.showErrors) = true;
            continue;
        }
        if (name == QLatin1String("watch")) {
            options.watch = true;
            continue;
        }
        if (name == QLatin1String("copy-streams")) {
            options.settings.copyStreams = true;
            continue;
        }
        const QString value = parser.values(name).at(seen[name]++);
        bool ok = true;
        if (name == QLatin1String("profile")) {
            const auto profile = Profile::parse(value);
            ok = profile.has_value();
            if (ok)
                options.settings.profile = *profile;
        } else if (name == QLatin1String("jobs") || name == QLatin1String("j")) {
            int jobs = 0;
            ok = readWholeNumber(value, 0, kMostJobs, jobs);
            options.settings.jobs = jobs == 0 ? std::max(1, QThread::idealThreadCount()) : jobs;
        } else if (name == QLatin1String("check")) {
            // The menu's "Off" is taken too; the help names the command line's own word.
            const auto check = parseOutputCheck(value);
            ok = check.has_value();
            if (ok)
                options.settings.check = *check;
        } else if (name == QLatin1String("existing")) {
            const auto existing = parseExistingOutput(value);
            ok = existing.has_value();
            if (ok)
                options.settings.existing = *existing;
        } else if (name == QLatin1String("preview")) {
            options.previewAt = parsePreviewTime(value);
            ok = options.previewAt.has_value();
        } else if (name == QLatin1String("dest")) {
            options.settings.destination = value;
        } else if (name == QLatin1String("encoder")) {
            const QString item = value.toLower();
            ok = item == QLatin1String("openh264") || item == QLatin1String("mpeg4");
            options.settings.openH264 = item == QLatin1String("openh264");
        } else if (name == QLatin1String("quality")) {
            const auto quality = parseQualityWord(value);
            ok = quality.has_value();
            if (ok)
                options.settings.quality = *quality;
        } else {
            const QList<const FilterFlag *> flags = filterFlags();
            const auto flag = std::find_if(flags.begin(), flags.end(), [&](const FilterFlag *f) {
                return written(name) == QLatin1String(f->name);
            });
            ok = applyFilterFlag(*flag, value, options.filters);
        }
        if (!ok) {
            error = QStringLiteral("bad value for %1: %2").arg(written(name), value);
            return std::nullopt;
        }
    }
    if (broken >= 0) {
        error = formError;
        return std::nullopt;
    }
    options.files = parser.positionalArguments();
    if (options.files.isEmpty()) {
        error = options.watch ? QStringLiteral("no folders to watch given")
                              : QStringLiteral("no files given");
        return std::nullopt;
    }
    // A watch starts on folders converted before and runs on after a restart:
    // what is there already is not converted again unless asked.
    if (options.watch && !parser.optionNames().contains(QStringLiteral("existing")))
        options.settings.existing = ExistingOutput::Skip;
    options.settings.showErrors = options.showErrors;
    return options;
}
