/*
 * Tracks arriving files until each can be handed on as complete. The event methods only create an
 * entry, mark it open or closed, and reset its stamp. takeSteady() does the real work: it stamps
 * every entry again, drops the ones that vanished, and releases the closed, non-empty ones whose
 * stamp held for the steady time, sorted by when they were first entered.
 */
#include "convert/intake/steadyfiles.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace {
bool sameStamp(const Platform::FileStamp &a, const Platform::FileStamp &b)
{
    // Comparing `valid` too means a stamp reset by an event never matches a fresh one, so the
    // first look after any event restarts the wait.
    return std::tie(a.valid, a.size, a.modifiedNs) == std::tie(b.valid, b.size, b.modifiedNs);
}
} // namespace

SteadyFiles::SteadyFiles(std::chrono::milliseconds steadyFor, Stamper stamper)
    : m_steadyFor(steadyFor), m_stamper(std::move(stamper))
{
}

SteadyFiles::File &SteadyFiles::entry(const QString &path)
{
    auto it = m_files.find(path);
    if (it == m_files.end()) {
        it = m_files.insert(path, File{});
        // The order is set only on first insertion, so a file reported again keeps its place in
        // the output.
        it->order = m_nextOrder++;
    }
    return *it;
}

void SteadyFiles::found(const QString &path)
{
    // A file waiting already keeps what is known of it.
    entry(path);
}

void SteadyFiles::written(const QString &path)
{
    File &file = entry(path);
    file.open = false;
    file.stamp = {};
}

void SteadyFiles::changing(const QString &path)
{
    File &file = entry(path);
    file.open = true;
    file.stamp = {};
}

void SteadyFiles::lostTrack()
{
    for (File &file : m_files) {
        file.open = false;
        file.stamp = {};
    }
}

QStringList SteadyFiles::takeSteady(Clock::time_point now)
{
    std::vector<std::pair<quint64, QString>> steady;
    for (auto it = m_files.begin(); it != m_files.end();) {
        const Platform::FileStamp stamp = m_stamper(it.key());
        if (!stamp.valid) {
            it = m_files.erase(it); // deleted, or renamed away
            continue;
        }
        File &file = it.value();
        // An open file is still stamped, so it leaves the list if deleted, but its wait does not
        // start until a close or lostTrack() clears `open`.
        if (!file.open) {
            if (!sameStamp(file.stamp, stamp)) {
                file.stamp = stamp;
                file.since = now;
            } else if (stamp.size > 0 && now - file.since >= m_steadyFor) {
                steady.emplace_back(file.order, it.key());
                it = m_files.erase(it);
                continue;
            }
        }
        ++it;
    }
    // The pairs sort by order first, and each order is unique, so the hash's iteration order does
    // not leak into the result.
    std::sort(steady.begin(), steady.end());
    QStringList paths;
    for (auto &item : steady)
        paths << std::move(item.second);
    return paths;
}
