/*
 * Wraps the job list's tree view and its JobListModel. Adding, reserving and clearing go to the
 * model. The view's selection is turned into sorted, merged row ranges, which removal and the path
 * and id lookups walk. The view's model must be a JobListModel.
 */
#include "ui/joblistcontrol.h"

#include <QItemSelectionModel>
#include <QTreeView>

#include <algorithm>

JobListControl::JobListControl(QTreeView *view)
    : m_view(view), m_model(qobject_cast<JobListModel *>(view->model()))
{
    Q_ASSERT(m_model);
}

bool JobListControl::add(const QString &path)
{
    // The model returns 0 when nothing was added.
    return m_model->add(path) != 0;
}

qsizetype JobListControl::addPaths(const QStringList &paths, const QString &sourceFolder)
{
    return m_model->addPaths(paths, sourceFolder);
}

void JobListControl::reserve(qsizetype count)
{
    // Only ever grows the reserve.
    if (count > m_model->jobs().size())
        m_model->reserve(count);
}

// Sorts ranges by first row, then joins those that overlap or touch. For example, {5..7}, {0..1},
// {2..2}, {6..9} sort to {0..1}, {2..2}, {5..7}, {6..9} and merge into {0..2} and {5..9}.
std::vector<RowRange> JobListControl::selectedRows() const
{
    std::vector<RowRange> ranges;
    const QItemSelection selection = m_view->selectionModel()->selection();
    ranges.reserve(size_t(selection.size()));
    for (const QItemSelectionRange &range : selection)
        ranges.push_back({range.top(), range.bottom()});
    std::sort(ranges.begin(), ranges.end(),
              [](const RowRange &a, const RowRange &b) { return a.first < b.first; });
    // A selection may hold the same row twice, once per column range.
    std::vector<RowRange> merged;
    for (const RowRange &range : ranges) {
        if (!merged.empty() && range.first <= merged.back().last + 1)
            merged.back().last = std::max(merged.back().last, range.last);
        else
            merged.push_back(range);
    }
    return merged;
}

void JobListControl::removeSelected()
{
    const std::vector<RowRange> rows = selectedRows();
    if (rows.empty())
        return;
    // One range covering every row takes the clear() path instead of removing ranges.
    if (rows.size() == 1 && rows.front().first == 0 && rows.front().last == count() - 1) {
        clear();
        return;
    }
    // The ranges are sorted, so this is the lowest removed row. It is read before the rows go.
    const int firstRemoved = int(rows.front().first);
    m_model->removeRowRanges(rows);
    // As in a file manager: the entry that moved up into the gap is current.
    if (const int left = count()) {
        // For example, removing rows 3..4 of 10 makes row 3 current. Removing rows 8..9 of 10
        // leaves 8 rows, so row 7 becomes current. NoUpdate leaves the selection alone.
        m_view->selectionModel()->setCurrentIndex(
            m_model->index(std::min(firstRemoved, left - 1), 0), QItemSelectionModel::NoUpdate);
    }
}

void JobListControl::clear()
{
    m_model->clear();
}

void JobListControl::selectAll()
{
    m_view->selectAll();
}

void JobListControl::selectInState(JobState state)
{
    QItemSelection selection;
    const int last = m_model->columnCount() - 1;
    const int rows = m_model->rowCount();
    // Runs of neighbouring rows in the wanted state become one range across all columns. With
    // states A B B A, selecting B gives a single range over rows 1..2.
    for (int row = 0; row < rows; ++row) {
        if (m_model->stateAt(row) != state)
            continue;
        int end = row;
        while (end + 1 < rows && m_model->stateAt(end + 1) == state)
            ++end;
        selection.select(m_model->index(row, 0), m_model->index(end, last));
        row = end;
    }
    // Replaces the selection. When no row matches, the selection is emptied and the current row
    // and scroll position stay.
    m_view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!selection.isEmpty()) {
        m_view->selectionModel()->setCurrentIndex(selection.first().topLeft(),
                                                  QItemSelectionModel::NoUpdate);
        m_view->scrollTo(selection.first().topLeft());
    }
}

QStringList JobListControl::selectedPaths() const
{
    QStringList paths;
    // Paths in row order, one per selected row, since merging left no row twice.
    for (const RowRange &range : selectedRows())
        for (qsizetype row = range.first; row <= range.last; ++row)
            paths << m_model->jobs().pathAt(row);
    return paths;
}

QList<quint64> JobListControl::selectedIds() const
{
    QList<quint64> ids;
    for (const RowRange &range : selectedRows())
        for (qsizetype row = range.first; row <= range.last; ++row)
            ids << m_model->jobs().idAt(row);
    return ids;
}
