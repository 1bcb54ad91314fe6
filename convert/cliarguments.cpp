/*
 * Parses ambrell-cli's arguments into CliOptions and writes its help text. parseCliArguments walks
 * the arguments once, starting from panelDefaults so that a filter's unset values keep the
 * panel's. It collects the files and returns early for help or version. It rejects the first
 * unknown option, missing value or bad value, with a sentence in `error`. The options that take a
 * value are those in valueOptions, and the value follows '=' or is the next argument. cliUsage
 * fills the help text from the same defaults and from the profile names.
 */
#include "convert/cliarguments.h"

#include "convert/profiles.h"

#include <QThread>

namespace {

// These are upper bounds for sizes, frame numbers, font size and job count.
constexpr int kMaxValue = 999999999;
constexpr int kMaxFontSize = 99999999;
constexpr int kMaxJobs = 256;

bool toInt(const QString &text, int min, int max, int &out)
{
    bool ok = false;
    // Reading through qlonglong means a number too large for int fails the range check instead of
    // wrapping.
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < min || value > max)
        return false;
    out = int(value);
    return true;
}

// "A:B[:C…]" into exactly `count` integers within the given ranges.
bool toInts(const QString &text, std::initializer_list<std::pair<int, int>> ranges,
            std::initializer_list<int *> outs)
{
    const QStringList parts = text.split(u':');
    // The number of parts must match exactly, so "1280:720:0" is refused for --resize. Parsing
    // stops at the first bad part, and the parts before it have already been written to their
    // outputs.
    if (parts.size() != qsizetype(ranges.size()))
        return false;
    auto range = ranges.begin();
    auto out = outs.begin();
    for (const QString &part : parts) {
        if (!toInt(part, range->first, range->second, **out))
            return false;
        ++range;
        ++out;
    }
    return true;
}

bool parseFade(const QString &text, int &first, int &last, QString &color)
{
    QStringList parts = text.split(u':');
    // A third part is taken as the colour; with two parts the colour keeps its previous value.
    // "1:100:black" gives frames 1 to 100 in black, and four parts are refused.
    if (parts.size() == 3)
        color = parts.takeLast();
    return parts.size() == 2 && toInt(parts[0], 1, kMaxValue, first) &&
           toInt(parts[1], 1, kMaxValue, last);
}

} // namespace

FilterOptions panelDefaults()
{
    // Only values are set here; no enabled flag is touched, so each filter stays as FilterOptions
    // leaves it until its option is given.
    FilterOptions o;
    o.resizeWidth = 1280;
    o.resizeHeight = 720;
    o.cropWidth = 1280;
    o.cropHeight = 720;
    o.cropLeft = 320;
    o.cropTop = 180;
    o.padWidth = 1280;
    o.padHeight = 720;
    o.padAddWidth = 100;
    o.padAddHeight = 100;
    o.textContent = QStringLiteral("Norvelt");
    o.textFontSize = 24;
    o.textColor = QStringLiteral("white");
    o.fadeInFirstFrame = 1;
    o.fadeInLastFrame = 100;
    o.fadeInColor = QStringLiteral("yellow");
    o.fadeOutFirstFrame = 1;
    o.fadeOutLastFrame = 100;
    o.fadeOutColor = QStringLiteral("red");
    o.colorBalanceRed = QStringLiteral("0");
    o.colorBalanceGreen = QStringLiteral("0.5");
    o.colorBalanceBlue = QStringLiteral("1");
    o.rotateMode = RotateMode::Clockwise90;
    return o;
}

