#pragma once

#include "convert/format/cliprange.h"

#include "convert/filters/filterchain.h"
#include "convert/plan/plantask.h"
#include "convert/run/runsettings.h"

#include <QList>
#include <QString>

#include <optional>

// A batch written down as numbered tasks, for hosts that share the plan's
// folder (and the files below its root) to run one by one. The folder holds:
//   plan.json  the settings, the root (relative to the plan's folder, so that
//              hosts that mount the share elsewhere find it) and the destination
//   tasks.tsv  one task per line; a task's number is its line's, from 0
//   state/     N.claim while a host runs task N; N.done or N.failed once it ended
//   logs/      N.log, the log of task N's last run
struct Plan
{
    QString root;         // absolute, as this host reaches it
    RunSettings settings; // the destination absolute too
    FilterOptions filters;
    ClipRange range; // the one range of every file, as on the command line
    QList<PlanTask> tasks;

    // The task's input, or the folder it was found in, as this host reaches it.
    QString absolute(const QString &rootRelative) const;
    // How many files the plan converts (tasks of one file's chunks count once).
    int entryCount() const;
};

// `path` (absolute) relative to `root`: "." for the root itself; nothing
// when it lies outside.
std::optional<QString> relativeToRoot(const QString &root, const QString &path);

// Writes a new plan into `folder` (made when missing; one holding a plan
// already is refused). Empty, or the reason.
QString writePlan(const QString &folder, const Plan &plan);
// Reads the plan in `folder` (absolute); `root`, when given, stands for the
// one the plan names. Nothing, with `error` set, when there is none to read.
std::optional<Plan> readPlan(const QString &folder, QString &error, const QString &root = {});

// The file of task `task` in the plan's state or logs folder: "state/12.done".
QString planStatePath(const QString &folder, int task, QLatin1StringView suffix);
QString planLogPath(const QString &folder, int task);
QString planStateFolder(const QString &folder);
// The join of a chunked entry keeps its state as a task past the plan's
// would: --status counts the tasks a scheduler runs, not the joins.
int joinStateNumber(const Plan &plan, int entry);
