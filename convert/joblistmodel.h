#pragma once

#include "convert/jobindex.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

#include <vector>

// The job list as the window shows it: one row per entry, its file and its
// status cell, with the reason of a failure as the status cell's tooltip.
// Rows are a plain array beside the index, not an object each, so a million
// entries fit in a few dozen megabytes beside their paths; a change of one
// status repaints that cell only.
class JobListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { FileColumn, StatusColumn, ColumnCount };
    // The entry's id, as a quint64.
    static constexpr int IdRole = Qt::UserRole + 1;

    explicit JobListModel(QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(JobListModel)

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const JobIndex &jobs() const { return m_index; }
    // The new entry's id, or 0 when the path is already listed.
    quint64 add(const QString &path);
    // Appends the paths not yet listed, in order, as one insertion; the
    // number added.
    qsizetype addPaths(const QStringList &paths);
    void reserve(qsizetype count);
    // Removes the rows of every range (ascending, not overlapping).
    void removeRowRanges(const std::vector<RowRange> &ranges);
    void clear();

    QString path(quint64 id) const;
    QString status(quint64 id) const;
    // Both do nothing for an entry that is gone.
    void setStatus(quint64 id, const QString &status);
    void setStatusTip(quint64 id, const QString &tip);
    void clearStatuses();

private:
    void statusCellChanged(qsizetype row, int role);
    void forgetRemovedTips();

    JobIndex m_index;
    // Row by row beside the index. Its length is the row count the views
    // know: the index grows first, this only inside an announced insertion.
    std::vector<QString> m_statuses;
    // Only failed entries have one.
    QHash<quint64, QString> m_tips;
};
