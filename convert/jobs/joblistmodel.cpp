/*
 * Serves the job list to Qt views as a three-column table. Each row's state and source-folder
 * number sit in arrays parallel to JobIndex's entries, while progress, tooltips and clip ranges
 * sit in hashes keyed by id. Additions go to the index first; the arrays then grow between
 * beginInsertRows and endInsertRows, so the row count the views see (m_states.size()) changes only
 * inside an announced insertion. Removals either signal each range or reset the model, and then
 * drop hash entries whose ids are gone. Setters find the row by id and repaint only the affected
 * cells.
 */
#include "convert/jobs/joblistmodel.h"

#include "convert/output/treeplacement.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// Removing a range moves every row after it; past this many moves in all,
// one pass and a reset cost less than a signal per range.
constexpr qsizetype kMovesBeforeReset = 4000000;
} // namespace

JobListModel::JobListModel(QObject *parent) : QAbstractTableModel(parent) {}

// Bounds are checked against m_states directly, so a layout pass costs no virtual rowCount or
// columnCount calls.
QModelIndex JobListModel::index(int row, int column, const QModelIndex &parent) const
{
    // The view asks for every row each time it lays the list out: the
    // inherited check would ask rowCount and columnCount each time.
    if (parent.isValid() || row < 0 || column < 0 || size_t(row) >= m_states.size() ||
        column >= ColumnCount)
        return {};
    return createIndex(row, column);
}

int JobListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_states.size());
}

int JobListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JobListModel::data(const QModelIndex &index, int role) const
{
    // IndexIsValid also rejects an index from another model or outside the current rows and
    // columns, so the array reads below stay in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const qsizetype row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == RangeColumn)
            return rangeText(row);
        // Only the cell shows the state's word translated.
        return index.column() == FileColumn
                   ? m_index.pathAt(row)
                   : QCoreApplication::translate("JobStatus", statusText(row).toUtf8());
    case Qt::EditRole:
        if (index.column() == RangeColumn)
            return rangeText(row);
        return index.column() == FileColumn ? m_index.pathAt(row) : statusText(row);
    case Qt::ToolTipRole:
        // The empty check skips the id lookup for the common case where no entry has failed.
        if (index.column() == StatusColumn && !m_tips.isEmpty())
            return m_tips.value(m_index.idAt(row));
        // Folder number 0 means no folder was added, so only entries found in an added folder get
        // a file tooltip.
        if (index.column() == FileColumn && m_folderOf[size_t(row)] != 0)
            return keptNameTip(row);
        return {};
    case IdRole:
        return QVariant::fromValue<quint64>(m_index.idAt(row));
    case SourceFolderRole:
        return sourceFolderAt(row);
    default:
        return {};
    }
}

// Returns the untranslated word, so the edit role gives the key itself and only the display role
// translates it. Paused wins over progress. For example, a running row with fraction 0.42 shows
// "42%". A running row with no progress yet falls through to the Running word, which is empty, so
// the cell stays blank.
QString JobListModel::statusText(qsizetype row) const
{
    const JobState state = m_states[size_t(row)];
    if (state == JobState::Running && m_paused)
        return QStringLiteral(QT_TRANSLATE_NOOP("JobStatus", "Paused"));
    if (state == JobState::Running && !m_progress.isEmpty()) {
        const JobProgress progress = m_progress.value(m_index.idAt(row));
        if (!progress.isEmpty())
            return runningStatusText(progress.fraction, progress.position);
    }
    return jobStateWord(state);
}

QString JobListModel::rangeText(qsizetype row) const
{
    // An empty hash means no entry is cut, so the id lookup is skipped.
    return m_ranges.isEmpty() ? QString() : clipRangeText(m_ranges.value(m_index.idAt(row)));
}

QString JobListModel::keptNameTip(qsizetype row) const
{
    const QString kept = keptInputName(sourceFolderAt(row), m_index.pathAt(row));
    // No kept name gives no tooltip rather than one with an empty placeholder.
    if (kept.isEmpty())
        return {};
    return QCoreApplication::translate("JobListModel", "In the added folder: %1").arg(kept);
}

QVariant JobListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case FileColumn:
        return QCoreApplication::translate("JobListModel", "Video File");
    case StatusColumn:
        return QCoreApplication::translate("JobListModel", "Status");
    case RangeColumn:
        return QCoreApplication::translate("JobListModel", "Range");
    default:
        return {};
    }
}

