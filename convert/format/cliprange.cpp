/*
 * Works out a clip range's output length, its display text, and the reason a range leaves nothing
 * to convert.
 */
#include "convert/format/cliprange.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

double ClipRange::length(double inputDuration) const
{
    double to = inputDuration;
    // A known duration clips the end: start 5, end 12, duration 10 gives 10 − 5 = 5. An unknown
    // duration keeps the end as given, and with no end the length is unknown (−1).
    if (end)
        to = inputDuration > 0 ? std::min(*end, inputDuration) : *end;
    if (to < 0)
        return -1;
    return std::max(0.0, to - from());
}

QString clipTimeText(double seconds)
{
    // Rounds to tenths first, so 3725.04 s becomes 37250 tenths: 1 hour, 2 minutes, 5.0 seconds,
    // shown as "1:02:05.0".
    const qint64 tenths = qint64(std::llround(std::max(0.0, seconds) * 10));
    const qint64 hours = tenths / 36000;
    const qint64 minutes = tenths / 600 % 60;
    const QString rest =
        QStringLiteral("%1.%2").arg(tenths / 10 % 60, 2, 10, QLatin1Char('0')).arg(tenths % 10);
    if (hours > 0)
        return QStringLiteral("%1:%2:").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')) + rest;
    return QString::number(minutes) + u':' + rest;
}

QString clipRangeText(const ClipRange &range)
{
    if (!range.isSet())
        return {};
    const QString from = range.start ? clipTimeText(*range.start) : QString();
    const QString to = range.end ? clipTimeText(*range.end) : QString();
    const QString text = from + QStringLiteral(" \u2013 ") + to;
    // Trimming drops the space left beside the dash when one side is missing: "0:05.0 –".
    return text.trimmed();
}

QString clipRangeProblem(const ClipRange &range, double inputDuration)
{
    // isEmpty implies an end is set, so dereferencing it is sound.
    if (range.isEmpty())
        return QCoreApplication::translate("ClipRange",
                                           "The range ends at %1, before it starts (%2).")
            .arg(clipTimeText(*range.end), clipTimeText(range.from()));
    if (range.start && inputDuration > 0 && *range.start >= inputDuration)
        return QCoreApplication::translate("ClipRange",
                                           "The range starts at %1, after the input's end (%2).")
            .arg(clipTimeText(*range.start), clipTimeText(inputDuration));
    return {};
}
