#pragma once

#include "convert/plan/plan.h"
#include "convert/run/readyparts.h"

#include <QStringList>

#include <optional>

// A plan with chunks on: how a long file splits into tasks, and its parts
// gathered again for the join.

// In a plan, "auto" cannot know the hosts: a file gets one chunk for every
// whole kPlanChunkSeconds, so a task lasts about as long whatever the
// cluster's size.
constexpr double kPlanChunkSeconds = 300;

// The tasks of one file (`file`, a File task): itself, or with chunks on and
// a picture long enough to split at its key frames, one Chunk task per chunk
// and a Sound task when it has sound. Reads the input (its facts and its
// picture's packets) only when chunks are on.
QList<PlanTask> tasksOfFile(const Plan &plan, const PlanTask &file, double shortestSeconds);

// The parts of entry `entry` its tasks finished, ready to join; nothing when
// one is missing or failed: `missing` then names them, one per task.
std::optional<ReadyParts> gatherParts(const QString &folder, const Plan &plan, int entry,
                                      QStringList &missing);
