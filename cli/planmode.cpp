/*
 * Carries out the plan commands of the command line: writing a plan of tasks from the gathered
 * inputs, running one task, summing up where the tasks stand, and finishing by reporting each file
 * and joining chunked ones. The task, status and finish commands first turn the plan folder and
 * any given root into absolute paths and read the plan through planOf. Running a task, and joining
 * chunks at finish, drive a TaskRun whose notice and finished signals are wired to messages and
 * report lines, with an interrupt handler that stops the live run. The normal ends pass their exit
 * code through withReportChecked, so a failed write to standard output still makes it 1.
 */
#include "cli/planmode.h"

#include "cli/reportlines.h"
#include "convert/output/outputnaming.h"
#include "convert/plan/fileparts.h"
#include "convert/plan/planstatus.h"
#include "convert/plan/taskrun.h"
#include "core/filenametext.h"
#include "platform/files.h"
#include "platform/terminal.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QSet>

namespace {

// How many of a failed task's last log lines --status shows.
constexpr int kLogLinesShown = 3;

// A path starting with '/' is only cleaned; any other is resolved against the current folder. When
// the current folder cannot be found, the reason is printed and nullopt tells the caller to end
// with exit code 1.
std::optional<QString> absoluteFolder(const QString &path)
{
    if (path.startsWith(u'/'))
        return QDir::cleanPath(path);
    QString reason;
    const QString current = Platform::currentFolder(&reason);
    if (current.isEmpty()) {
        printMessage(QStringLiteral("cannot resolve the current folder: ") + reason);
        return std::nullopt;
    }
    return resolveFolder(path, current);
}

// The plan the options name, with the root they give instead of its own.
std::optional<Plan> planOf(const CliOptions &options, QString &folder)
{
    const auto planFolder = absoluteFolder(options.planFolder);
    // Starts engaged and empty so that a missing --root passes the check below and readPlan gets
    // an empty root; only a root that was given and cannot be resolved fails.
    std::optional<QString> root = QString();
    if (!options.root.isEmpty())
        root = absoluteFolder(options.root);
    if (!planFolder || !root)
        return std::nullopt;
    // `folder` is set only once both paths resolve; the callers use it for every later read of
    // task results and logs.
    folder = *planFolder;
    QString error;
    std::optional<Plan> plan = readPlan(folder, error, *root);
    // The error is escaped because it can hold paths taken from outside.
    if (!plan)
        printMessage(escapeControls(error));
    return plan;
}

QString reportOf(const Plan &plan, const TaskResult &result)
{
    // The plan stores paths relative to its root, so both are made absolute for the report.
    return reportLine(jobStateWord(result.state), plan.absolute(result.input),
                      plan.absolute(result.output));
}

QString reportOf(const TaskRun &task)
{
    return reportLine(jobStateWord(task.result().state), task.inputPath(), task.outputPath());
}

// There are three outcomes: no recorded result gives a skipped line, a state without output is
// reported as it stands, and a state with output also needs the file to exist with the size
// recorded when its task ended. `ok` is only ever set to false, so one flag can be shared across
// every file of the finish.
QString finishLineOf(const Plan &plan, const QString &input,
                     const std::optional<TaskResult> &result, bool &ok)
{
    if (!result) {
        ok = false;
        return skippedLine(input);
    }
    if (!hasOutput(result->state)) {
        ok = false;
        return reportOf(plan, *result);
    }
    const QFileInfo output(plan.absolute(result->output));
    // A size that differs from outputSize, for example 0 bytes now against 1048576 recorded, is
    // reported as an Error even though the task itself succeeded.
    if (!output.isFile() || output.size() != result->outputSize) {
        ok = false;
        printText(stderr,
                  fileErrorLine(output.filePath(),
                                QStringLiteral("changed or gone since its task checked it")));
        return reportLine(jobStateWord(JobState::Error), input, output.filePath());
    }
    return reportOf(plan, *result);
}

// The line of one file of the plan for --finish; `ok` stays true only when
// it has its output, as checked when its task ended.
QString finishLine(const QString &folder, const Plan &plan, int task, bool &ok)
{
    const PlanTask &entry = plan.tasks.at(task);
    const QString input = plan.absolute(entry.input);
    // An absent result means the task has not left a result behind, and the file is reported as
    // skipped.
    const std::optional<TaskResult> result = readTaskResult(folder, task);
    return finishLineOf(plan, input, result, ok);
}

// Joins the chunks of the entry whose first task is `first`, once every one
// of them is done, as a task of its own (claimed, its output checked and put
// in place as a local run's); a join done before is only read back.
QString joinLine(const QString &folder, const Plan &plan, int first, QPointer<TaskRun> &running,
                 bool &ok)
{
    const PlanTask &entry = plan.tasks.at(first);
    const QString input = plan.absolute(entry.input);
    QStringList missing;
    // When some chunk task is not done, gatherParts returns nothing and names those tasks in
    // `missing`.
    const std::optional<ReadyParts> parts = gatherParts(folder, plan, entry.entry, missing);
    if (!parts) {
        // A join done before needs its parts no more.
        const auto joined = readTaskResult(folder, joinStateNumber(plan, entry.entry));
        if (joined && hasOutput(joined->state))
            return finishLineOf(plan, input, joined, ok);
        ok = false;
        printText(stderr, fileErrorLine(input, QStringLiteral("chunk tasks not done: ") +
                                                   missing.join(QStringLiteral(", "))));
        return reportLine(jobStateWord(JobState::Error), input, QString());
    }
    // The signals are connected before start so that no finished signal is missed. The local loop
    // blocks until the join ends, which keeps finishPlanCommand's walk over the tasks one at a
    // time.
    TaskRun join(folder, plan, first, *parts);
    QObject::connect(&join, &TaskRun::notice, &join,
                     [](const QString &text) { printMessage(escapeControls(text)); });
    QString message;
    QEventLoop loop;
    QObject::connect(&join, &TaskRun::finished, &loop, &QEventLoop::quit);
    const TaskRun::Start start = join.start(message);
    // `running` is set so the interrupt handler can stop this join. It is cleared again before
    // `join` goes out of scope at return.
    running = &join;
    if (start == TaskRun::Start::Running)
        loop.exec();
    running = nullptr;
    // Held and Failed mean no join ran; AlreadyDone skips the loop and falls through to report the
    // result already on record.
    if (start == TaskRun::Start::Held || start == TaskRun::Start::Failed) {
        ok = false;
        printMessage(escapeControls(message));
        return reportLine(jobStateWord(JobState::Error), input, QString());
    }
    if (!hasOutput(join.result().state))
        ok = false;
    return reportOf(join);
}
} // namespace

