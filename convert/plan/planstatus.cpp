/*
 * Classes every task of a plan from one listing of its state folder. Each "N.suffix" name sets a
 * flag bit for task N; each task is then judged with its claim first. A live claim means running.
 * A claim that is readable but stale, with no done file, means failed; otherwise done beats
 * failed, which beats not started. The other functions format task numbers as ranges and read the
 * end of a task's log.
 */
#include "convert/plan/planstatus.h"

#include "convert/plan/plan.h"
#include "platform/files.h"

#include <QFile>

#include <vector>

namespace {

// Bits, because one task can have several state files at once, such as a claim and a done.
enum class Seen : quint8 { Nothing = 0, Done = 1, Failed = 2, Claimed = 4 };

constexpr qint64 kMostLogTail = 16 * 1024;

} // namespace

PlanStatus readPlanStatus(const QString &folder, int taskCount, const ClaimStamp &here)
{
    // A negative count gives an empty table.
    std::vector<quint8> seen(size_t(std::max(taskCount, 0)), 0);
    for (const Platform::FolderEntry &entry :
         Platform::readFolder(QFile::encodeName(planStateFolder(folder)))) {
        const qsizetype dot = entry.name.indexOf('.');
        // Only the part before the first dot is the number, so "12.claim.new.h.5" has the suffix
        // "claim.new.h.5" and sets no flag.
        if (dot <= 0)
            continue;
        bool ok = false;
        const int task = entry.name.left(dot).toInt(&ok);
        // Numbers at or past the count, such as join states, are skipped.
        if (!ok || task < 0 || task >= taskCount)
            continue;
        const QByteArrayView suffix = QByteArrayView(entry.name).sliced(dot + 1);
        if (suffix == "done")
            seen[size_t(task)] |= quint8(Seen::Done);
        else if (suffix == "failed")
            seen[size_t(task)] |= quint8(Seen::Failed);
        else if (suffix == "claim")
            seen[size_t(task)] |= quint8(Seen::Claimed);
    }
    PlanStatus status;
    for (int task = 0; task < taskCount; ++task) {
        const quint8 flags = seen[size_t(task)];
        // Only claims need a closer look, and there are as many as tasks run at once.
        if (flags & quint8(Seen::Claimed)) {
            const std::optional<bool> live =
                claimIsLive(planStatePath(folder, task, QLatin1StringView("claim")), here);
            // A claim that cannot be read (nothing) falls through to the done and failed checks.
            if (live.value_or(false)) {
                status.running << task;
                continue;
            }
            // A stale claim beside a done file still counts as done below.
            if (live && !(flags & quint8(Seen::Done))) {
                status.failed << task; // its host died, or lost the share, on the way
                continue;
            }
        }
        if (flags & quint8(Seen::Done))
            status.done << task;
        else if (flags & quint8(Seen::Failed))
            status.failed << task;
        else
            status.notStarted << task;
    }
    return status;
}

// Given 1, 4, 5, 6 this joins the run of 4 to 6 and gives "1,4-6"; an empty list gives "". Only
// neighbours one apart merge, so the input must be ascending.
QString arrayRanges(const QList<int> &tasks)
{
    QStringList parts;
    for (qsizetype i = 0; i < tasks.size();) {
        qsizetype last = i;
        while (last + 1 < tasks.size() && tasks[last + 1] == tasks[last] + 1)
            ++last;
        parts << (last == i ? QString::number(tasks[i])
                            : QString::number(tasks[i]) + u'-' + QString::number(tasks[last]));
        i = last + 1;
    }
    return parts.join(u',');
}

QStringList logTail(const QString &folder, int task, int count)
{
    QFile file(planLogPath(folder, task));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the last 16 KiB are read, so the first line kept may start mid-line.
    if (file.size() > kMostLogTail)
        file.seek(file.size() - kMostLogTail);
    const QString text = QString::fromUtf8(file.readAll());
    QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    // The encoder's progress lines end in a carriage return, each over the last.
    for (QString &line : lines)
        line = line.section(u'\r', -1, -1, QString::SectionSkipEmpty).trimmed();
    lines.removeAll(QString());
    return lines.mid(std::max<qsizetype>(0, lines.size() - count));
}