Qt::ItemFlags JobListModel::flags(const QModelIndex &index) const
{
    // Saying there are never children spares the tree view a question per
    // row each time it lays the list out.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

quint64 JobListModel::add(const QString &path, const QString &sourceFolder)
{
    // The index assigns the id and appends the entry; 0 means the exact path is already listed, so
    // no row is added.
    const quint64 id = m_index.add(path);
    if (id == 0)
        return 0;
    // m_states still has the old length here because the index grew first, so this is the new
    // row's number.
    const int row = int(m_states.size());
    beginInsertRows({}, row, row);
    m_states.push_back(JobState::Waiting);
    m_folderOf.push_back(folderNumber(sourceFolder));
    endInsertRows();
    return id;
}

// Duplicates are skipped by the index, including repeats within `paths`, so the count added is the
// index's growth. For example, with 10 rows and paths {a, b, a}, 2 are added and one signal covers
// rows 10..11. Every new row gets Waiting and the same folder number.
qsizetype JobListModel::addPaths(const QStringList &paths, const QString &sourceFolder)
{
    const qsizetype before = m_index.size();
    for (const QString &path : paths)
        m_index.add(path);
    const qsizetype added = m_index.size() - before;
    if (added > 0) {
        beginInsertRows({}, int(before), int(before + added - 1));
        m_states.resize(size_t(m_index.size()), JobState::Waiting);
        m_folderOf.resize(size_t(m_index.size()), folderNumber(sourceFolder));
        endInsertRows();
    }
    return added;
}

qsizetype JobListModel::addEntries(const std::vector<NewEntry> &entries)
{
    const qsizetype before = m_index.size();
    // Pointers to the accepted entries, in order, so their states can be filled in once the
    // insertion is announced.
    std::vector<const NewEntry *> taken;
    taken.reserve(entries.size());
    for (const NewEntry &entry : entries)
        if (m_index.add(entry.path) != 0)
            taken.push_back(&entry);
    if (taken.empty())
        return 0;
    beginInsertRows({}, int(before), int(before + qsizetype(taken.size()) - 1));
    for (const NewEntry *entry : taken) {
        m_states.push_back(entry->state);
        m_folderOf.push_back(folderNumber(entry->sourceFolder));
        if (entry->range.isSet())
            m_ranges.insert(m_index.idAt(qsizetype(m_states.size()) - 1), entry->range);
    }
    endInsertRows();
    return qsizetype(taken.size());
}

void JobListModel::reserve(qsizetype count)
{
    m_index.reserve(count);
    // Grows to at least one and a half times the current capacity, so repeated small reserves do
    // not reallocate each time.
    if (size_t(count) > m_states.capacity())
        m_states.reserve(std::max(size_t(count), m_states.capacity() * 3 / 2));
    if (size_t(count) > m_folderOf.capacity())
        m_folderOf.reserve(std::max(size_t(count), m_folderOf.capacity() * 3 / 2));
}

void JobListModel::removeRowRanges(const std::vector<RowRange> &ranges)
{
    if (ranges.empty())
        return;
    // Estimates the rows each removal moves: those after its last row. For example, in 1,000,000
    // rows, ten ranges near the top come to about 10,000,000 moves and a reset. A single range
    // near the end moves few rows and gets its own signal.
    qsizetype moves = 0;
    for (const RowRange &range : ranges)
        moves += m_index.size() - range.last - 1;
    if (moves > kMovesBeforeReset) {
        beginResetModel();
        // One pass over all ranges, so each remaining row moves once.
        m_index.removeRows(ranges);
        eraseRowRanges(m_states, ranges, [](JobState) {});
        eraseRowRanges(m_folderOf, ranges, [](quint32) {});
        forgetRemovedTips();
        endResetModel();
        return;
    }
    // From the bottom up, so the rows of the ranges still to go stay put.
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
        beginRemoveRows({}, int(range->first), int(range->last));
        // One range per step, so every removal matches the signal just sent for it.
        m_index.removeRows({*range});
        eraseRowRanges(m_states, {*range}, [](JobState) {});
        eraseRowRanges(m_folderOf, {*range}, [](quint32) {});
        endRemoveRows();
    }
    // removeRows leaves the id-keyed hashes alone, so entries for removed ids are dropped here,
    // after all rows are gone.
    forgetRemovedTips();
}

