#pragma once

#include "convert/jobs/jobindex.h"
#include "convert/jobs/jobsource.h"

#include <QHash>
#include <QString>

// A job list without a window, for the command line and the tests: the run's
// entries and the words of the states it set ("OK", "Error"...).
class PlainJobList : public JobSource
{
public:
    JobIndex index;
    QHash<quint64, QString> statuses;
    QHash<quint64, QString> sourceFolders; // of the entries found in a folder
    ClipRange everyRange;                  // the command line's one range for every file

    const JobIndex &jobs() const override { return index; }
    void setState(quint64 id, JobState state, JobProgress = {}) override
    {
        if (index.contains(id))
            statuses.insert(id, jobStateWord(state));
    }
    void clearStates() override { statuses.clear(); }
    QString sourceFolder(quint64 id) const override { return sourceFolders.value(id); }
    ClipRange range(quint64) const override { return everyRange; }
};
