/*
 * Keeps each task's outcome in the plan's state folder as one tab-separated line: state name,
 * input, output, output size, host and end time. The line goes to N.done when the state has output
 * and to N.failed otherwise. Writing one of these removes the other, and reading tries done first.
 * N.output holds the output name a run means to use, from before its encoder starts until its
 * result is written.
 */
#include "convert/plan/taskresult.h"

#include "convert/plan/plan.h"
#include "convert/plan/plantask.h"
#include "platform/files.h"
#include "platform/wholefile.h"

#include <QFile>
#include <QList>

namespace {

constexpr qint64 kMostResultBytes = 64 * 1024;

QLatin1StringView doneSuffix()
{
    return QLatin1StringView("done");
}

QLatin1StringView failedSuffix()
{
    return QLatin1StringView("failed");
}

QLatin1StringView intendedSuffix()
{
    return QLatin1StringView("output");
}

} // namespace

QByteArray TaskResult::text() const
{
    return savedJobStateName(state).toString().toLatin1() + '\t' + escapedField(input) + '\t' +
           escapedField(output) + '\t' + QByteArray::number(outputSize) + '\t' +
           escapedField(host) + '\t' + QByteArray::number(endedMs) + '\n';
}

std::optional<TaskResult> TaskResult::parse(QByteArrayView text)
{
    QByteArray line = text.toByteArray();
    // The final break is dropped before splitting, so the end time parses.
    if (line.endsWith('\n'))
        line.chop(1);
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != 6)
        return std::nullopt;
    const auto state = jobStateFromSavedName(QString::fromLatin1(fields[0]));
    if (!state)
        return std::nullopt;
    TaskResult result;
    result.state = *state;
    result.input = unescapedField(fields[1]);
    result.output = unescapedField(fields[2]);
    // A size or time that is not a number reads as 0.
    result.outputSize = fields[3].toLongLong();
    result.host = unescapedField(fields[4]);
    result.endedMs = fields[5].toLongLong();
    return result;
}

QString writeTaskResult(const QString &folder, int task, const TaskResult &result)
{
    const bool done = hasOutput(result.state);
    const QString path = planStatePath(folder, task, done ? doneSuffix() : failedSuffix());
    if (const int code = Platform::replaceWholeFile(path, result.text()))
        return path + QStringLiteral(": ") + Platform::errorText(code);
    // Removed only once the new file is in place, so a failed write leaves the earlier result
    // standing.
    QFile::remove(planStatePath(folder, task, done ? failedSuffix() : doneSuffix()));
    return QString();
}

std::optional<TaskResult> readTaskResult(const QString &folder, int task)
{
    // When both files exist, done wins.
    for (const QLatin1StringView suffix : {doneSuffix(), failedSuffix()}) {
        const Platform::WholeFile file =
            Platform::readWholeFile(planStatePath(folder, task, suffix), kMostResultBytes);
        if (file.outcome == Platform::WholeFile::Outcome::Read)
            return TaskResult::parse(file.bytes);
    }
    return std::nullopt;
}

QString writeIntendedOutput(const QString &folder, int task, const QString &output)
{
    const QString path = planStatePath(folder, task, intendedSuffix());
    // The final break shows the file was written through.
    if (const int code = Platform::replaceWholeFile(path, escapedField(output) + '\n'))
        return path + QStringLiteral(": ") + Platform::errorText(code);
    return QString();
}

std::optional<QString> readIntendedOutput(const QString &folder, int task)
{
    const Platform::WholeFile file =
        Platform::readWholeFile(planStatePath(folder, task, intendedSuffix()), kMostResultBytes);
    // A file without its final break counts as none.
    if (file.outcome != Platform::WholeFile::Outcome::Read || !file.bytes.endsWith('\n'))
        return std::nullopt;
    const QString output = unescapedField(QByteArrayView(file.bytes).chopped(1));
    // An empty name counts as none.
    if (output.isEmpty())
        return std::nullopt;
    return output;
}

void forgetIntendedOutput(const QString &folder, int task)
{
    QFile::remove(planStatePath(folder, task, intendedSuffix()));
}
