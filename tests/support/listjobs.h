#pragma once

#include "convert/batchrun.h"

#include <QHash>

// A job list without a window: the run's entries and the statuses it wrote.
class ListJobs : public JobSource
{
public:
    JobIndex index;
    QHash<quint64, QString> statuses;
    const JobIndex &jobs() const override { return index; }
    void setStatus(quint64 id, const QString &s) override
    {
        if (index.contains(id))
            statuses.insert(id, s);
    }
    void clearStatuses() override { statuses.clear(); }
};