void JobListModel::clear()
{
    beginResetModel();
    m_index.clear();
    // Swapping with an empty vector releases the capacity, which a plain clear would keep.
    std::vector<JobState>().swap(m_states);
    m_progress.clear();
    m_tips.clear();
    m_ranges.clear();
    std::vector<quint32>().swap(m_folderOf);
    // Slot 0 stays the empty folder, so number 0 still means none for later additions.
    m_folders.assign(1, QString());
    m_folderNumbers.clear();
    endResetModel();
}

QString JobListModel::path(quint64 id) const
{
    const qsizetype row = m_index.rowOf(id);
    return row < 0 ? QString() : m_index.pathAt(row);
}

// A gone entry reads as Waiting.
JobState JobListModel::state(quint64 id) const
{
    const qsizetype row = m_index.rowOf(id);
    return row < 0 ? JobState::Waiting : m_states[size_t(row)];
}

QString JobListModel::sourceFolder(quint64 id) const
{
    const qsizetype row = m_index.rowOf(id);
    return row < 0 ? QString() : sourceFolderAt(row);
}

void JobListModel::setState(quint64 id, JobState state, JobProgress progress)
{
    const qsizetype row = m_index.rowOf(id);
    // Progress only belongs to a running entry, so any other state drops it.
    if (state != JobState::Running)
        progress = {};
    // Unchanged state and progress send no signal. A missing progress reads as the default value,
    // which equals the cleared progress.
    if (row < 0 || (m_states[size_t(row)] == state && m_progress.value(id) == progress))
        return;
    m_states[size_t(row)] = state;
    if (progress.isEmpty())
        m_progress.remove(id);
    else
        m_progress.insert(id, progress);
    statusCellChanged(row, Qt::DisplayRole);
}

void JobListModel::setStatusTip(quint64 id, const QString &tip)
{
    const qsizetype row = m_index.rowOf(id);
    if (row < 0 || m_tips.value(id) == tip)
        return;
    if (tip.isEmpty())
        m_tips.remove(id);
    else
        m_tips.insert(id, tip);
    statusCellChanged(row, Qt::ToolTipRole);
}

void JobListModel::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    // Every running row's text changes, so the whole status column is repainted.
    if (!m_states.empty())
        emit dataChanged(index(0, StatusColumn), index(rowCount() - 1, StatusColumn),
                         {Qt::DisplayRole});
}

void JobListModel::setRange(quint64 id, const ClipRange &range)
{
    const qsizetype row = m_index.rowOf(id);
    if (row < 0 || m_ranges.value(id) == range)
        return;
    if (range.isSet())
        m_ranges.insert(id, range);
    else
        m_ranges.remove(id);
    const QModelIndex cell = index(int(row), RangeColumn);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void JobListModel::clearStates()
{
    // Ranges and source folders are kept; only run results are cleared, and the tooltip role is
    // included because the tips go too.
    std::fill(m_states.begin(), m_states.end(), JobState::Waiting);
    m_progress.clear();
    m_tips.clear();
    if (!m_states.empty())
        emit dataChanged(index(0, StatusColumn), index(rowCount() - 1, StatusColumn),
                         {Qt::DisplayRole, Qt::ToolTipRole});
}

void JobListModel::statusCellChanged(qsizetype row, int role)
{
    const QModelIndex cell = index(int(row), StatusColumn);
    emit dataChanged(cell, cell, {role});
}

void JobListModel::forgetRemovedTips()
{
    // Each key is checked with the index's binary search, so pruning costs a log-size lookup per
    // hashed entry.
    for (auto it = m_progress.begin(); it != m_progress.end();)
        it = m_index.contains(it.key()) ? std::next(it) : m_progress.erase(it);
    for (auto it = m_tips.begin(); it != m_tips.end();)
        it = m_index.contains(it.key()) ? std::next(it) : m_tips.erase(it);
    for (auto it = m_ranges.begin(); it != m_ranges.end();)
        it = m_index.contains(it.key()) ? std::next(it) : m_ranges.erase(it);
}

quint32 JobListModel::folderNumber(const QString &folder)
{
    // Number 0 means no folder, and it is never added to the lookup hash.
    if (folder.isEmpty())
        return 0;
    if (const auto it = m_folderNumbers.constFind(folder); it != m_folderNumbers.constEnd())
        return *it;
    // Numbers are positions in m_folders, so the same folder text always maps to one number; the
    // first folder added gets 1.
    const auto number = quint32(m_folders.size());
    m_folders.push_back(folder);
    m_folderNumbers.insert(folder, number);
    return number;
}
