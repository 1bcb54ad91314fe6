#include "convert/encoder/progress.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace {

// "HH:MM:SS.xx" (hours may have more digits) at the start of `text`.
std::optional<double> parseClock(QStringView text)
{
    bool negative = false;
    if (text.startsWith(u'-')) {
        negative = true;
        text = text.mid(1);
    }
    const qsizetype end = [&] {
        qsizetype i = 0;
        while (i < text.size() && (text[i].isDigit() || text[i] == u':' || text[i] == u'.'))
            ++i;
        return i;
    }();
    const auto parts = text.left(end).split(u':');
    if (parts.size() != 3)
        return std::nullopt;
    bool okH = false, okM = false, okS = false;
    const double hours = parts[0].toDouble(&okH);
    const double minutes = parts[1].toDouble(&okM);
    const double seconds = parts[2].toDouble(&okS);
    if (!okH || !okM || !okS)
        return std::nullopt;
    const double total = hours * 3600 + minutes * 60 + seconds;
    return negative ? 0.0 : total;
}

std::optional<double> clockAfter(QStringView line, QStringView key)
{
    const qsizetype at = line.indexOf(key);
    if (at < 0)
        return std::nullopt;
    QStringView rest = line.mid(at + key.size());
    while (!rest.isEmpty() && rest.front() == u' ')
        rest = rest.mid(1);
    return parseClock(rest);
}

} // namespace

std::optional<double> parseDurationLine(QStringView line)
{
    // Only the encoder's own line, indented by two: names and tags it echoes
    // stand after a header or a tag's key and may read "Duration: " too.
    static constexpr QStringView kOwnLine = u"  Duration: ";
    if (!line.startsWith(kOwnLine))
        return std::nullopt;
    return parseClock(line.mid(kOwnLine.size()));
}

std::optional<double> parseTimeLine(QStringView line)
{
    return clockAfter(line, u"time=");
}

void ProgressTracker::reset()
{
    m_pending.clear();
    m_duration.reset();
    m_time = 0;
    m_headerSeen = false;
    m_headerLinesLeft = 0;
}

void ProgressTracker::setInputPath(const QString &path)
{
    m_pathLineBreaks = path.count(u'\n') + path.count(u'\r');
}

void ProgressTracker::feed(QStringView text)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n' && text[i] != u'\r')
            continue;
        if (m_pending.isEmpty()) {
            takeLine(text.mid(start, i - start));
        } else {
            m_pending += text.mid(start, i - start);
            takeLine(m_pending);
            m_pending.clear();
        }
        start = i + 1;
    }
    m_pending += text.mid(start);
    // A pathological encoder line without end must not grow without bound.
    if (m_pending.size() > 64 * 1024)
        m_pending.clear();
}

void ProgressTracker::takeLine(QStringView line)
{
    if (m_headerLinesLeft > 0) {
        --m_headerLinesLeft; // the rest of the first input's name
        return;
    }
    if (!m_headerSeen && line.startsWith(u"Input #0, ")) {
        m_headerSeen = true;
        m_headerLinesLeft = m_pathLineBreaks;
        return;
    }
    // Only the first input's duration counts (an overlay image has its own).
    if (!m_duration) {
        if (const auto duration = parseDurationLine(line)) {
            m_duration = duration;
            return;
        }
    }
    if (const auto time = parseTimeLine(line))
        m_time = *time;
}

double ProgressTracker::duration() const
{
    const double input = m_duration.value_or(-1);
    return m_range.isSet() ? m_range.length(input) : input;
}

double ProgressTracker::fraction() const
{
    // Absurd clock values (overflowing, huge or zero) must not give NaN or
    // infinity, which would turn into garbage percentages.
    const double length = duration();
    if (!std::isfinite(length) || length <= 0 || !std::isfinite(m_time))
        return -1;
    const double ratio = m_time / length;
    if (!std::isfinite(ratio))
        return -1;
    return std::clamp(ratio, 0.0, 1.0);
}
