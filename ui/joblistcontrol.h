#pragma once

#include "convert/batchrun.h"
#include "convert/jobindex.h"

#include <QHash>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

// The job list kept in the list control `ListView1`: the control's items are
// what the user sees, the index beside them answers the duplicate test and
// the run's walk without scanning the items.
class JobListControl : public JobSource
{
public:
    explicit JobListControl(QTreeWidget *view);

    // Appends the path unless it is already listed; true when added.
    bool add(const QString &path);
    // Appends the paths not yet listed, in order, as one insertion; the
    // number added.
    qsizetype addPaths(const QStringList &paths);
    // Room for `count` entries in all: growing one large table at once, while
    // the list is still short, is cheaper than doubling it under a long one.
    void reserve(qsizetype count);
    // Removes every selected entry; the entry after them becomes current.
    void removeSelected();
    // Removes every entry.
    void clear();
    void selectAll();
    QStringList selectedPaths() const;
    QString status(quint64 id) const;
    QTreeWidgetItem *item(quint64 id) const { return m_items.value(id); }
    int count() const;

    const JobIndex &jobs() const override { return m_index; }
    void setStatus(quint64 id, const QString &status) override;
    void clearStatuses() override;

private:
    QTreeWidgetItem *makeItem(quint64 id, const QString &path);
    void forget(QTreeWidgetItem *item);

    QTreeWidget *m_view;
    JobIndex m_index;
    QHash<quint64, QTreeWidgetItem *> m_items;
};
