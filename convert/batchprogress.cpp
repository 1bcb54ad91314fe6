/*
 * Keeps the numbers behind a batch's progress. Each entry has a position and a known duration in
 * seconds, finished entries are counted by status, and a short history samples total position
 * against wall time. Every entry call adds a sample, and speed is judged from the samples of the
 * recent window. The time left adds the unfinished rest of running entries, using the mean known
 * duration where an entry's own is unknown, plus that mean for each entry not yet started. start
 * must come first, since it seeds the first sample at position 0.
 */
#include "convert/batchprogress.h"

#include <algorithm>
#include <cmath>

namespace {
// Speed is judged over this much wall time, so a stall shows within seconds
// while the jitter of single statistics lines evens out.
constexpr double kSpeedWindow = 10.0;
// Too short a look gives wild numbers.
constexpr double kMinSpeedSpan = 1.0;
} // namespace

void BatchProgress::start(double now)
{
    m_entries.clear();
    m_total = 0;
    m_finished = 0;
    m_counts.clear();
    m_samples.clear();
    m_samples.emplace_back(now, 0.0);
}

void BatchProgress::setTotal(int entries)
{
    m_total = entries;
}

void BatchProgress::entryStarted(quint64 id, double now)
{
    m_entries.insert(id, Entry{});
    sample(now);
}

void BatchProgress::entryProgress(quint64 id, double position, double duration, double now)
{
    const auto it = m_entries.find(id);
    // Progress for an unknown or finished entry is ignored. A negative position counts as 0, and a
    // duration of 0 or less keeps the one already known.
    if (it == m_entries.end() || it->finished)
        return;
    it->position = std::max(0.0, position);
    if (duration > 0)
        it->duration = duration;
    sample(now);
}

void BatchProgress::entryFinished(quint64 id, const QString &status, double now)
{
    auto it = m_entries.find(id);
    // A finish for an entry that never started is still counted; a second finish for the same id
    // counts nothing.
    if (it == m_entries.end())
        it = m_entries.insert(id, Entry{});
    if (it->finished)
        return;
    it->finished = true;
    ++m_finished;
    const auto count = std::find_if(m_counts.begin(), m_counts.end(),
                                    [&](const auto &c) { return c.first == status; });
    if (count == m_counts.end())
        m_counts.append({status, 1});
    else
        ++count->second;
    sample(now);
}

void BatchProgress::entryRemoved(quint64 id)
{
    const auto it = m_entries.constFind(id);
    // Only an unfinished entry is removed; a finished one stays so that its seconds keep counting
    // in doneSeconds.
    if (it != m_entries.constEnd() && !it->finished)
        m_entries.erase(it);
}

double BatchProgress::entryFraction(quint64 id) const
{
    const auto it = m_entries.constFind(id);
    if (it == m_entries.constEnd() || it->duration <= 0)
        return -1;
    return std::clamp(it->position / it->duration, 0.0, 1.0);
}

double BatchProgress::entryPosition(quint64 id) const
{
    return m_entries.value(id).position;
}

