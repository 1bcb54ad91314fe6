#pragma once

#include "convert/batchrun.h"

#include <QHash>
#include <QSignalSpy>
#include <QString>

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

// Starts the run and waits for its end; false when it did not start or end.
inline bool runBatchToEnd(BatchRun &run, int timeoutMs = 120000)
{
    QSignalSpy done(&run, &BatchRun::runFinished);
    if (!run.start())
        return false;
    return done.wait(timeoutMs) || done.count() == 1;
}

// The start of a stand-in encoder script: the capability query
// ("-hide_banner -encoders") gets an empty answer, and $out is the output
// path, the last argument after "file:".
inline const QString kLastArg = QStringLiteral("[ \"$1\" = -hide_banner ] && exit 0\n"
                                               "for a; do last=$a; done; out=${last#file:}\n");
