#include "platform/processlauncher.h"

#include <QPointer>
#include <QTimer>

namespace Platform {

void LaunchedProcess::pause()
{
    if (m_paused)
        return;
    m_paused = true;
    holdGroup(true);
}

void LaunchedProcess::proceed()
{
    if (!m_paused)
        return;
    m_paused = false;
    holdGroup(false);
}

void LaunchedProcess::stop(StopWait wait)
{
    terminate();
    // A stopped child reads its SIGTERM only once it goes on.
    proceed();
    if (wait == StopWait::Return) {
        // Bound to the child: a child gone by then is not killed.
        QTimer::singleShot(kStopGrace, this, &LaunchedProcess::kill);
        return;
    }
    // Waiting delivers finished(), whose listeners may delete the child.
    const QPointer<LaunchedProcess> alive(this);
    if (!waitForFinished(int(kStopGrace.count())) && alive)
        killAndWait();
}

void LaunchedProcess::killAndWait()
{
    kill();
    waitForFinished(int(kStopGrace.count()));
}

} // namespace Platform
