#pragma once

#include "convert/jobs/jobindex.h"

#include <QString>

// The job list as the run sees it: entries in order, and their status cells.
class JobSource
{
public:
    virtual ~JobSource() = default;
    virtual const JobIndex &jobs() const = 0;
    // Writes the status cell; does nothing for an entry that is gone.
    virtual void setStatus(quint64 id, const QString &status) = 0;
    virtual void clearStatuses() = 0;
    // The folder the entry was found in when a folder was added, as given;
    // empty for a file added on its own.
    virtual QString sourceFolder(quint64 id) const
    {
        Q_UNUSED(id)
        return {};
    }
};