int writePlanCommand(const CliOptions &options, const CliInputs &inputs)
{
    const auto folder = absoluteFolder(options.planFolder);
    // The root defaults to "/", so that every absolute input lies below it.
    const auto root = absoluteFolder(options.root.isEmpty() ? QStringLiteral("/") : options.root);
    if (!folder || !root)
        return 1;
    Plan plan;
    plan.root = *root;
    plan.settings = inputs.settings;
    plan.filters = inputs.filters;
    plan.range = inputs.jobs.everyRange;
    // tasksOfFile may split one file into several tasks that share its entry number, using this
    // shortest chunk length. For example, 3 files where one becomes 5 tasks give 7 tasks:
    // "numbered 0 to 6", then "files: 3, in chunks: 1".
    const double shortest = shortestChunkSeconds();
    int entries = 0;
    // The job index is walked by id, starting after 0, until nextAfter returns nothing.
    for (auto job = inputs.jobs.index.nextAfter(0); job;
         job = inputs.jobs.index.nextAfter(job->id)) {
        PlanTask task;
        task.entry = entries++;
        const auto input = relativeToRoot(plan.root, job->path);
        const QString source = inputs.jobs.sourceFolders.value(job->id);
        // An empty source folder stays empty without a check; a non-empty one must lie below the
        // root like the input, or the command is a usage error with exit code 2.
        const auto sourceFolder = source.isEmpty() ? QString() : relativeToRoot(plan.root, source);
        if (!input || !sourceFolder)
            return usageError(
                QStringLiteral("not below the root %1: %2").arg(plan.root, job->path));
        task.input = *input;
        task.sourceFolder = *sourceFolder;
        plan.tasks << tasksOfFile(plan, task, shortest);
    }
    if (plan.tasks.isEmpty()) {
        printMessage(QStringLiteral("no files to plan"));
        return 1;
    }
    if (const QString error = writePlan(*folder, plan); !error.isEmpty()) {
        printMessage(escapeControls(error));
        return 1;
    }
    printText(stdout, QStringLiteral("%1 tasks, numbered 0 to %2, in %3\n")
                          .arg(plan.tasks.size())
                          .arg(plan.tasks.size() - 1)
                          .arg(escapeControls(*folder)));
    // The counts differ only when some file gave more than one task; `chunked` counts the distinct
    // entries that own a task that is not a plain File task.
    if (entries != plan.tasks.size()) {
        QSet<int> chunked;
        for (const PlanTask &task : std::as_const(plan.tasks))
            if (task.kind != TaskKind::File)
                chunked.insert(task.entry);
        printText(stdout,
                  QStringLiteral("files: %1, in chunks: %2\n").arg(entries).arg(chunked.size()));
    }
    return withReportChecked(0);
}

