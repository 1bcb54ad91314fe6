/*
 * Runs one task of a plan, or the join of an entry's parts, on this host and leaves its log and
 * result in the plan's folder. start() rejects an unknown task, returns an earlier result that
 * still stands, takes the claim file, and then starts one of three paths: a PartRun for a part
 * task, a FullCheck of an output an earlier run recorded as intended, or a BatchRun over a one-job
 * list. The heartbeat touches the claim file while the task runs. Every path ends in
 * runFinished(), which writes the log, then the result, then releases the claim and emits
 * finished().
 */
#include "convert/plan/taskrun.h"

#include "convert/checks/fullcheck.h"
#include "convert/encoder/inputprobe.h"
#include "convert/plan/partrun.h"
#include "platform/claimfiles.h"
#include "platform/filesync.h"
#include "platform/programpaths.h"
#include "platform/systemlauncher.h"
#include "platform/wholefile.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// The hooks capture copies by value, so they stay valid for as long as BatchRun asks. Only a join
// (join true) keeps the plan's chunk setting; every other task gets kChunksOff.
BatchRun::Hooks hooksOf(const Plan &plan, bool join)
{
    BatchRun::Hooks hooks;
    RunSettings settings = plan.settings;
    // The plan split what it meant to: a file it left whole stays whole.
    if (!join)
        settings.chunks = kChunksOff;
    hooks.settings = [settings] { return settings; };
    hooks.filterOptions = [filters = plan.filters] { return filters; };
    return hooks;
}

// An empty lookup result falls back to the bare name, which is then what gets launched.
QString programOrName(const QString &name)
{
    const QString found = Platform::findProgram(name);
    return found.isEmpty() ? name : found;
}

} // namespace

TaskRun::TaskRun(const QString &folder, const Plan &plan, int task, QObject *parent)
    : TaskRun(folder, plan, task, std::nullopt, parent)
{
}

TaskRun::TaskRun(const QString &folder, const Plan &plan, int task, const ReadyParts &parts,
                 QObject *parent)
    : TaskRun(folder, plan, task, std::optional<ReadyParts>(parts), parent)
{
}

// The state number picks this run's files. A join (parts given and the task in range) uses
// joinStateNumber of the task's entry; anything else uses the task index itself, even an
// out-of-range one, which start() then refuses. The claim path, log and result all follow this
// number.
TaskRun::TaskRun(const QString &folder, const Plan &plan, int task,
                 const std::optional<ReadyParts> &parts, QObject *parent)
    : QObject(parent), m_folder(folder), m_plan(plan), m_task(task), m_parts(parts),
      m_stateNumber(parts && task >= 0 && task < plan.tasks.size()
                        ? joinStateNumber(plan, plan.tasks.at(task).entry)
                        : task),
      m_me(ClaimStamp::ofThisProcess()),
      m_claimPath(planStatePath(folder, m_stateNumber, QLatin1StringView("claim"))),
      m_encoder(programOrName(QStringLiteral("ffmpeg"))),
      m_probe(programOrName(QStringLiteral("ffprobe"))),
      m_run(m_jobs, hooksOf(plan, parts.has_value()))
{
    // The claim file is touched on each tick. The timer starts once the claim is taken and stops
    // in runFinished().
    m_heartbeat.setInterval(kClaimHeartbeat);
    connect(&m_heartbeat, &QTimer::timeout, this, [this] { Platform::touchFile(m_claimPath); });
    // This only records the entry's state and output; the result is written when the whole run
    // ends, in runFinished().
    connect(&m_run, &BatchRun::entryFinished, this,
            [this](quint64, JobState state, const QString &, const QString &output) {
                entryFinished(state, output);
            });
    // The log is kept in the plan's folder; no one waits to read it here.
    connect(&m_run, &BatchRun::errorToShow, &m_run, &BatchRun::resume);
    // Notices and start refusals both go into m_notices, which runFinished() puts ahead of the
    // run's own log.
    connect(&m_run, &BatchRun::notice, this, [this](const QString &text) {
        m_notices += text + u'\n';
        emit notice(text);
    });
    connect(&m_run, &BatchRun::cannotStart, this, [this](const QString &text) {
        m_notices += text + u'\n';
        emit notice(text);
    });
    connect(&m_run, &BatchRun::runFinished, this, &TaskRun::runFinished);
    // Written before the encoder starts, long before the output is put in place.
    connect(&m_run, &BatchRun::entryStarting, this, [this](quint64 id) {
        // The intended output is recorded root-relative under this state number. A later start()
        // reads it back to check an output whose run died after putting it in place. An entry with
        // no known output records nothing.
        const QString output = m_run.runningOutputs().value(id);
        if (output.isEmpty())
            return;
        if (const QString error =
                writeIntendedOutput(m_folder, m_stateNumber, rootRelative(output));
            !error.isEmpty()) {
            m_notices += error + u'\n';
            emit notice(error);
        }
    });
}

TaskRun::~TaskRun()
{
    // The check is ended first. The claim is released here only when runFinished() has not already
    // done so.
    m_check.reset();
    if (m_claimed)
        releaseClaim(m_claimPath, m_me);
}

