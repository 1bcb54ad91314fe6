/*
 * Small text helpers: trimming of characters with code 32 or less, a blank test built on that
 * trim, and a strict decimal parser.
 */
#include "core/textutil.h"

#include <limits>

QString trimControls(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    // Non-ASCII spaces such as U+00A0 are above 32, so they are kept.
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

bool isBlank(const QString &text)
{
    // Empty text also counts as blank.
    return trimControls(text).isEmpty();
}

std::optional<int> strictInt(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Stopping once the value passes 2^31 keeps the sum from overflowing on long digit
        // strings. Exactly 2^31 is let through so the negative limit can be reached.
        if (value > qint64(1) << 31)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // "-2147483648" passes as INT_MIN, while "2147483648" gets this far and fails the upper bound.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}
