#pragma once

#include <QString>

// File-manager order for names: runs of digits compare by their number
// ("clip 9" before "clip 10"), letters without regard to case; names equal
// under that rule fall back to exact text so the order is total.
int naturalCompare(QStringView a, QStringView b);
inline bool naturalLess(const QString &a, const QString &b)
{
    return naturalCompare(a, b) < 0;
}
