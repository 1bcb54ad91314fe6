#include "convert/plan/plantask.h"

#include "core/filenametext.h"

template <> const QList<EnumWord<TaskKind>> &EnumWords<TaskKind>::rows()
{
    static const QList<EnumWord<TaskKind>> table = {{TaskKind::File, "file"},
                                                    {TaskKind::Chunk, "chunk"}};
    return table;
}

template <> const char *EnumWords<TaskKind>::context()
{
    return "Plan";
}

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
        if (c == '\\' && i + 1 < field.size()) {
            const char next = field[++i];
            c = next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        }
        bytes += c;
    }
    return decodeFileName(bytes);
}

QByteArray taskLine(const PlanTask &task)
{
    return EnumWords<TaskKind>::stored(task.kind).toLatin1() + '\t' +
           QByteArray::number(task.entry) + '\t' + QByteArray::number(task.chunk) + '\t' +
           escapedField(task.input) + '\t' + escapedField(task.sourceFolder);
}

std::optional<PlanTask> taskFromLine(QByteArrayView line)
{
    const QList<QByteArray> fields = line.toByteArray().split('\t');
    if (fields.size() != 5)
        return std::nullopt;
    PlanTask task;
    const auto kind = EnumWords<TaskKind>::parseStored(QString::fromLatin1(fields[0]));
    bool entryOk = false;
    bool chunkOk = false;
    task.entry = fields[1].toInt(&entryOk);
    task.chunk = fields[2].toInt(&chunkOk);
    if (!kind || !entryOk || !chunkOk || task.entry < 0 || fields[3].isEmpty())
        return std::nullopt;
    task.kind = *kind;
    task.input = unescapedField(fields[3]);
    task.sourceFolder = unescapedField(fields[4]);
    return task;
}