void TaskRun::setPrograms(const QString &encoder, const QString &probe)
{
    m_encoder = encoder;
    m_probe = probe;
    m_run.setEncoderProgram(encoder);
    m_run.setProbeProgram(probe);
}

QString TaskRun::inputPath() const
{
    return m_plan.absolute(m_result.input);
}

QString TaskRun::outputPath() const
{
    return resultPath(m_result);
}

// A part is a chunk or sound task run on its own (kind other than File). A join is never a part,
// though it is built from a chunk task. This needs m_task in range.
bool TaskRun::isPart() const
{
    return !m_parts && m_plan.tasks.at(m_task).kind != TaskKind::File;
}

// Part outputs are names inside the entry's parts folder; other outputs are made absolute against
// the plan. An empty output gives an empty path.
QString TaskRun::resultPath(const TaskResult &result) const
{
    if (result.output.isEmpty())
        return QString();
    if (isPart())
        return planPartsFolder(m_folder, m_plan.tasks.at(m_task).entry) + u'/' + result.output;
    return m_plan.absolute(result.output);
}

QString TaskRun::rootRelative(const QString &path) const
{
    return relativeToRoot(m_plan.root, path).value_or(path);
}

// This needs an earlier result whose state has an output. That result stands if its output file is
// still there with the recorded size, or, for a part, if its entry's join already has an output.
// Example: a recorded size of 1000 with the file now 900 bytes gives false, and the task runs
// again.
bool TaskRun::doneBefore()
{
    const auto earlier = readTaskResult(m_folder, m_stateNumber);
    if (!earlier || !hasOutput(earlier->state))
        return false;
    // Done only while its output is still the one the run checked; a part
    // also once its entry is joined (and its parts gone).
    const QFileInfo output(resultPath(*earlier));
    const auto joined =
        isPart() ? readTaskResult(m_folder, joinStateNumber(m_plan, m_plan.tasks.at(m_task).entry))
                 : std::nullopt;
    if ((output.isFile() && output.size() == earlier->outputSize) ||
        (joined && hasOutput(joined->state))) {
        m_result = *earlier;
        return true;
    }
    return false;
}

TaskRun::Start TaskRun::start(QString &message)
{
    // Example: task 5 of a three-task plan gives "no task 5: the plan has tasks 0 to 2".
    if (m_task < 0 || m_task >= m_plan.tasks.size()) {
        message = QStringLiteral("no task %1: the plan has tasks 0 to %2")
                      .arg(m_task)
                      .arg(m_plan.tasks.size() - 1);
        return Start::Failed;
    }
    const PlanTask &task = m_plan.tasks.at(m_task);
    // Set before doneBefore(), which replaces the whole result when an earlier one stands.
    m_result.input = task.input;
    if (doneBefore())
        return Start::AlreadyDone;
    // The claim is tried only once no earlier result stands; message is filled only for Held and
    // Failed.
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
    // tookOver means the claim was taken from a run whose host ended.
    if (claim.tookOver)
        emit notice(
            QStringLiteral("task %1: its last run ended with its host, run again").arg(m_task));
    m_heartbeat.start();
    if (isPart()) {
        // Part tasks go through PartRun alone, and m_jobs and m_run stay unused. The start is
        // deferred so the caller can connect to finished() first.
        QTimer::singleShot(0, this, &TaskRun::startPart);
        return Start::Running;
    }
    // A single job covers the task's input, with the plan's range. Its source folder, when set, is
    // keyed by the job's id.
    m_jobs.everyRange = m_plan.range;
    const quint64 id = m_jobs.index.add(m_plan.absolute(task.input));
    if (!task.sourceFolder.isEmpty())
        m_jobs.sourceFolders.insert(id, m_plan.absolute(task.sourceFolder));
    // For a join, the parts are handed to BatchRun under the same absolute input path the job
    // uses.
    if (m_parts)
        m_run.setReadyParts({{m_plan.absolute(task.input), *m_parts}});
    // An intended output left without a result means an earlier run died part-way. A missing or
    // empty file (size 0) is encoded again; a non-empty one is checked first.
    const std::optional<QString> intended = readIntendedOutput(m_folder, m_stateNumber);
    if (intended && QFileInfo(m_plan.absolute(*intended)).size() > 0)
        checkCommitted(*intended);
    else
        QTimer::singleShot(0, this, &TaskRun::startRun); // once the caller waits for it
    return Start::Running;
}

void TaskRun::startPart()
{
    const PlanTask &task = m_plan.tasks.at(m_task);
    m_part = new PartRun(m_plan, task, planPartsFolder(m_folder, task.entry), this);
    m_part->setPrograms(m_encoder, m_probe);
    connect(m_part, &PartRun::finished, this, &TaskRun::partFinished);
    m_part->start();
}

