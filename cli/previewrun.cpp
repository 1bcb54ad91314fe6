/*
 * Runs --preview by building one PreviewBatch job from all the indexed inputs and turning the
 * batch's signals into output, with the event loop running until the batch finishes. A dry run
 * prints only the command lines; otherwise each finished file gets a report line. When the batch
 * is stopped, the files it never reached are named as skipped, counted from how many were
 * reported, because files finish in input order. The exit code is 0 only when every reported file
 * ended Ok and nothing stopped the run.
 */
#include "cli/previewrun.h"

#include "cli/reportlines.h"
#include "convert/preview/previewbatch.h"
#include "core/filenametext.h"
#include "platform/terminal.h"

#include <QCoreApplication>

namespace {

PreviewBatch::Job previewJob(const CliInputs &inputs, double at, bool dryRun)
{
    PreviewBatch::Job job;
    const JobIndex &index = inputs.jobs.index;
    // The inputs are gathered in index order; the skipped lines at the end depend on the batch
    // reporting them in this same order.
    for (auto entry = index.nextAfter(0); entry; entry = index.nextAfter(entry->id))
        job.inputs << entry->path;
    job.settings = inputs.settings;
    job.filters = inputs.filters;
    job.at = at;
    job.range = inputs.jobs.everyRange;
    job.dryRun = dryRun;
    return job;
}

} // namespace

int runPreviews(const CliInputs &inputs, double at, bool dryRun)
{
    const PreviewBatch::Job job = previewJob(inputs, at, dryRun);
    PreviewBatch batch;
    bool allOk = true;
    qsizetype reported = 0; // the files are done in order
    QObject::connect(&batch, &PreviewBatch::commandLine, &batch, [dryRun](const QString &command) {
        if (dryRun)
            printText(stdout, escapeControls(command) + u'\n', false);
    });
    QObject::connect(
        &batch, &PreviewBatch::fileFinished, &batch,
        [&](JobState state, const QString &input, const QString &output, const QString &error) {
            ++reported;
            if (state != JobState::Ok)
                allOk = false;
            if (!error.isEmpty())
                printText(stderr, fileErrorLine(input, error));
            if (!dryRun)
                printText(stdout, reportLine(jobStateWord(state), input, output));
        });
    QObject::connect(&batch, &PreviewBatch::finished, &batch, [&](bool stopped) {
        // As a stopped run: every file is named.
        for (qsizetype i = reported; stopped && !dryRun && i < job.inputs.size(); ++i)
            printText(stdout, skippedLine(job.inputs.at(i)));
        QCoreApplication::exit(allOk && !stopped ? 0 : 1);
    });
    QObject::connect(&batch, &PreviewBatch::cannotStart, &batch,
                     [](const QString &message) { printMessage(escapeControls(message)); });
    Platform::onInterrupt([&batch] { batch.stop(); });
    // When the batch refuses the job, the command ends with 1 without entering the event loop.
    if (!batch.start(job))
        return 1;
    return QCoreApplication::exec();
}
