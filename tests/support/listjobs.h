#pragma once

#include "convert/run/batchrun.h"
#include "convert/jobs/plainjoblist.h"

#include <QSignalSpy>
#include <QString>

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
