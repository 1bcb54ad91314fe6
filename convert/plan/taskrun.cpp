#include "convert/plan/taskrun.h"

#include "platform/claimfiles.h"
#include "platform/filesync.h"
#include "platform/wholefile.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

BatchRun::Hooks hooksOf(const Plan &plan)
{
    BatchRun::Hooks hooks;
    hooks.settings = [settings = plan.settings] { return settings; };
    hooks.filterOptions = [filters = plan.filters] { return filters; };
    return hooks;
}

} // namespace

TaskRun::TaskRun(const QString &folder, const Plan &plan, int task, QObject *parent)
    : QObject(parent), m_folder(folder), m_plan(plan), m_task(task),
      m_me(ClaimStamp::ofThisProcess()),
      m_claimPath(planStatePath(folder, task, QLatin1StringView("claim"))),
      m_run(m_jobs, hooksOf(plan))
{
    m_heartbeat.setInterval(kClaimHeartbeat);
    connect(&m_heartbeat, &QTimer::timeout, this, [this] { Platform::touchFile(m_claimPath); });
    connect(&m_run, &BatchRun::entryFinished, this,
            [this](quint64, JobState state, const QString &, const QString &output) {
                entryFinished(state, output);
            });
    // The log is kept in the plan's folder; no one waits to read it here.
    connect(&m_run, &BatchRun::errorToShow, &m_run, &BatchRun::resume);
    connect(&m_run, &BatchRun::notice, this, [this](const QString &text) {
        m_notices += text + u'\n';
        emit notice(text);
    });
    connect(&m_run, &BatchRun::cannotStart, this, [this](const QString &text) {
        m_notices += text + u'\n';
        emit notice(text);
    });
    connect(&m_run, &BatchRun::runFinished, this, &TaskRun::runFinished);
}

TaskRun::~TaskRun()
{
    if (m_claimed)
        releaseClaim(m_claimPath, m_me);
}

void TaskRun::setPrograms(const QString &encoder, const QString &probe)
{
    m_run.setEncoderProgram(encoder);
    m_run.setProbeProgram(probe);
}

QString TaskRun::inputPath() const
{
    return m_plan.absolute(m_result.input);
}

QString TaskRun::outputPath() const
{
    return m_plan.absolute(m_result.output);
}

QString TaskRun::rootRelative(const QString &path) const
{
    return relativeToRoot(m_plan.root, path).value_or(path);
}

TaskRun::Start TaskRun::start(QString &message)
{
    if (m_task < 0 || m_task >= m_plan.tasks.size()) {
        message = QStringLiteral("no task %1: the plan has tasks 0 to %2")
                      .arg(m_task)
                      .arg(m_plan.tasks.size() - 1);
        return Start::Failed;
    }
    const PlanTask &task = m_plan.tasks.at(m_task);
    m_result.input = task.input;
    if (task.kind != TaskKind::File) {
        message = QStringLiteral("task %1 is a chunk of a file, which this version cannot encode")
                      .arg(m_task);
        return Start::Failed;
    }
    if (const auto earlier = readTaskResult(m_folder, m_task);
        earlier && hasOutput(earlier->state)) {
        // Done only while its output is still the one the run checked.
        const QFileInfo output(m_plan.absolute(earlier->output));
        if (output.isFile() && output.size() == earlier->outputSize) {
            m_result = *earlier;
            return Start::AlreadyDone;
        }
    }
    const ClaimAttempt claim = takeClaim(m_claimPath, m_me);
    if (claim.outcome == ClaimAttempt::Outcome::Held) {
        message = QStringLiteral("task %1 is running on %2 (pid %3)")
                      .arg(m_task)
                      .arg(claim.holder.host)
                      .arg(claim.holder.pid);
        return Start::Held;
    }
    if (claim.outcome == ClaimAttempt::Outcome::Failed) {
        message = claim.error;
        return Start::Failed;
    }
    m_claimed = true;
    if (claim.tookOver)
        emit notice(
            QStringLiteral("task %1: its last run ended with its host, run again").arg(m_task));
    m_jobs.everyRange = m_plan.range;
    const quint64 id = m_jobs.index.add(m_plan.absolute(task.input));
    if (!task.sourceFolder.isEmpty())
        m_jobs.sourceFolders.insert(id, m_plan.absolute(task.sourceFolder));
    m_heartbeat.start();
    if (!m_run.start())
        QTimer::singleShot(0, this, &TaskRun::runFinished); // once the caller waits for it
    return Start::Running;
}

void TaskRun::stop()
{
    m_run.stop();
}

void TaskRun::entryFinished(JobState state, const QString &output)
{
    m_entryEnded = true;
    m_result.state = state;
    m_result.output = output.isEmpty() ? QString() : rootRelative(output);
    m_result.outputSize = output.isEmpty() ? -1 : QFileInfo(output).size();
}

void TaskRun::runFinished()
{
    m_heartbeat.stop();
    if (!m_entryEnded)
        m_result.state = JobState::Error;
    m_result.host = m_me.host;
    m_result.endedMs = QDateTime::currentMSecsSinceEpoch();
    // The log first: a result is only ever there with the log of its run.
    Platform::replaceWholeFile(planLogPath(m_folder, m_task), (m_notices + m_run.log()).toUtf8());
    if (const QString error = writeTaskResult(m_folder, m_task, m_result); !error.isEmpty()) {
        emit notice(error);
        m_result.state = JobState::Error;
    }
    releaseClaim(m_claimPath, m_me);
    m_claimed = false;
    emit finished(m_result.state);
}