namespace {

// Fills the text into the usage's description column, breaking at blanks.
QString usageColumn(const QString &text)
{
    // The 26-column indent matches the option column of the usage text.
    const QString indent(26, u' ');
    QString out, line;
    for (const QString &word : text.split(u' ')) {
        // Lines are filled to at most 80 columns. A single word too long for the remaining space
        // still gets a line of its own.
        if (!line.isEmpty() && indent.size() + line.size() + 1 + word.size() > 80) {
            out += indent + line + u'\n';
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return out + indent + line;
}

} // namespace

QString cliUsageShort()
{
    return QStringLiteral("usage: ambrell-cli [OPTION]... FILE|FOLDER...\n"
                          "Try 'ambrell-cli --help' for more information.\n");
}

QString cliUsage()
{
    const RunSettings run;
    const FilterOptions f = panelDefaults();
    const FilterOptions zero;
    // panelDefaults does not set the overlay and text positions, so a default FilterOptions shows
    // the values the parser starts from.
    return QStringLiteral(
               "usage: ambrell-cli [OPTION]... FILE|FOLDER...\n"
               "Converts each FILE, and the video files under each FOLDER, with ffmpeg in the\n"
               "order given, and prints a line per file:\n"
               "the status (OK, Error, Stopped or Skipped), a tab, the input, a tab, the output.\n"
               "\n"
               "Options (a value may also follow '=', as in --profile=mkv):\n"
               "  --profile NAME          the output format, in any letter case (default %2):\n"
               "%1\n"
               "  --dest DIR              destination folder, created when missing (default:\n"
               "                          the current folder)\n"
               "  --encoder openh264|mpeg4\n"
               "                          openh264 gives H.264 where the container takes it,\n"
               "                          mpeg4 the profile's own encoder (default %3)\n"
               "  -j, --jobs N            convert N files at once; 0: one per processor\n"
               "                          (default %12)\n"
               "  --dry-run               print each encoder command instead of running it\n"
               "  --show-errors           print the encoder's output for each file that fails\n"
               "  -h, --help              print this help and exit\n"
               "  --version               print the version and exit\n"
               "  --                      every later argument is a file\n"
               "\n"
               "Filters (each off unless given):\n"
               "  --resize W:H            scale to W by H\n"
               "  --crop W:H:L:T          keep W by H from left L, top T\n"
               "  --pad W:H:AW:AH         pad to W by H, picture at AW, AH\n"
               "  --overlay IMAGE[:L:T]   lay IMAGE over the video at L:T (default %4:%5)\n"
               "  --text TEXT             draw TEXT\n"
               "  --text-pos L:T          where the text goes (default %6:%7)\n"
               "  --font-size N           the text's size (default %8)\n"
               "  --text-color COLOR      the text's colour (default %9)\n"
               "  --fade-in F:L[:COLOR]   fade in over frames F to L (default colour %10)\n"
               "  --fade-out F:L[:COLOR]  fade out over frames F to L (default colour %11)\n"
               "  --color-balance R:G:B   balance red, green and blue\n"
               "  --rotate cw90|ccw90|180|hflip|vflip\n"
               "                          turn a quarter clockwise or counter-clockwise, a "
               "half,\n"
               "                          or flip horizontally or vertically\n"
               "\n"
               "Exit status: 0 when every file is OK; 1 when one is not or the run was\n"
               "interrupted (Ctrl-C); 2 on a usage error.\n")
        .arg(usageColumn(Profiles::names().join(QStringLiteral(", "))), run.profile,
             run.openH264 ? QStringLiteral("openh264") : QStringLiteral("mpeg4"))
        .arg(zero.overlayLeft)
        .arg(zero.overlayTop)
        .arg(zero.textLeft)
        .arg(zero.textTop)
        .arg(f.textFontSize)
        .arg(f.textColor, f.fadeInColor, f.fadeOutColor)
        .arg(run.jobs);
}

namespace {

const QStringList &valueOptions()
{
    // These are the options that take a value. --dry-run and --show-errors are handled before this
    // list is consulted, and -h, --help and --version earlier still.
    static const QStringList names = {QStringLiteral("--profile"),
                                      QStringLiteral("--dest"),
                                      QStringLiteral("--encoder"),
                                      QStringLiteral("--resize"),
                                      QStringLiteral("--crop"),
                                      QStringLiteral("--pad"),
                                      QStringLiteral("--overlay"),
                                      QStringLiteral("--text"),
                                      QStringLiteral("--text-pos"),
                                      QStringLiteral("--font-size"),
                                      QStringLiteral("--text-color"),
                                      QStringLiteral("--fade-in"),
                                      QStringLiteral("--fade-out"),
                                      QStringLiteral("--color-balance"),
                                      QStringLiteral("--rotate"),
                                      QStringLiteral("--jobs"),
                                      QStringLiteral("-j")};
    return names;
}

} // namespace

std::optional<CliOptions> parseCliArguments(const QStringList &arguments,
                                            const QString &defaultDestination, QString &error)
{
    CliOptions options;
    options.settings.destination = defaultDestination;
    options.settings.showErrors = false;
    options.filters = panelDefaults();
    FilterOptions &f = options.filters;
    bool onlyFiles = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // A lone "-" is an ordinary name, as with most tools.
        if (onlyFiles || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            options.files << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            onlyFiles = true;
            continue;
        }
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            options.help = true;
            // Help and version return at once, before later arguments are read, so "--help
            // --bogus" is not an error and needs no files.
            return options;
        }
        if (argument == QLatin1String("--version")) {
            options.version = true;
            return options;
        }
        QString arg = argument;
        std::optional<QString> attached;
        // Only a long option splits at '='. Requiring eq > 2 keeps at least one letter of name, so
        // "--=x" stays whole and is reported as unknown, and "-j=4" is unknown too.
        if (const qsizetype eq = argument.indexOf(u'=');
            argument.startsWith(QLatin1String("--")) && eq > 2) {
            arg = argument.left(eq);
            attached = argument.mid(eq + 1);
        }
        if (arg == QLatin1String("--dry-run") || arg == QLatin1String("--show-errors")) {
            if (attached) {
                error = QStringLiteral("%1 takes no value").arg(arg);
                return std::nullopt;
            }
            (arg == QLatin1String("--dry-run") ? options.dryRun : options.showErrors) = true;
            continue;
        }
        if (!valueOptions().contains(arg)) {
            error = QStringLiteral("unknown option %1").arg(arg);
            return std::nullopt;
        }
        // A value must follow. The next argument is taken as the value even when it starts with
        // '-', so "--dest --dry-run" sets the folder "--dry-run".
        if (!attached && i + 1 >= arguments.size()) {
            error = QStringLiteral("%1 needs a value").arg(arg);
            return std::nullopt;
        }
        const QString value = attached ? *attached : arguments[++i];
        bool ok = true;
        if (arg == QLatin1String("--profile")) {
            // The value is upper-cased before the lookup, so only a name stored in upper case can
            // match. The list's own entry is what gets stored.
            const qsizetype at = Profiles::names().indexOf(value.toUpper());
            ok = at >= 0;
            if (ok)
                options.settings.profile = Profiles::names().at(at);
        } else if (arg == QLatin1String("--jobs") || arg == QLatin1String("-j")) {
            int jobs = 0;
            ok = toInt(value, 0, kMaxJobs, jobs);
            // 0 asks for one job per processor as QThread::idealThreadCount reports, never fewer
            // than one.
            options.settings.jobs = jobs == 0 ? std::max(1, QThread::idealThreadCount()) : jobs;
        } else if (arg == QLatin1String("--dest")) {
            options.settings.destination = value;
        } else if (arg == QLatin1String("--encoder")) {
            const QString item = value.toLower();
            ok = item == QLatin1String("openh264") || item == QLatin1String("mpeg4");
            // A value other than the two names is refused below, so setting openH264 to false for
            // it has no lasting effect.
            options.settings.openH264 = item == QLatin1String("openh264");
        } else if (arg == QLatin1String("--resize")) {
            // The filter is enabled only when every value parses.
            f.resizeEnabled = ok =
                toInts(value, {{1, kMaxValue}, {1, kMaxValue}}, {&f.resizeWidth, &f.resizeHeight});
        } else if (arg == QLatin1String("--crop")) {
            f.cropEnabled = ok =
                toInts(value, {{1, kMaxValue}, {1, kMaxValue}, {0, kMaxValue}, {0, kMaxValue}},
                       {&f.cropWidth, &f.cropHeight, &f.cropLeft, &f.cropTop});
        } else if (arg == QLatin1String("--pad")) {
            f.padEnabled = ok =
                toInts(value, {{1, kMaxValue}, {1, kMaxValue}, {0, kMaxValue}, {0, kMaxValue}},
                       {&f.padWidth, &f.padHeight, &f.padAddWidth, &f.padAddHeight});
        } else if (arg == QLatin1String("--overlay")) {
            // IMAGE or IMAGE:L:T; the image path itself may hold colons.
            QStringList parts = value.split(u':');
            int left = 0, top = 0;
            // The last two parts count as the position only when there are at least three parts
            // and both parse. "C:\logo.png:10:20" gives the image "C:\logo.png" at 10, 20.
            // "C:\logo.png" alone stays whole, at the default position.
            if (parts.size() >= 3 && toInt(parts[parts.size() - 2], 0, kMaxValue, left) &&
                toInt(parts.last(), 0, kMaxValue, top)) {
                parts.resize(parts.size() - 2);
                f.overlayLeft = left;
                f.overlayTop = top;
            }
            f.overlayImageFile = parts.join(u':');
            f.overlayEnabled = ok = !f.overlayImageFile.isEmpty();
        } else if (arg == QLatin1String("--text")) {
            f.textContent = value;
            // An empty text is refused as a bad value; it does not turn the text off.
            f.textEnabled = ok = !value.isEmpty();
        } else if (arg == QLatin1String("--text-pos")) {
            // --text-pos, --font-size and --text-color enable nothing themselves; they change only
            // what --text draws.
            ok = toInts(value, {{0, kMaxValue}, {0, kMaxValue}}, {&f.textLeft, &f.textTop});
        } else if (arg == QLatin1String("--font-size")) {
            ok = toInt(value, 1, kMaxFontSize, f.textFontSize);
        } else if (arg == QLatin1String("--text-color")) {
            f.textColor = value;
            ok = !value.isEmpty();
        } else if (arg == QLatin1String("--fade-in")) {
            f.fadeInEnabled = ok =
                parseFade(value, f.fadeInFirstFrame, f.fadeInLastFrame, f.fadeInColor);
        } else if (arg == QLatin1String("--fade-out")) {
            f.fadeOutEnabled = ok =
                parseFade(value, f.fadeOutFirstFrame, f.fadeOutLastFrame, f.fadeOutColor);
        } else if (arg == QLatin1String("--color-balance")) {
            const QStringList parts = value.split(u':');
            // Each balance part is kept as text, with no check beyond being non-empty.
            ok = parts.size() == 3 && !parts[0].isEmpty() && !parts[1].isEmpty() &&
                 !parts[2].isEmpty();
            if (ok) {
                f.colorBalanceEnabled = true;
                f.colorBalanceRed = parts[0];
                f.colorBalanceGreen = parts[1];
                f.colorBalanceBlue = parts[2];
            }
        } else if (arg == QLatin1String("--rotate")) {
            static const QStringList modes = {QStringLiteral("cw90"), QStringLiteral("ccw90"),
                                              QStringLiteral("180"), QStringLiteral("hflip"),
                                              QStringLiteral("vflip")};
            // The index is cast to RotateMode, so this list must follow the enum's order.
            const qsizetype at = modes.indexOf(value.toLower());
            ok = at >= 0;
            f.rotateEnabled = ok;
            if (ok)
                f.rotateMode = RotateMode(at);
        }
        // The first bad value ends the parse, and `error` names the option and the value.
        if (!ok) {
            error = QStringLiteral("bad value for %1: %2").arg(arg, value);
            return std::nullopt;
        }
    }
    // A run with options but no file is a usage error.
    if (options.files.isEmpty()) {
        error = QStringLiteral("no files given");
        return std::nullopt;
    }
    // The flag reaches the settings only after every argument has parsed.
    options.settings.showErrors = options.showErrors;
    return options;
}