void TaskRun::partFinished(bool ok, const QString &part)
{
    m_entryEnded = true;
    m_result.state = ok ? JobState::Ok : JobState::Error;
    m_result.output = part;
    // The part's name is kept relative to the parts folder so that resultPath() can rebuild its
    // path. No name gives size -1.
    m_result.outputSize = part.isEmpty() ? -1 : QFileInfo(resultPath(m_result)).size();
    runFinished();
}

void TaskRun::startRun()
{
    // A refused start ends at once; since no entry ended, runFinished() records Error.
    if (!m_run.start())
        runFinished();
}

void TaskRun::checkCommitted(const QString &output)
{
    const PlanTask &task = m_plan.tasks.at(m_task);
    // The input is probed now, synchronously, so the check knows which streams to expect. Video is
    // expected only from an input with video under a profile that is not audio-only, and sound
    // only from an input with sound under any profile but Gif. The duration is the plan's range
    // applied to the input's duration, or -1 when unknown. A full decode happens only under
    // OutputCheck::Full.
    const InputFacts facts =
        probeInputNow(Platform::systemLauncher(), m_probe, m_plan.absolute(task.input));
    const Profile profile = m_plan.settings.profile;
    FullCheckRequest request;
    request.probeProgram = m_probe;
    request.decoderProgram = m_encoder;
    request.path = m_plan.absolute(output);
    request.needVideo = facts.hasVideo && !profile.isAudioOnly();
    request.needAudio = facts.hasAudio && profile != Profile::Gif;
    request.inputDuration = facts.known ? m_plan.range.length(facts.duration) : -1;
    request.decode = m_plan.settings.check == OutputCheck::Full;
    m_check = std::make_unique<FullCheck>(Platform::systemLauncher(), request);
    connect(m_check.get(), &FullCheck::logText, this,
            [this](const QString &text) { m_notices += text; });
    connect(m_check.get(), &FullCheck::finished, this, [this, output](const CheckVerdict &verdict) {
        // Deleted later: the check is still on its way out of this signal.
        m_check.release()->deleteLater();
        onCommittedChecked(verdict.ok, output, verdict.sentence);
    });
    m_check->start();
}

void TaskRun::onCommittedChecked(bool ok, const QString &output, const QString &sentence)
{
    // A stop during the check ends the task; m_entryEnded is still false, so it counts as Error.
    if (m_stopped) {
        runFinished();
        return;
    }
    if (!ok) {
        const QString text =
            QStringLiteral("task %1: %2 is not the whole output (%3); encoded again")
                .arg(m_task)
                .arg(m_plan.absolute(output), sentence);
        m_notices += text + u'\n';
        emit notice(text);
        // A failed check falls back to the normal run, which encodes the output again.
        startRun();
        return;
    }
    const QString text =
        QStringLiteral("task %1: its last run put %2 in place and ended with its host; "
                       "checked, it is left as it is")
            .arg(m_task)
            .arg(m_plan.absolute(output));
    m_notices += text + u'\n';
    emit notice(text);
    // A passing output becomes this run's result, with its size read now.
    m_entryEnded = true;
    m_result.state = JobState::Ok;
    m_result.output = output;
    m_result.outputSize = QFileInfo(m_plan.absolute(output)).size();
    runFinished();
}

void TaskRun::stop()
{
    // The flag matters to a check verdict that arrives late; the stop goes to every path that may
    // be active.
    m_stopped = true;
    if (m_check)
        m_check->stop();
    if (m_part)
        m_part->stop();
    m_run.stop();
}

void TaskRun::entryFinished(JobState state, const QString &output)
{
    m_entryEnded = true;
    m_result.state = state;
    // BatchRun's output is stored root-relative, as results are, with its size read now; no output
    // gives size -1.
    m_result.output = output.isEmpty() ? QString() : rootRelative(output);
    m_result.outputSize = output.isEmpty() ? -1 : QFileInfo(output).size();
}

void TaskRun::runFinished()
{
    // If writing the result fails, the state turns Error and the intended output stays recorded,
    // so a later start() still checks it.
    m_heartbeat.stop();
    if (!m_entryEnded)
        m_result.state = JobState::Error;
    m_result.host = m_me.host;
    // The host and end time are stamped on every result, failed ones included.
    m_result.endedMs = QDateTime::currentMSecsSinceEpoch();
    // The log first: a result is only ever there with the log of its run.
    const QString log = m_notices + (m_part ? m_part->log().text() : m_run.log());
    Platform::replaceWholeFile(planLogPath(m_folder, m_stateNumber), log.toUtf8());
    if (const QString error = writeTaskResult(m_folder, m_stateNumber, m_result);
        !error.isEmpty()) {
        emit notice(error);
        m_result.state = JobState::Error;
    } else {
        forgetIntendedOutput(m_folder, m_stateNumber);
        // Joined: the parts have served.
        if (m_parts && hasOutput(m_result.state))
            Platform::removeTree(m_parts->folder);
    }
    // The claim is released whether or not the result was written. Setting m_claimed to false
    // keeps the destructor from releasing it again.
    releaseClaim(m_claimPath, m_me);
    m_claimed = false;
    emit finished(m_result.state);
}
