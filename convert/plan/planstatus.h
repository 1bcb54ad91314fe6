#pragma once

#include "convert/plan/taskclaim.h"

#include <QList>
#include <QString>
#include <QStringList>

// Where each task of a plan is, from one read of its state folder: done
// (its file has its output), failed (its run failed, or its host died
// holding it), running, or not started yet.
struct PlanStatus
{
    QList<int> done;
    QList<int> failed;
    QList<int> running;
    QList<int> notStarted;
};

PlanStatus readPlanStatus(const QString &folder, int taskCount, const ClaimStamp &here);

// Task numbers, ascending, as a Slurm array is given: "1,4-6".
QString arrayRanges(const QList<int> &tasks);

// The last `count` lines of the task's log, the most a report needs.
QStringList logTail(const QString &folder, int task, int count);
