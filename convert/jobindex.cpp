#include "convert/jobindex.h"

#include <iterator>

quint64 JobIndex::add(const QString &path)
{
    if (m_byPath.contains(path))
        return 0;
    const quint64 id = m_nextId++;
    m_byId.emplace_hint(m_byId.end(), id, path);
    m_byPath.insert(path, id);
    ++m_afterMark; // new ids are always past the mark
    return id;
}

void JobIndex::remove(quint64 id)
{
    const auto it = m_byId.find(id);
    if (it == m_byId.end())
        return;
    if (id > m_mark)
        --m_afterMark;
    m_byPath.remove(it->second);
    m_byId.erase(it);
}

void JobIndex::clear()
{
    m_byId.clear();
    m_byPath.clear();
    m_afterMark = 0;
}

std::optional<JobRef> JobIndex::nextAfter(quint64 id) const
{
    const auto it = m_byId.upper_bound(id);
    if (it == m_byId.end())
        return std::nullopt;
    return JobRef{it->first, it->second};
}

void JobIndex::setRunMark(quint64 id) const
{
    if (id == 0) {
        m_afterMark = size();
    } else if (id < m_mark) {
        m_afterMark = qsizetype(std::distance(m_byId.upper_bound(id), m_byId.end()));
    } else {
        // Forwards: only the entries passed over leave the count; a run
        // moves to the next entry, so this is one step.
        for (auto it = m_byId.upper_bound(m_mark); it != m_byId.end() && it->first <= id; ++it)
            --m_afterMark;
    }
    m_mark = id;
}
