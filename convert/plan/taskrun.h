#pragma once

#include "convert/jobs/plainjoblist.h"
#include "convert/plan/plan.h"
#include "convert/plan/taskclaim.h"
#include "convert/plan/taskresult.h"
#include "convert/run/batchrun.h"

#include <QObject>
#include <QTimer>

// One task of a plan on whatever host runs it: the task is claimed, its file
// goes through the same run as a local batch (encoder command, temporary
// name, check and commit), and its result and log are left in the plan's
// folder. A task whose output is done and there is left alone.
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
    void entryFinished(JobState state, const QString &output);
    void runFinished();
    QString rootRelative(const QString &path) const;

    const QString m_folder;
    const Plan m_plan;
    const int m_task;
    const ClaimStamp m_me;
    QString m_claimPath;
    bool m_claimed = false;
    bool m_entryEnded = false;
    QString m_notices; // kept in the log beside the entry's own
    TaskResult m_result;
    QTimer m_heartbeat;
    PlainJobList m_jobs;
    // Last, so that it goes first.
    BatchRun m_run;
};
