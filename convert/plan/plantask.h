#pragma once

#include "convert/format/enumwords.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What one task of a plan does: a whole file, or one chunk of a long file's
// picture, or its whole sound (which --finish joins). Every task of a file
// shares its entry number.
enum class TaskKind { File, Chunk, Sound };
template <> const QList<EnumWord<TaskKind>> &EnumWords<TaskKind>::rows();
template <> const char *EnumWords<TaskKind>::context();

struct PlanTask
{
    TaskKind kind = TaskKind::File;
    int entry = 0;  // the file's number in the plan, from 0
    int chunk = -1; // the chunk's number from 0; -1 for a whole file
    QString input;  // relative to the plan's root
    // The folder the file was found in, relative to the root, for a kept
    // tree; empty for a file given on its own.
    QString sourceFolder;
    // A chunk's bounds, in seconds of the whole file, as planChunks gave them.
    double start = 0;
    double end = -1;
    double seekFrom = 0;
    double seekLength = -1;
};

// The task as one line of the plan's task list (without its line break),
// and back; nothing for a line this program did not write.
QByteArray taskLine(const PlanTask &task);
std::optional<PlanTask> taskFromLine(QByteArrayView line);

// A name's bytes with '\\', tab and line breaks escaped, so a field stays one
// field whatever the name holds; and back.
QByteArray escapedField(const QString &name);
QString unescapedField(QByteArrayView field);
