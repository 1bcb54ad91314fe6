#include "platform/childprocess.h"

#include <QProcess>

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
    if (process.state() == QProcess::NotRunning)
        return;
    // A child is told it runs only on a later turn of the event loop; a stop
    // before that must reach it all the same.
    const qint64 pid = process.processId();
    signalGroup(pid, signal);
    // So soon, it may not head its group yet.
    if (process.state() == QProcess::Starting && pid > 1)
        ::kill(pid_t(pid), signal);
}

void signalGroup(qint64 groupId, int signal)
{
    // Never 0 or 1: that would be this program's own group, or everyone.
    if (groupId > 1)
        ::kill(-pid_t(groupId), signal);
}

} // namespace Platform
