#include "convert/cliarguments.h"

#include "convert/profiles.h"

#include <QThread>

namespace {

constexpr int kMaxValue = 999999999;
constexpr int kMaxFontSize = 99999999;
constexpr int kMaxJobs = 256;

bool toInt(const QString &text, int min, int max, int &out)
{
    bool ok = false;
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
    if (parts.size() == 3)
        color = parts.takeLast();
    return parts.size() == 2 && toInt(parts[0], 1, kMaxValue, first) &&
           toInt(parts[1], 1, kMaxValue, last);
}

} // namespace

TFilterOptions panelDefaults()
{
    TFilterOptions o;
    o.ResizeWidth = 1280;
    o.ResizeHeight = 720;
    o.CropWidth = 1280;
    o.CropHeight = 720;
    o.CropLeft = 320;
    o.CropTop = 180;
    o.PadWidth = 1280;
    o.PadHeight = 720;
    o.PadAddWidth = 100;
    o.PadAddHeight = 100;
    o.TextContent = QStringLiteral("Norvelt");
    o.TextFontSize = 24;
    o.TextColor = QStringLiteral("white");
    o.FadeInFirstFrame = 1;
    o.FadeInLastFrame = 100;
    o.FadeInColor = QStringLiteral("yellow");
    o.FadeOutFirstFrame = 1;
    o.FadeOutLastFrame = 100;
    o.FadeOutColor = QStringLiteral("red");
    o.ColorBalanceRed = QStringLiteral("0");
    o.ColorBalanceGreen = QStringLiteral("0.5");
    o.ColorBalanceBlue = QStringLiteral("1");
    o.RotateMode = TRotateMode::rmClockwise90;
    return o;
}

QString cliUsage()
{
    return QStringLiteral(
        "usage: ambrell-cli [--profile NAME] [--dest DIR] [--encoder openh264|mpeg4] [--dry-run]\n"
        "                   [--jobs N | -j N] (N at once; 0: one per processor; default 1)\n"
        "                   [--show-errors] [--resize W:H] [--crop W:H:L:T] [--pad W:H:AW:AH]\n"
        "                   [--overlay IMAGE[:L:T]] [--text TEXT] [--text-pos L:T] [--font-size "
        "N]\n"
        "                   [--text-color C] [--fade-in F:L[:COLOR]] [--fade-out F:L[:COLOR]]\n"
        "                   [--color-balance R:G:B] [--rotate cw90|ccw90|180|hflip|vflip] "
        "FILE...\n"
        "Outputs go to DIR, by default the current folder, which is created when missing.\n");
}

