/*
 * Keeps running sums over a batch's entries so progress, speed and time left come from a few
 * numbers rather than a walk over the batch. Every change to an entry passes through setEntry,
 * which takes the old entry's share out with count(-1) and adds the new one with count(+1). Each
 * start, progress and finish also records a sample of seconds done, which speed compares with one
 * about ten seconds older.
 */
#include "convert/run/batchprogress.h"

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
    *this = BatchProgress{};
    m_samples.emplace_back(now, 0.0);
}

void BatchProgress::setTotal(int entries)
{
    m_total = entries;
}

void BatchProgress::count(const Entry &e, int sign)
{
    m_positionSum += sign * e.position;
    if (e.duration > 0) {
        m_durationSum += sign * e.duration;
        m_durationCount += sign;
    }
    if (!e.finished)
        return;
    m_finished += sign;
    // A finished entry goes into exactly one of three buckets: known length, nothing done, or some
    // time done with no length; the last keeps each position so doneSeconds can weigh it against
    // the mean.
    if (e.duration > 0)
        m_finishedDurations += sign * e.duration;
    else if (e.position <= 0)
        m_finishedBlank += sign;
    else if (sign > 0)
        m_finishedPositions.append(e.position);
    else
        m_finishedPositions.removeOne(e.position);
}

void BatchProgress::setEntry(quint64 id, const Entry &e)
{
    // A known id is taken out of the sums before it is overwritten, so an update never counts
    // twice.
    auto it = m_entries.find(id);
    if (it != m_entries.end()) {
        count(*it, -1);
        *it = e;
    } else {
        m_entries.insert(id, e);
    }
    count(e, +1);
    if (e.finished)
        m_running.remove(id);
    else
        m_running.insert(id);
}

void BatchProgress::entryStarted(quint64 id, double now)
{
    // A started entry, even one seen before, begins again at zero with unknown length.
    setEntry(id, Entry{});
    sample(now);
}

void BatchProgress::entryProgress(quint64 id, double position, double duration, double now)
{
    const auto it = m_entries.constFind(id);
    // Reports for unknown or already finished ids are ignored, so a late line after the end
    // changes nothing.
    if (it == m_entries.constEnd() || it->finished)
        return;
    Entry e = *it;
    // A negative position is clamped to 0; a non-positive duration keeps the length already known.
    e.position = std::max(0.0, position);
    if (duration > 0)
        e.duration = duration;
    setEntry(id, e);
    sample(now);
}

void BatchProgress::entryFinished(quint64 id, JobState state, double now)
{
    // value() gives a default Entry for an unknown id, so finishing one never started still counts
    // it, as a finished entry with nothing done.
    Entry e = m_entries.value(id);
    if (e.finished)
        return;
    e.finished = true;
    setEntry(id, e);
    const auto count = std::find_if(m_counts.begin(), m_counts.end(),
                                    [&](const auto &c) { return c.first == state; });
    if (count == m_counts.end())
        m_counts.append({state, 1});
    else
        ++count->second;
    sample(now);
}

void BatchProgress::entryRemoved(quint64 id)
{
    const auto it = m_entries.constFind(id);
    if (it == m_entries.constEnd() || it->finished)
        return;
    count(*it, -1);
    m_entries.erase(it);
    m_running.remove(id);
}

double BatchProgress::entryFraction(quint64 id) const
{
    const auto it = m_entries.constFind(id);
    if (it == m_entries.constEnd() || it->duration <= 0)
        return -1;
    // Example: position 30 of a 120-second input gives 0.25; a position past the end gives 1.
    return std::clamp(it->position / it->duration, 0.0, 1.0);
}

double BatchProgress::entryPosition(quint64 id) const
{
    return m_entries.value(id).position;
}

QList<quint64> BatchProgress::runningEntries() const
{
    QList<quint64> ids(m_running.cbegin(), m_running.cend());
    std::sort(ids.begin(), ids.end());
    return ids;
}

double BatchProgress::meanDuration() const
{
    // Averages over entries of known length, finished or running.
    return m_durationCount > 0 ? m_durationSum / m_durationCount : -1;
}

double BatchProgress::doneSeconds() const
{
    const double mean = meanDuration();
    // A finished entry of unknown length counts at least as an average one.
    double done = m_finishedDurations + m_finishedBlank * std::max(mean, 0.0);
    for (const double position : m_finishedPositions)
        done += std::max(position, mean);
    for (const quint64 id : m_running) {
        const Entry &e = m_entries[id];
        done += e.duration > 0 ? std::min(e.position, e.duration) : e.position;
    }
    return done;
}

double BatchProgress::remainingSeconds() const
{
    const double mean = meanDuration();
    double remaining = 0;
    for (const quint64 id : m_running) {
        const Entry &e = m_entries[id];
        const double length = e.duration > 0 ? e.duration : mean;
        remaining += std::max(0.0, length - e.position);
    }
    // Entries neither finished nor running are waiting and each counts as one mean length: total
    // 10, 3 finished, 2 running and mean 60 add 5 × 60 = 300 seconds.
    const int waiting = std::max(0, m_total - m_finished - int(m_running.size()));
    return remaining + waiting * mean;
}

double BatchProgress::fraction() const
{
    if (m_total <= 0)
        return -1;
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
    m_samples.emplace_back(now, m_positionSum);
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
    for (const auto &s : m_samples) {
        if (s.first > now - kSpeedWindow)
            break;
        base = s;
    }
    // Example: base sample at 3 s with 40 s done, newest with 80 s done, now 13 s: speed is (80 −
    // 40) / 10 = 4.
    const double span = now - base.first;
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
    // No progress over the window leaves the time left unknown rather than infinite.
    if (s <= 0)
        return -1;
    return remainingSeconds() / s;
}

QString formatSpeed(double speed)
{
    if (speed < 0 || !std::isfinite(speed))
        return QStringLiteral("—");
    // One decimal below 10, none from 10 up: 2.34 shows as 2.3×, 12.6 as 13×.
    return QString::number(speed, 'f', speed < 10 ? 1 : 0) + QStringLiteral("×");
}

QString withCounts(const QString &word, const QList<QPair<JobState, int>> &counts)
{
    QStringList parts;
    for (const auto &[state, n] : counts)
        parts << countedJobStateWord(state, n);
    if (parts.isEmpty())
        return word;
    return word + QStringLiteral(" — ") + parts.join(QStringLiteral(", "));
}

void RunClock::start()
{
    m_timer.start();
    m_pausedNs = 0;
    m_pausedAt = -1;
}

void RunClock::setPaused(bool paused)
{
    // Ignored before start() and when the state would not change, so a second pause in a row keeps
    // the first one's start time.
    if (!m_timer.isValid() || paused == isPaused())
        return;
    if (paused) {
        m_pausedAt = m_timer.nsecsElapsed();
    } else {
        m_pausedNs += m_timer.nsecsElapsed() - m_pausedAt;
        m_pausedAt = -1;
    }
}

double RunClock::now() const
{
    if (!m_timer.isValid())
        return 0;
    // While paused the clock reads the moment the pause began, so now() stands still.
    const qint64 at = isPaused() ? m_pausedAt : m_timer.nsecsElapsed();
    return double(at - m_pausedNs) / 1e9;
}
