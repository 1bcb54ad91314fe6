/*
 * Turns plan tasks into tab-separated lines of tasks.tsv and back. Each line holds the kind's
 * word, entry, chunk, input and source folder, and a chunk adds four bounds in seconds. Names pass
 * through encodeFileName and then a backslash escape, so a tab or line break inside a name cannot
 * split a field. The TaskKind word table gives the kind its stored word.
 */
#include "convert/plan/plantask.h"

#include "core/filenametext.h"

template <> const QList<EnumWord<TaskKind>> &EnumWords<TaskKind>::rows()
{
    static const QList<EnumWord<TaskKind>> table = {
        {TaskKind::File, "file"}, {TaskKind::Chunk, "chunk"}, {TaskKind::Sound, "sound"}};
    return table;
}

template <> const char *EnumWords<TaskKind>::context()
{
    return "Plan";
}

// A name "a<tab>b" comes out as the four bytes a, \, t, b.
QByteArray escapedField(const QString &name)
{
    const QByteArray bytes = encodeFileName(name);
    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString unescapedField(QByteArrayView field)
{
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        char c = field[i];
        // A backslash at the very end is kept as it is; any other escaped byte stands for itself,
        // so "\\" gives one backslash.
        if (c == '\\' && i + 1 < field.size()) {
            const char next = field[++i];
            c = next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        }
        bytes += c;
    }
    return decodeFileName(bytes);
}

namespace {
// Microseconds, as the encoder is given them: a chunk's bounds come back the same.
QByteArray secondsField(double seconds)
{
    // Six decimals, so 12.3456789 is written "12.345679".
    return QByteArray::number(seconds, 'f', 6);
}
} // namespace

QByteArray taskLine(const PlanTask &task)
{
    QByteArray line = EnumWords<TaskKind>::stored(task.kind).toLatin1() + '\t' +
                      QByteArray::number(task.entry) + '\t' + QByteArray::number(task.chunk) +
                      '\t' + escapedField(task.input) + '\t' + escapedField(task.sourceFolder);
    if (task.kind == TaskKind::Chunk)
        line += '\t' + secondsField(task.start) + '\t' + secondsField(task.end) + '\t' +
                secondsField(task.seekFrom) + '\t' + secondsField(task.seekLength);
    return line;
}

std::optional<PlanTask> taskFromLine(QByteArrayView line)
{
    const QList<QByteArray> fields = line.toByteArray().split('\t');
    // Five fields for a file or sound task, nine for a chunk.
    if (fields.size() != 5 && fields.size() != 9)
        return std::nullopt;
    PlanTask task;
    const auto kind = EnumWords<TaskKind>::parseStored(QString::fromLatin1(fields[0]));
    bool entryOk = false;
    bool chunkOk = false;
    task.entry = fields[1].toInt(&entryOk);
    task.chunk = fields[2].toInt(&chunkOk);
    // A chunk needs nine fields and a chunk number of 0 or more; any other kind needs five and a
    // negative one. The input must not be empty, though the source folder may be.
    if (!kind || !entryOk || !chunkOk || task.entry < 0 || fields[3].isEmpty() ||
        (*kind == TaskKind::Chunk) != (fields.size() == 9) ||
        (*kind == TaskKind::Chunk) != (task.chunk >= 0))
        return std::nullopt;
    task.kind = *kind;
    task.input = unescapedField(fields[3]);
    task.sourceFolder = unescapedField(fields[4]);
    if (task.kind == TaskKind::Chunk) {
        bool ok[4] = {};
        task.start = fields[5].toDouble(&ok[0]);
        task.end = fields[6].toDouble(&ok[1]);
        task.seekFrom = fields[7].toDouble(&ok[2]);
        task.seekLength = fields[8].toDouble(&ok[3]);
        if (!ok[0] || !ok[1] || !ok[2] || !ok[3])
            return std::nullopt;
    }
    return task;
}
