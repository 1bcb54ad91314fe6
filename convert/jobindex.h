#pragma once

#include <QHash>
#include <QString>

#include <map>
#include <optional>

struct JobRef
{
    quint64 id = 0;
    QString path;
};

// The job list's order and its duplicate test. Ids grow in list order (entries
// are only appended or removed), so "the entry after id" is a lookup and a
// run can follow entries while others are removed under it.
class JobIndex
{
public:
    // The new entry's id, or 0 when the path is already listed (exact text).
    quint64 add(const QString &path);
    void remove(quint64 id);
    void clear();
    // Room for `count` entries, so a large addition does not rehash as it grows.
    void reserve(qsizetype count) { m_byPath.reserve(count); }
    bool contains(quint64 id) const { return m_byId.count(id) != 0; }
    bool containsPath(const QString &path) const { return m_byPath.contains(path); }
    std::optional<JobRef> nextAfter(quint64 id) const;
    qsizetype size() const { return qsizetype(m_byId.size()); }

    // A run's place in the list. How many entries lie after it is kept in
    // step with every add and remove, so a run never counts them by walking
    // the list (which made a long list quadratic). Moving the mark to the
    // next entry costs one step; it is bookkeeping, not content, hence const.
    void setRunMark(quint64 id) const;
    qsizetype countAfterRunMark() const { return m_afterMark; }

private:
    quint64 m_nextId = 1;
    std::map<quint64, QString> m_byId;
    QHash<QString, quint64> m_byPath;
    mutable quint64 m_mark = 0;
    mutable qsizetype m_afterMark = 0;
};
