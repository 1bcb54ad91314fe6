/*
 * Formats a running job's progress for its status cell: a whole percentage when the share done is
 * known, otherwise the time done as a clock.
 */
#include "convert/jobs/jobprogress.h"

#include <cmath>

QString formatClock(double seconds)
{
    if (seconds < 0 || !std::isfinite(seconds))
        return QStringLiteral("—");
    // Rounds to whole seconds: 3723.4 gives 1:02:03, and 35 gives 0:35.
    const qint64 total = qint64(std::llround(seconds));
    const qint64 h = total / 3600, m = (total / 60) % 60, s = total % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

QString runningStatusText(double fraction, double position)
{
    if (fraction >= 0)
        return QString::number(int(fraction * 100)) + u'%';
    return formatClock(position);
}