int runTaskCommand(const CliOptions &options)
{
    QString folder;
    const std::optional<Plan> plan = planOf(options, folder);
    if (!plan)
        return 1;
    TaskRun task(folder, *plan, options.task);
    QObject::connect(&task, &TaskRun::notice, &task,
                     [](const QString &text) { printMessage(escapeControls(text)); });
    // The exit code comes from the task's end state: 0 only when that state has an output.
    QObject::connect(&task, &TaskRun::finished, &task, [&task](JobState state) {
        printText(stdout, reportOf(task));
        QCoreApplication::exit(hasOutput(state) ? 0 : 1);
    });
    QString message;
    switch (task.start(message)) {
    // A task that was done before is reported from its stored result and is not run again.
    case TaskRun::Start::AlreadyDone:
        printMessage(QStringLiteral("task %1 was done before; its output is left as it is")
                         .arg(options.task));
        printText(stdout, reportOf(task));
        return withReportChecked(0);
    case TaskRun::Start::Held:
    case TaskRun::Start::Failed:
        printMessage(escapeControls(message));
        return 1;
    case TaskRun::Start::Running:
        break;
    }
    // The interrupt handler is installed only once the task is actually running.
    Platform::onInterrupt([&task] { task.stop(); });
    return withReportChecked(QCoreApplication::exec());
}

int planStatusCommand(const CliOptions &options)
{
    QString folder;
    const std::optional<Plan> plan = planOf(options, folder);
    if (!plan)
        return 1;
    const PlanStatus status =
        readPlanStatus(folder, int(plan->tasks.size()), ClaimStamp::ofThisProcess());
    QString text = QStringLiteral("tasks: %1\ndone: %2\nfailed: %3\nrunning: %4\nnot started: %5\n")
                       .arg(plan->tasks.size())
                       .arg(status.done.size())
                       .arg(status.failed.size())
                       .arg(status.running.size())
                       .arg(status.notStarted.size());
    for (const int task : status.failed) {
        const PlanTask &failed = plan->tasks.at(task);
        // Chunks are shown counting from one, so chunk 0 prints as "(chunk 1)". Sound tasks are
        // marked "(sound)", and whole-file tasks get no mark.
        const QString part = failed.kind == TaskKind::Chunk
                                 ? QStringLiteral(" (chunk %1)").arg(failed.chunk + 1)
                             : failed.kind == TaskKind::Sound ? QStringLiteral(" (sound)")
                                                              : QString();
        text += QStringLiteral("failed task %1: %2%3\n")
                    .arg(task)
                    .arg(escapeControls(plan->absolute(failed.input)), part);
        // Each failed task is followed by at most kLogLinesShown of its last log lines, indented
        // four spaces and escaped.
        for (const QString &line : logTail(folder, task, kLogLinesShown))
            text += QStringLiteral("    ") + escapeControls(line) + u'\n';
    }
    if (!status.failed.isEmpty())
        text += QStringLiteral("failed array: ") + arrayRanges(status.failed) + u'\n';
    printText(stdout, text);
    return withReportChecked(0);
}

int finishPlanCommand(const CliOptions &options)
{
    QString folder;
    const std::optional<Plan> plan = planOf(options, folder);
    if (!plan)
        return 1;
    bool allOk = true;
    bool stopped = false;
    QPointer<TaskRun> running;
    Platform::onInterrupt([&running, &stopped] {
        stopped = true;
        if (running)
            running->stop();
    });
    // `stopped` is checked before each task, so an interrupt lets the join in progress end and
    // then ends the walk, and the exit code becomes 1.
    for (int task = 0; task < plan->tasks.size() && !stopped; ++task) {
        const PlanTask &entry = plan->tasks.at(task);
        if (entry.kind == TaskKind::File)
            printText(stdout, finishLine(folder, *plan, task, allOk));
        else if (task == 0 || plan->tasks.at(task - 1).entry != entry.entry)
            printText(stdout, joinLine(folder, *plan, task, running, allOk));
    }
    if (stopped)
        allOk = false;
    return withReportChecked(allOk ? 0 : 1);
}
