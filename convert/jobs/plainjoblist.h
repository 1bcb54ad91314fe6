#pragma once

#include "convert/jobs/jobsource.h"
#include "convert/jobs/jobindex.h"

#include <QHash>
#include <QString>

// A job list without a window, for the command line and the tests: the run's
// entries and the statuses it wrote.
class PlainJobList : public JobSource
{
public:
    JobIndex index;
    QHash<quint64, QString> statuses;
    QHash<quint64, QString> sourceFolders; // of the entries found in a folder

    const JobIndex &jobs() const override { return index; }
    void setStatus(quint64 id, const QString &status) override
    {
        if (index.contains(id))
            statuses.insert(id, status);
    }
    void clearStatuses() override { statuses.clear(); }
    QString sourceFolder(quint64 id) const override { return sourceFolders.value(id); }
};
