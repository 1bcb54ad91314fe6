#include "convert/filters/filterforms.h"

#include "convert/filters/colorvalue.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

using R = FilterFlag::Reading;

namespace {

// A time in seconds, written with an "s": "1.5s".
bool readSeconds(const QString &part, double &seconds)
{
    if (!part.endsWith(u's'))
        return false;
    bool ok = false;
    const double value = QLocale::c().toDouble(part.chopped(1), &ok);
    if (!ok || !std::isfinite(value) || value < 0 || value > kMaxFadeSeconds)
        return false;
    seconds = value;
    return true;
}

// A fade in seconds: one or two times, then the colour if given. Anything
// else is the frames form, F:L[:COLOR], read by the fields.
FilterFlag::Reading readFadeSeconds(QString &value, FilterOptions &o, bool fadeIn)
{
    FadeUnit &unit = fadeIn ? o.fadeInUnit : o.fadeOutUnit;
    const QStringList parts = value.split(u':');
    QList<double> times;
    for (const QString &part : parts) {
        double seconds = 0;
        if (times.size() == 2 || !readSeconds(part, seconds))
            break;
        times << seconds;
    }
    unit = times.isEmpty() ? FadeUnit::Frames : FadeUnit::Seconds;
    if (times.isEmpty())
        return R::Rest;
    const qsizetype colorAt = times.size();
    if (parts.size() > colorAt + 1)
        return R::Bad;
    // One time: the fade-in's end, or how long before the end the fade-out starts.
    if (times.size() == 1)
        times = fadeIn ? QList<double>{0, times[0]} : QList<double>{times[0], 0};
    // In their order in time: the fade-out's times count back from the end.
    if (fadeIn ? times[0] >= times[1] : times[0] <= times[1])
        return R::Bad;
    (fadeIn ? o.fadeInStartSeconds : o.fadeOutStartSeconds) = times[0];
    (fadeIn ? o.fadeInEndSeconds : o.fadeOutEndSeconds) = times[1];
    if (parts.size() > colorAt) {
        const QString color = parts.at(colorAt);
        if (!parseColorValue(color).valid)
            return R::Bad;
        (fadeIn ? o.fadeInColor : o.fadeOutColor) = color;
    }
    return R::Done;
}

} // namespace

FilterFlag::Reading readResizeFit(QString &value, FilterOptions &o)
{
    QStringList parts = value.split(u':');
    o.resizeKeepAspect = o.resizeNoPad = false;
    if (parts.size() != 3)
        return R::Rest;
    const QString fit = parts.takeLast().toLower();
    if (fit != QLatin1String("fit") && fit != QLatin1String("fit-nopad"))
        return R::Bad;
    o.resizeKeepAspect = true;
    o.resizeNoPad = fit == QLatin1String("fit-nopad");
    value = parts.join(u':');
    return R::Rest;
}

FilterFlag::Reading readFadeIn(QString &value, FilterOptions &o)
{
    return readFadeSeconds(value, o, true);
}

FilterFlag::Reading readFadeOut(QString &value, FilterOptions &o)
{
    return readFadeSeconds(value, o, false);
}
