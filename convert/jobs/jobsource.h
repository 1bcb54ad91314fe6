#pragma once

#include "convert/format/cliprange.h"
#include "convert/jobs/jobindex.h"
#include "convert/jobs/jobprogress.h"
#include "convert/jobs/jobstate.h"

#include <QString>

// The job list as the run sees it: entries in order, and their states.
class JobSource
{
public:
    virtual ~JobSource() = default;
    virtual const JobIndex &jobs() const = 0;
    // Sets the entry's state, with its share done while it runs; does nothing
    // for an entry that is gone.
    virtual void setState(quint64 id, JobState state, JobProgress progress = {}) = 0;
    // Every entry waits again.
    virtual void clearStates() = 0;
    // The folder the entry was found in when a folder was added, as given;
    // empty for a file added on its own.
    virtual QString sourceFolder(quint64 id) const
    {
        Q_UNUSED(id)
        return {};
    }
    // The part of the entry's input to convert; unset: all of it.
    virtual ClipRange range(quint64 id) const
    {
        Q_UNUSED(id)
        return {};
    }
};
