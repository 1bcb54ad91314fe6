#pragma once

#include "convert/jobs/jobindex.h"
#include "convert/jobs/jobprogress.h"
#include "convert/jobs/jobsource.h"
#include "convert/jobs/jobstate.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

#include <vector>

// The job list as the window shows it: one row per entry, its file and its
// status cell, with the reason of a failure as the status cell's tooltip.
// Rows are a plain array beside the index, not an object each, so a million
// entries fit in a few dozen megabytes beside their paths; a change of one
// status repaints that cell only. It is the list a run in the window works on.
class JobListModel : public QAbstractTableModel, public JobSource
{
    Q_OBJECT
public:
    enum Column { FileColumn, StatusColumn, RangeColumn, ColumnCount };
    // The entry's id, as a quint64.
    static constexpr int IdRole = Qt::UserRole + 1;
    // The folder the entry was found in when a folder was added (Add Folder,
    // a dropped folder, a folder argument), as it was given; otherwise empty.
    static constexpr int SourceFolderRole = Qt::UserRole + 2;

    // An entry put back as it was, status and all.
    struct NewEntry
    {
        QString path;
        QString sourceFolder;
        JobState state = JobState::Waiting;
        ClipRange range = {};
    };

    explicit JobListModel(QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(JobListModel)

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const JobIndex &jobs() const override { return m_index; }
    // The new entry's id, or 0 when the path is already listed.
    quint64 add(const QString &path, const QString &sourceFolder = {});
    // Appends the paths not yet listed, in order, as one insertion; the
    // number added.
    qsizetype addPaths(const QStringList &paths, const QString &sourceFolder = {});
    // The same for entries that bring their status along.
    qsizetype addEntries(const std::vector<NewEntry> &entries);
    void reserve(qsizetype count);
    // Removes the rows of every range (ascending, not overlapping).
    void removeRowRanges(const std::vector<RowRange> &ranges);
    void clear();

    QString path(quint64 id) const;
    JobState state(quint64 id) const;
    JobProgress progress(quint64 id) const { return m_progress.value(id); }
    QString sourceFolder(quint64 id) const override;
    JobState stateAt(qsizetype row) const { return m_states[size_t(row)]; }
    const QString &sourceFolderAt(qsizetype row) const
    {
        return m_folders[m_folderOf[size_t(row)]];
    }
    // Both do nothing for an entry that is gone.
    void setState(quint64 id, JobState state, JobProgress progress = {}) override;
    void setStatusTip(quint64 id, const QString &tip);
    ClipRange range(quint64 id) const override { return m_ranges.value(id); }
    // Does nothing for an entry that is gone.
    void setRange(quint64 id, const ClipRange &range);
    void clearStates() override;
    // A paused run: its running entries say "Paused" instead of their share done.
    void setPaused(bool paused);

private:
    void statusCellChanged(qsizetype row, int role);
    // The file cell's tooltip for an entry found in an added folder: its
    // place below that folder, which Keep Folder Structure keeps.
    QString keptNameTip(qsizetype row) const;
    QString statusText(qsizetype row) const;
    QString rangeText(qsizetype row) const;
    void forgetRemovedTips();
    quint32 folderNumber(const QString &folder);

    JobIndex m_index;
    // Row by row beside the index. Its length is the row count the views
    // know: the index grows first, this only inside an announced insertion.
    std::vector<JobState> m_states;
    // Only running entries have one.
    QHash<quint64, JobProgress> m_progress;
    // Only failed entries have one.
    QHash<quint64, QString> m_tips;
    // Only entries cut to a range have one.
    QHash<quint64, ClipRange> m_ranges;
    bool m_paused = false;
    // Each row's source folder as a number into m_folders, whose first is
    // none: a few folders serve any number of entries.
    std::vector<quint32> m_folderOf;
    std::vector<QString> m_folders{QString()};
    QHash<QString, quint32> m_folderNumbers;
};
