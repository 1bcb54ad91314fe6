#pragma once

#include "convert/jobs/joblistmodel.h"

#include <QStringList>

#include <vector>

class QTreeView;

// The job list shown in the window's list view: the model holds the entries,
// the view what the user selected. The window builds the view with its
// JobListModel, so the header has its sections when the window is laid out.
// A run works on the model itself.
class JobListControl
{
public:
    explicit JobListControl(QTreeView *view);

    // Appends the path unless it is already listed; true when added.
    bool add(const QString &path);
    // Appends the paths not yet listed, in order, as one insertion; the
    // number added. `sourceFolder`: the added folder they were found in.
    qsizetype addPaths(const QStringList &paths, const QString &sourceFolder = {});
    // Room for `count` entries in all: growing one large table at once, while
    // the list is still short, is cheaper than doubling it under a long one.
    void reserve(qsizetype count);
    // Removes every selected entry; the entry after them becomes current.
    void removeSelected();
    // Removes every entry.
    void clear();
    void selectAll();
    // Selects exactly the entries in `state`, the first of them in sight.
    void selectInState(JobState state);
    QStringList selectedPaths() const;
    QList<quint64> selectedIds() const;
    JobState state(quint64 id) const { return m_model->state(id); }
    QString path(quint64 id) const { return m_model->path(id); }
    // The status cell's tooltip: why the entry failed.
    void setStatusTip(quint64 id, const QString &tip) { m_model->setStatusTip(id, tip); }
    int count() const { return m_model->rowCount(); }
    JobListModel &model() const { return *m_model; }

    const JobIndex &jobs() const { return m_model->jobs(); }

private:
    // The selected rows as ascending ranges that do not overlap.
    std::vector<RowRange> selectedRows() const;

    QTreeView *m_view;
    JobListModel *m_model;
};
