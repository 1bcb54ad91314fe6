#pragma once

#include "convert/jobs/plainjoblist.h"
#include "convert/plan/plan.h"
#include "convert/plan/taskclaim.h"
#include "convert/plan/taskresult.h"
#include "convert/run/batchrun.h"
#include "convert/run/readyparts.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class FullCheck;
class PartRun;

// One task of a plan on whatever host runs it: the task is claimed, its file
// goes through the same run as a local batch (encoder command, temporary
// name, check and commit), and its result and log are left in the plan's
// folder. A chunk's or a sound's task leaves its finished part in the
// entry's parts folder instead; the join of those parts runs as a task of
// its own too, its state kept under a number past the plan's tasks. A task whose output is done and
// there is left alone, also when its host died between putting the output in place and writing the
// result.
class TaskRun : public QObject
{
    Q_OBJECT
public:
    enum class Start {
        Running,     // finished() follows
        AlreadyDone, // result() tells what an earlier run made
        Held,        // another live run holds the task (message)
        Failed       // message
    };

    TaskRun(const QString &folder, const Plan &plan, int task, QObject *parent = nullptr);
    // The join of the entry of chunk task `task` from `parts`.
    TaskRun(const QString &folder, const Plan &plan, int task, const ReadyParts &parts,
            QObject *parent = nullptr);
    ~TaskRun() override;
    Q_DISABLE_COPY_MOVE(TaskRun)

    Start start(QString &message);
    // SIGINT or SIGTERM: the encoder ends, the task counts as failed.
    void stop();
    const TaskResult &result() const { return m_result; }
    // The result's names as this host reaches them.
    QString inputPath() const;
    QString outputPath() const;
    // For tests: the encoder and the prober.
    void setPrograms(const QString &encoder, const QString &probe);

signals:
    void notice(const QString &text);
    void finished(JobState state);

private:
    TaskRun(const QString &folder, const Plan &plan, int task,
            const std::optional<ReadyParts> &parts, QObject *parent);
    void entryFinished(JobState state, const QString &output);
    void runFinished();
    // Checks the output an earlier run put in place under `output` without
    // living to write its result; the run starts when it fails the check.
    void checkCommitted(const QString &output);
    void onCommittedChecked(bool ok, const QString &output, const QString &sentence);
    void startRun();
    void startPart();
    void partFinished(bool ok, const QString &part);
    // Where a result's output is, as this host reaches it.
    QString resultPath(const TaskResult &result) const;
    bool isPart() const;
    // An earlier run's result still stands: m_result holds it.
    bool doneBefore();
    QString rootRelative(const QString &path) const;

    const QString m_folder;
    const Plan m_plan;
    const int m_task;
    const std::optional<ReadyParts> m_parts; // a join's
    const int m_stateNumber;                 // the task's, or past them for a join
    const ClaimStamp m_me;
    QString m_claimPath;
    bool m_claimed = false;
    bool m_entryEnded = false;
    bool m_stopped = false;
    QString m_notices; // kept in the log beside the entry's own
    TaskResult m_result;
    QTimer m_heartbeat;
    QString m_encoder;
    QString m_probe;
    std::unique_ptr<FullCheck> m_check;
    PartRun *m_part = nullptr;
    PlainJobList m_jobs;
    // Last, so that it goes first.
    BatchRun m_run;
};
