/*
 * Builds the terminal's progress line from one ProgressLineValues snapshot and shortens it to fit
 * the terminal. With one encoder, 2 done of 10 shows "3/10", the file now running; with several,
 * "2 done of 10, 3 running". The file's state is "…" until its share or position is known.
 */
#include "cli/progressline.h"

#include "convert/jobs/jobstate.h"
#include "convert/run/batchprogress.h"
#include "core/filenametext.h"

#include <QCoreApplication>

namespace {

QString placeInBatch(const ProgressLineValues &values)
{
    return values.manyAtOnce ? QCoreApplication::translate("Cli", "%1 done of %2, %3 running")
                                   .arg(values.done)
                                   .arg(values.total)
                                   .arg(values.running)
                             : QStringLiteral("%1/%2").arg(values.done + 1).arg(values.total);
}

QString fileState(const ProgressLineValues &values)
{
    if (values.checking)
        return jobStateWord(JobState::Checking);
    if (values.fraction < 0 && values.position <= 0)
        return QStringLiteral("…");
    return runningStatusText(values.fraction, values.position);
}

// A line that wraps could no longer be rewritten in place.
void fitToColumns(QString &line, const QString &shown, int columns)
{
    if (columns <= 0 || line.size() < columns)
        return;
    // `cut` is how many characters must go, plus room for the ellipsis, so the line ends at least
    // one column short. For example, a line of 90 in 80 columns gives cut 12; a 30-character name
    // keeps 17 (8 + '…' + 9), and the line becomes 78.
    const qsizetype cut = line.size() - columns + 2;
    const qsizetype at = line.indexOf(shown);
    if (at >= 0 && shown.size() > cut + 1) {
        const qsizetype keep = shown.size() - cut - 1;
        line.replace(at, shown.size(), shown.left(keep / 2) + u'…' + shown.right(keep - keep / 2));
    } else {
        // A name too short to give up enough characters, or not found in the line, leaves only a
        // hard cut to columns - 1.
        line.truncate(columns - 1);
    }
}

} // namespace

QString progressLineText(const ProgressLineValues &values, int columns)
{
    const QString shown = escapeControls(values.name);
    QString line = u'[' + placeInBatch(values) + QStringLiteral("] ") + shown +
                   QStringLiteral("  ") + fileState(values);
    if (values.speed >= 0)
        line += QStringLiteral("  ") + formatSpeed(values.speed);
    line += QStringLiteral("  ") +
            QCoreApplication::translate("Cli", "ETA %1").arg(formatClock(values.etaSeconds));
    fitToColumns(line, shown, columns);
    return line;
}
