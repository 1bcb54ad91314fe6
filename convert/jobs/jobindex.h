#pragma once

#include <QHash>
#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

struct JobRef
{
    quint64 id = 0;
    QString path;
};

// Rows first to last, both included.
struct RowRange
{
    qsizetype first = 0;
    qsizetype last = 0;
};

// Removes the rows of every range (ascending, not overlapping) in one pass:
// each row that stays moves once, however many ranges there are. `leaving`
// sees each removed row first.
template <typename Row, typename Leaving>
void eraseRowRanges(std::vector<Row> &rows, const std::vector<RowRange> &ranges, Leaving leaving)
{
    if (ranges.empty())
        return;
    auto out = rows.begin() + ranges.front().first;
    auto in = out;
    for (const RowRange &range : ranges) {
        const auto gone = rows.begin() + range.first;
        const auto end = rows.begin() + range.last + 1;
        out = std::move(in, gone, out);
        for (auto it = gone; it != end; ++it)
            leaving(*it);
        in = end;
    }
    out = std::move(in, rows.end(), out);
    rows.erase(out, rows.end());
    if (rows.capacity() > 4 * rows.size() + 4096)
        rows.shrink_to_fit();
}

// The job list's order and its duplicate test. Ids grow in list order (entries
// are only appended or removed), so the entries are kept in a plain array in
// id order: an id's row is a binary search, "the entry after id" too, and a
// run can follow entries while others are removed under it. A million
// entries cost a few dozen bytes each beside their paths.
class JobIndex
{
public:
    // The new entry's id, or 0 when the path is already listed (exact text).
    quint64 add(const QString &path);
    // Removing one entry moves those after it; remove many with removeRows.
    void remove(quint64 id);
    // Removes the rows of every range, in one pass over the list; the ranges
    // are in ascending order and do not overlap.
    void removeRows(const std::vector<RowRange> &ranges);
    void clear();
    // Room for `count` entries, so a large addition does not rehash as it grows.
    void reserve(qsizetype count);
    bool contains(quint64 id) const { return rowOf(id) >= 0; }
    bool containsPath(const QString &path) const { return m_byPath.contains(PathKey(path)); }
    std::optional<JobRef> nextAfter(quint64 id) const;
    qsizetype size() const { return qsizetype(m_entries.size()); }

    // The entry's row, or -1 when it is not listed.
    qsizetype rowOf(quint64 id) const;
    quint64 idAt(qsizetype row) const { return m_entries[size_t(row)].id; }
    const QString &pathAt(qsizetype row) const { return m_entries[size_t(row)].path; }

    // A run's place in the list. How many entries lie after it is a binary
    // search, so a run never counts them by walking the list (which made a
    // long list quadratic). It is bookkeeping, not content, hence const.
    void setRunMark(quint64 id) const { m_mark = id; }
    qsizetype countAfterRunMark() const;

private:
    struct Entry
    {
        quint64 id;
        QString path;
    };
    // A path with its hash worked out once: growing the table then moves
    // entries without reading a million strings again.
    struct PathKey
    {
        explicit PathKey(const QString &text) : path(text), hash(qHash(text)) {}
        QString path;
        size_t hash;
        friend bool operator==(const PathKey &a, const PathKey &b)
        {
            return a.hash == b.hash && a.path == b.path;
        }
        friend size_t qHash(const PathKey &key, size_t seed = 0) { return key.hash ^ seed; }
    };
    std::vector<Entry>::const_iterator firstAfter(quint64 id) const;

    quint64 m_nextId = 1;
    std::vector<Entry> m_entries;
    QHash<PathKey, quint64> m_byPath;
    mutable quint64 m_mark = 0;
};
