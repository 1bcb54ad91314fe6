#include "convert/jobs/jobindex.h"

#include <algorithm>

quint64 JobIndex::add(const QString &path)
{
    // One lookup for the test and the insertion; ids start at 1, so 0 is new.
    quint64 &slot = m_byPath[PathKey(path)];
    if (slot != 0)
        return 0;
    slot = m_nextId++;
    m_entries.push_back({slot, path});
    return slot;
}

void JobIndex::remove(quint64 id)
{
    const qsizetype row = rowOf(id);
    if (row >= 0)
        removeRows({{row, row}});
}

void JobIndex::removeRows(const std::vector<RowRange> &ranges)
{
    if (ranges.empty())
        return;
    qsizetype removed = 0;
    for (const RowRange &range : ranges)
        removed += range.last - range.first + 1;
    // When most entries go, indexing the few that stay is cheaper than
    // taking each one that goes out of the table.
    const bool rebuild = removed > size() / 2;
    eraseRowRanges(m_entries, ranges, [&](const Entry &entry) {
        if (!rebuild)
            m_byPath.remove(PathKey(entry.path));
    });
    if (rebuild) {
        m_byPath = {};
        m_byPath.reserve(size());
        for (const Entry &entry : m_entries)
            m_byPath.insert(PathKey(entry.path), entry.id);
    }
}

void JobIndex::clear()
{
    // Swapped out rather than cleared: a million entries' memory goes back.
    std::vector<Entry>().swap(m_entries);
    m_byPath = {};
}

void JobIndex::reserve(qsizetype count)
{
    if (size_t(count) <= m_entries.capacity())
        return;
    // A folder scan asks again after every slice, each time for a little
    // more: growing by half at least keeps that from copying every slice.
    m_entries.reserve(std::max(size_t(count), m_entries.capacity() * 3 / 2));
    m_byPath.reserve(count);
}

std::vector<JobIndex::Entry>::const_iterator JobIndex::firstAfter(quint64 id) const
{
    return std::upper_bound(m_entries.cbegin(), m_entries.cend(), id,
                            [](quint64 value, const Entry &entry) { return value < entry.id; });
}

qsizetype JobIndex::rowOf(quint64 id) const
{
    const auto it =
        std::lower_bound(m_entries.cbegin(), m_entries.cend(), id,
                         [](const Entry &entry, quint64 value) { return entry.id < value; });
    return it != m_entries.cend() && it->id == id ? qsizetype(it - m_entries.cbegin()) : -1;
}

std::optional<JobRef> JobIndex::nextAfter(quint64 id) const
{
    const auto it = firstAfter(id);
    if (it == m_entries.cend())
        return std::nullopt;
    return JobRef{it->id, it->path};
}

qsizetype JobIndex::countAfterRunMark() const
{
    return qsizetype(m_entries.cend() - firstAfter(m_mark));
}
