#include "platform/childprocess.h"

#include <QProcess>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace Platform {

void endChildWithParent(QProcess &process)
{
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        // Its own group: Ctrl-C in a terminal reaches this program only,
        // which then ends the encoder's whole group itself.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died between fork and prctl.
        if (::getppid() != parent)
            ::_exit(127);
    });
}

void signalGroup(const QProcess &process, int signal)
{
    // Also while starting: the child is forked, and a stop asked for now
    // must not be lost because its start has not been reported yet.
    const qint64 pid = process.processId();
    if (process.state() == QProcess::NotRunning || pid <= 1)
        return;
    // Before its first step the child has no group of its own yet.
    if (::kill(-pid_t(pid), signal) != 0 && errno == ESRCH)
        ::kill(pid_t(pid), signal);
}

void signalGroup(qint64 groupId, int signal)
{
    // Never 0 or 1: that would be this program's own group, or everyone.
    if (groupId > 1)
        ::kill(-pid_t(groupId), signal);
}

} // namespace Platform
