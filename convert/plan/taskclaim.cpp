/*
 * Decides which host runs a task through the task's claim file. takeClaim writes its stamp to a
 * file of its own, then hard-links that file to the claim path, which fails when a claim is
 * already there. A stale claim found there is renamed aside and the link is tried again. Staleness
 * compares the claim's stamp with this host's: on the same host and boot it asks whether the pid
 * lives, after a reboot it is stale, and otherwise the file's age decides. releaseClaim removes
 * the claim only when its text is still this process's.
 */
#include "convert/plan/taskclaim.h"

#include "platform/claimfiles.h"
#include "platform/files.h"
#include "platform/wholefile.h"

#include <QDateTime>
#include <QFile>
#include <QList>

#include <cerrno>

namespace {

constexpr qint64 kMostClaimBytes = 4096;

std::optional<QByteArray> readClaim(const QString &path)
{
    const Platform::WholeFile file = Platform::readWholeFile(path, kMostClaimBytes);
    if (file.outcome != Platform::WholeFile::Outcome::Read)
        return std::nullopt;
    return file.bytes;
}

bool staleAt(const QString &path, const QByteArray &text, const ClaimStamp &here)
{
    const qint64 age = Platform::modifiedAgeMs(path);
    const auto holder = ClaimStamp::parse(text);
    // A claim half written or of an unknown form lives by its heartbeat alone.
    const ClaimStamp someone = holder.value_or(ClaimStamp{QStringLiteral("?"), {}, 0, 0});
    return claimIsStale(someone, age, here, &Platform::processAlive);
}

} // namespace

QByteArray ClaimStamp::text() const
{
    // Tab-separated with a final line break; parse trims that break off.
    return host.toUtf8() + '\t' + boot.toLatin1() + '\t' + QByteArray::number(pid) + '\t' +
           QByteArray::number(startedMs) + '\n';
}

std::optional<ClaimStamp> ClaimStamp::parse(QByteArrayView text)
{
    const QList<QByteArray> fields = text.trimmed().toByteArray().split('\t');
    if (fields.size() != 4)
        return std::nullopt;
    ClaimStamp stamp;
    bool pidOk = false;
    bool timeOk = false;
    stamp.host = QString::fromUtf8(fields[0]);
    stamp.boot = QString::fromLatin1(fields[1]);
    stamp.pid = fields[2].toLongLong(&pidOk);
    stamp.startedMs = fields[3].toLongLong(&timeOk);
    if (!pidOk || !timeOk || stamp.host.isEmpty())
        return std::nullopt;
    return stamp;
}

ClaimStamp ClaimStamp::ofThisProcess()
{
    return {Platform::hostName(), Platform::bootId(), Platform::currentProcessId(),
            QDateTime::currentMSecsSinceEpoch()};
}

bool claimIsStale(const ClaimStamp &holder, qint64 heartbeatAgeMs, const ClaimStamp &here,
                  const std::function<bool(qint64)> &alive)
{
    // Same host and same boot: the pid is meaningful, so the claim stands while it lives.
    if (holder.host == here.host && !holder.boot.isEmpty() && holder.boot == here.boot)
        return !alive(holder.pid);
    // Same host with both boot ids known but different. When either id is empty, the age decides.
    if (holder.host == here.host && !holder.boot.isEmpty() && !here.boot.isEmpty())
        return true; // this host has booted since
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(kClaimStaleAfter);
    // A negative age counts as stale, and so does one over 600,000 ms (ten minutes).
    return heartbeatAgeMs < 0 || heartbeatAgeMs > limit.count();
}

ClaimAttempt takeClaim(const QString &path, const ClaimStamp &me)
{
    ClaimAttempt attempt;
    // Host and pid keep the temporary names of takers working at once apart.
    const QString unique = u'.' + me.host + u'.' + QString::number(me.pid);
    const QString fresh = path + QStringLiteral(".new") + unique;
    const QString aside = path + QStringLiteral(".stale") + unique;
    // A few rounds: another host may take or move the claim between our steps.
    for (int round = 0; round < 4; ++round) {
        // Clears a file left by an earlier round or an earlier run.
        QFile::remove(fresh);
        if (const int code = Platform::writeNewFile(fresh, me.text())) {
            attempt.error = fresh + QStringLiteral(": ") + Platform::errorText(code);
            return attempt;
        }
        // 0 on success, else an error number; EEXIST means a claim is already in place.
        const int linked = Platform::linkNoReplace(fresh, path);
        // The temporary name is dropped either way; on success the claim path keeps the link.
        QFile::remove(fresh);
        if (linked == 0) {
            attempt.outcome = ClaimAttempt::Outcome::Taken;
            return attempt;
        }
        if (linked != EEXIST) {
            attempt.error = path + QStringLiteral(": ") + Platform::errorText(linked);
            return attempt;
        }
        const std::optional<QByteArray> held = readClaim(path);
        if (!held)
            continue; // gone meanwhile
        if (!staleAt(path, *held, me)) {
            attempt.outcome = ClaimAttempt::Outcome::Held;
            // A held claim that does not parse reports an empty holder.
            attempt.holder = ClaimStamp::parse(*held).value_or(ClaimStamp{});
            return attempt;
        }
        if (QFile::exists(aside))
            QFile::remove(aside);
        // Only one host's rename of the stale claim can succeed.
        if (!QFile::rename(path, aside))
            continue; // another host moved it first
        // What we moved may be a fresh claim made after we read the stale one:
        // it goes back, unless yet another was made meanwhile.
        if (readClaim(aside) != held) {
            Platform::linkNoReplace(aside, path);
            QFile::remove(aside);
            continue;
        }
        QFile::remove(aside);
        // The next round links again over the now empty path.
        attempt.tookOver = true;
    }
    // Four rounds passed without the claim settling.
    attempt.error = path + QStringLiteral(": the claim kept changing hands");
    return attempt;
}

// Live means readable and not stale; an unreadable or missing claim gives nothing.
std::optional<bool> claimIsLive(const QString &path, const ClaimStamp &here)
{
    const std::optional<QByteArray> held = readClaim(path);
    if (!held)
        return std::nullopt;
    return !staleAt(path, *held, here);
}

void releaseClaim(const QString &path, const ClaimStamp &me)
{
    // The whole text must match, start time included, so a later process reusing the pid removes
    // nothing.
    if (readClaim(path) == me.text())
        QFile::remove(path);
}
