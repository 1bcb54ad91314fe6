#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// Who runs a task: written into the task's claim file, which only one host
// at a time can create (a hard link, atomic on NFS too).
struct ClaimStamp
{
    QString host;
    QString boot; // the host's boot id: a pid from before a reboot names nobody
    qint64 pid = 0;
    qint64 startedMs = 0; // since the epoch

    QByteArray text() const;
    static std::optional<ClaimStamp> parse(QByteArrayView text);
    static ClaimStamp ofThisProcess();
};

// A running task touches its claim this often; a claim of another host
// untouched for kClaimStaleAfter belongs to a host that died or lost the
// share. Generous, since clocks of hosts differ.
constexpr std::chrono::seconds kClaimHeartbeat{60};
constexpr std::chrono::minutes kClaimStaleAfter{10};

// Whether the claim no longer stands for a running task: on this host, when
// its process is gone or the host has booted since; elsewhere, when its
// heartbeat is too old. `alive` asks this host about a pid.
bool claimIsStale(const ClaimStamp &holder, qint64 heartbeatAgeMs, const ClaimStamp &here,
                  const std::function<bool(qint64)> &alive);

struct ClaimAttempt
{
    enum class Outcome { Taken, Held, Failed };
    Outcome outcome = Outcome::Failed;
    ClaimStamp holder;     // Held: who runs the task
    bool tookOver = false; // Taken from a claim that had gone stale
    QString error;         // Failed
};

// Claims the task whose claim file is `path` for `me`; a stale claim is
// moved aside (rename: only one host wins it) and taken.
ClaimAttempt takeClaim(const QString &path, const ClaimStamp &me);
// Whether the claim at `path` stands for a running task, as this host sees it;
// nothing when there is no claim.
std::optional<bool> claimIsLive(const QString &path, const ClaimStamp &here);
// Removes the claim when it is still `me`'s.
void releaseClaim(const QString &path, const ClaimStamp &me);
