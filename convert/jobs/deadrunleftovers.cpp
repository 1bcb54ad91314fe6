/*
 * Removes dead partial outputs from the folders of each running entry and gathers their log lines.
 */
#include "convert/jobs/deadrunleftovers.h"

#include "convert/output/partialoutput.h"

QStringList removeDeadRunLeftovers(const SavedJobList &list)
{
    QStringList lines;
    for (const QString &folder : runningDestinations(list))
        lines += removeDeadPartialOutputs(folder);
    return lines;
}