QList<quint64> BatchProgress::runningEntries() const
{
    QList<quint64> ids;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (!it->finished)
            ids.append(it.key());
    // The ids are sorted, since QHash gives no stable order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

double BatchProgress::meanDuration() const
{
    double sum = 0;
    int known = 0;
    for (const Entry &e : m_entries) {
        if (e.duration > 0) {
            sum += e.duration;
            ++known;
        }
    }
    return known ? sum / known : -1;
}

double BatchProgress::doneSeconds() const
{
    const double mean = meanDuration();
    double done = 0;
    for (const Entry &e : m_entries) {
        if (!e.finished)
            done += e.duration > 0 ? std::min(e.position, e.duration) : e.position;
        else if (e.duration > 0)
            done += e.duration;
        else
            done += std::max({e.position, mean, 0.0});
    }
    return done;
}

double BatchProgress::remainingSeconds() const
{
    const double mean = meanDuration();
    double remaining = 0;
    int running = 0;
    for (const Entry &e : m_entries) {
        if (e.finished)
            continue;
        ++running;
        const double length = e.duration > 0 ? e.duration : mean;
        remaining += std::max(0.0, length - e.position);
    }
    // The waiting entries are those neither finished nor running: with a total of 10, 3 finished
    // and 2 running, 5 wait and each counts as the mean.
    const int waiting = std::max(0, m_total - m_finished - running);
    return remaining + waiting * mean;
}

double BatchProgress::fraction() const
{
    if (m_total <= 0)
        return -1;
    // Without any known length, the fraction is the share of finished entries: 3 of 10 gives 0.3.
    if (meanDuration() <= 0) {
        // No length known yet: count finished entries.
        return std::clamp(double(m_finished) / m_total, 0.0, 1.0);
    }
    const double done = doneSeconds();
    const double all = done + remainingSeconds();
    return all > 0 ? std::clamp(done / all, 0.0, 1.0) : -1;
}

void BatchProgress::sample(double now)
{
    const double done = [&] {
        double sum = 0;
        for (const Entry &e : m_entries)
            sum += e.position;
        return sum;
    }();
    m_samples.emplace_back(now, done);
    // Keep one sample from before the window, as the window's base.
    while (m_samples.size() > 2 && m_samples[1].first <= now - kSpeedWindow)
        m_samples.pop_front();
}

double BatchProgress::speed(double now) const
{
    if (m_samples.size() < 2)
        return -1;
    // Base: the latest sample at or before the window's start (or the first).
    auto base = m_samples.front();
    // With the samples above, the base is the one at 18. If it held 100 s and the latest held 130
    // s, the span is 12 s and the speed 2.5. The span runs to `now`, not to the last sample, so
    // silent encoders lower the speed.
    for (const auto &s : m_samples) {
        if (s.first > now - kSpeedWindow)
            break;
        base = s;
    }
    const double span = now - base.first;
    // A span under a second gives no speed at all.
    if (span < kMinSpeedSpan)
        return -1;
    const double gained = m_samples.back().second - base.second;
    // An encoder whose clock goes back must not read as negative speed.
    return std::max(0.0, gained / span);
}

double BatchProgress::etaSeconds(double now) const
{
    if (meanDuration() <= 0)
        return -1;
    const double s = speed(now);
    if (s <= 0)
        return -1;
    // For example, 300 s left at a speed of 2.5 gives an ETA of 120 s.
    return remainingSeconds() / s;
}

QString formatClock(double seconds)
{
    if (seconds < 0 || !std::isfinite(seconds))
        return QStringLiteral("—");
    // The value is rounded to whole seconds: 3725.4 gives "1:02:05", and 65 gives "1:05".
    const qint64 total = qint64(std::llround(seconds));
    const qint64 h = total / 3600, m = (total / 60) % 60, s = total % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

QString formatSpeed(double speed)
{
    if (speed < 0 || !std::isfinite(speed))
        return QStringLiteral("—");
    // Speeds under 10 show one decimal: 2.46 gives "2.5×", and 12.3 gives "12×".
    return QString::number(speed, 'f', speed < 10 ? 1 : 0) + QStringLiteral("×");
}

QString runningStatusText(double fraction, double position)
{
    if (fraction >= 0)
        return QString::number(int(fraction * 100)) + u'%';
    return formatClock(position);
}

QString withCounts(const QString &word, const QList<QPair<QString, int>> &counts)
{
    QStringList parts;
    for (const auto &[status, n] : counts) {
        // "Error" counts read as "2 Errors"; "OK" and "Stopped" need no plural.
        const bool plural = n != 1 && status == QLatin1String("Error");
        parts << QString::number(n) + u' ' + status + (plural ? QStringLiteral("s") : QString());
    }
    if (parts.isEmpty())
        return word;
    return word + QStringLiteral(" — ") + parts.join(QStringLiteral(", "));
}
