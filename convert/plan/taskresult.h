#pragma once

#include "convert/jobs/jobstate.h"

#include <QByteArray>
#include <QString>

#include <optional>

// How a task's last run ended, kept in the plan's state folder: N.done when
// its file has its output (OK, or there already), N.failed otherwise.
struct TaskResult
{
    JobState state = JobState::Error;
    QString input;  // relative to the plan's root
    QString output; // relative to the root; empty when there is none
    qint64 outputSize = -1;
    QString host;
    qint64 endedMs = 0;

    QByteArray text() const;
    static std::optional<TaskResult> parse(QByteArrayView text);
};

// Writes the result at once whole (a rename) and removes the one of the
// other kind. Empty, or the reason.
QString writeTaskResult(const QString &folder, int task, const TaskResult &result);
// The result the task's last run left; nothing when it has none.
std::optional<TaskResult> readTaskResult(const QString &folder, int task);

// The name a task's output takes (relative to the root), kept in N.output
// from before its encoder starts until its result is written: a host that
// dies between putting the output in place and writing the result leaves
// it, so the next run finds its own output instead of taking a second name.
QString writeIntendedOutput(const QString &folder, int task, const QString &output);
std::optional<QString> readIntendedOutput(const QString &folder, int task);
void forgetIntendedOutput(const QString &folder, int task);
