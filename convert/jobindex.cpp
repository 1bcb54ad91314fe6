#include "convert/jobindex.h"

#include <iterator>

quint64 JobIndex::add(const QString &path)
{
    if (m_byPath.contains(path))
        return 0;
    const quint64 id = m_nextId++;
    m_byId.emplace(id, path);
    m_byPath.insert(path, id);
    return id;
}

void JobIndex::remove(quint64 id)
{
    const auto it = m_byId.find(id);
    if (it == m_byId.end())
        return;
    m_byPath.remove(it->second);
    m_byId.erase(it);
}

void JobIndex::clear()
{
    m_byId.clear();
    m_byPath.clear();
}

std::optional<JobRef> JobIndex::nextAfter(quint64 id) const
{
    const auto it = m_byId.upper_bound(id);
    if (it == m_byId.end())
        return std::nullopt;
    return JobRef{it->first, it->second};
}

qsizetype JobIndex::countAfter(quint64 id) const
{
    return qsizetype(std::distance(m_byId.upper_bound(id), m_byId.end()));
}