std::optional<CliOptions> parseCliArguments(const QStringList &arguments,
                                            const QString &defaultDestination, QString &error)
{
    CliOptions options;
    options.settings.destination = defaultDestination;
    options.settings.showErrors = false;
    options.filters = panelDefaults();
    TFilterOptions &f = options.filters;
    bool onlyFiles = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (onlyFiles || (!arg.startsWith(QLatin1String("--")) && arg != QLatin1String("-j"))) {
            options.files << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            onlyFiles = true;
            continue;
        }
        if (arg == QLatin1String("--dry-run")) {
            options.dryRun = true;
            continue;
        }
        if (arg == QLatin1String("--show-errors")) {
            options.showErrors = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = QStringLiteral("%1 needs a value").arg(arg);
            return std::nullopt;
        }
        const QString value = arguments[++i];
        bool ok = true;
        if (arg == QLatin1String("--profile")) {
            const qsizetype at = Profiles::names().indexOf(value.toUpper());
            ok = at >= 0;
            if (ok)
                options.settings.profile = Profiles::names().at(at);
        } else if (arg == QLatin1String("--jobs") || arg == QLatin1String("-j")) {
            int jobs = 0;
            ok = toInt(value, 0, kMaxJobs, jobs);
            options.settings.jobs = jobs == 0 ? std::max(1, QThread::idealThreadCount()) : jobs;
        } else if (arg == QLatin1String("--dest")) {
            options.settings.destination = value;
        } else if (arg == QLatin1String("--encoder")) {
            ok = value == QLatin1String("openh264") || value == QLatin1String("mpeg4");
            options.settings.openH264 = value == QLatin1String("openh264");
        } else if (arg == QLatin1String("--resize")) {
            f.ResizeEnabled = ok =
                toInts(value, {{1, kMaxValue}, {1, kMaxValue}}, {&f.ResizeWidth, &f.ResizeHeight});
        } else if (arg == QLatin1String("--crop")) {
            f.CropEnabled = ok =
                toInts(value, {{1, kMaxValue}, {1, kMaxValue}, {0, kMaxValue}, {0, kMaxValue}},
                       {&f.CropWidth, &f.CropHeight, &f.CropLeft, &f.CropTop});
        } else if (arg == QLatin1String("--pad")) {
            f.PadEnabled = ok =
                toInts(value, {{1, kMaxValue}, {1, kMaxValue}, {0, kMaxValue}, {0, kMaxValue}},
                       {&f.PadWidth, &f.PadHeight, &f.PadAddWidth, &f.PadAddHeight});
        } else if (arg == QLatin1String("--overlay")) {
            // IMAGE or IMAGE:L:T; the image path itself may hold colons.
            QStringList parts = value.split(u':');
            int left = 0, top = 0;
            if (parts.size() >= 3 && toInt(parts[parts.size() - 2], 0, kMaxValue, left) &&
                toInt(parts.last(), 0, kMaxValue, top)) {
                parts.resize(parts.size() - 2);
                f.OverlayLeft = left;
                f.OverlayTop = top;
            }
            f.OverlayImageFile = parts.join(u':');
            f.OverlayEnabled = ok = !f.OverlayImageFile.isEmpty();
        } else if (arg == QLatin1String("--text")) {
            f.TextContent = value;
            f.TextEnabled = ok = !value.isEmpty();
        } else if (arg == QLatin1String("--text-pos")) {
            ok = toInts(value, {{0, kMaxValue}, {0, kMaxValue}}, {&f.TextLeft, &f.TextTop});
        } else if (arg == QLatin1String("--font-size")) {
            ok = toInt(value, 1, kMaxFontSize, f.TextFontSize);
        } else if (arg == QLatin1String("--text-color")) {
            f.TextColor = value;
            ok = !value.isEmpty();
        } else if (arg == QLatin1String("--fade-in")) {
            f.FadeInEnabled = ok =
                parseFade(value, f.FadeInFirstFrame, f.FadeInLastFrame, f.FadeInColor);
        } else if (arg == QLatin1String("--fade-out")) {
            f.FadeOutEnabled = ok =
                parseFade(value, f.FadeOutFirstFrame, f.FadeOutLastFrame, f.FadeOutColor);
        } else if (arg == QLatin1String("--color-balance")) {
            const QStringList parts = value.split(u':');
            ok = parts.size() == 3 && !parts[0].isEmpty() && !parts[1].isEmpty() &&
                 !parts[2].isEmpty();
            if (ok) {
                f.ColorBalanceEnabled = true;
                f.ColorBalanceRed = parts[0];
                f.ColorBalanceGreen = parts[1];
                f.ColorBalanceBlue = parts[2];
            }
        } else if (arg == QLatin1String("--rotate")) {
            static const QStringList modes = {QStringLiteral("cw90"), QStringLiteral("ccw90"),
                                              QStringLiteral("180"), QStringLiteral("hflip"),
                                              QStringLiteral("vflip")};
            const qsizetype at = modes.indexOf(value);
            ok = at >= 0;
            f.RotateEnabled = ok;
            if (ok)
                f.RotateMode = TRotateMode(at);
        } else {
            error = QStringLiteral("unknown option %1").arg(arg);
            return std::nullopt;
        }
        if (!ok) {
            error = QStringLiteral("bad value for %1: %2").arg(arg, value);
            return std::nullopt;
        }
    }
    if (options.files.isEmpty()) {
        error = QStringLiteral("no files given");
        return std::nullopt;
    }
    options.settings.showErrors = options.showErrors;
    return options;
}
