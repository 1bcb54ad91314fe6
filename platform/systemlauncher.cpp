/*
 * Implements ProcessLauncher with QProcess, signalling the child's whole process group, not only
 * its head. SystemProcess records the group when the child starts and kills what is left of it
 * when the child finishes, or when the object is destroyed while the child runs. It passes
 * QProcess's signals on as LaunchedProcess's. launch() builds and starts one, and systemLauncher()
 * hands out one shared launcher.
 */
#include "platform/systemlauncher.h"

#include "platform/childprocess.h"

#include <QProcess>

#include <csignal>
#include <utility>

namespace Platform {

namespace {

class SystemProcess final : public LaunchedProcess
{
    Q_OBJECT
public:
    SystemProcess(const LaunchOptions &options, QObject *parent) : LaunchedProcess(parent)
    {
        m_process.setProcessChannelMode(options.mergeChannels ? QProcess::MergedChannels
                                                              : QProcess::SeparateChannels);
        // Standard input reads from the null device, so a child that reads it gets end of file at
        // once.
        m_process.setStandardInputFile(QProcess::nullDevice());
        if (!options.workingFolder.isEmpty())
            m_process.setWorkingDirectory(options.workingFolder);
        endChildWithParent(m_process);
        connect(&m_process, &QProcess::readyReadStandardOutput, this,
                &LaunchedProcess::outputReady);
        // Both channels raise the same outputReady(); the reader then calls readOutput() and
        // readErrorOutput().
        connect(&m_process, &QProcess::readyReadStandardError, this, &LaunchedProcess::outputReady);
        // The child's process id is kept as its group's id.
        connect(&m_process, &QProcess::started, this, [this] { m_group = m_process.processId(); });
        // Whatever the child left running ends with it, however it ended.
        connect(&m_process, &QProcess::finished, this, [this] {
            // Taken with exchange so the group is signalled once, before the listeners of
            // finished() run.
            signalGroup(std::exchange(m_group, 0), SIGKILL);
            emit finished();
        });
        connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            // Only a failure to start is reported here.
            if (error != QProcess::FailedToStart)
                return;
            // QProcess may fail inside start(), before the caller could connect.
            if (m_starting)
                QMetaObject::invokeMethod(this, &LaunchedProcess::failedToStart,
                                          Qt::QueuedConnection);
            else
                emit failedToStart();
        });
    }
    // Runs before m_process is destroyed, so the group is killed while QProcess still knows its
    // child.
    ~SystemProcess() override
    {
        // QProcess would kill the head only, and its children would live on.
        if (m_process.state() != QProcess::NotRunning)
            signalGroup(m_process, SIGKILL);
    }
    Q_DISABLE_COPY_MOVE(SystemProcess)

    void start(const QString &program, const QStringList &arguments)
    {
        // m_starting is true only inside start(), the one time a failure has to be queued.
        m_starting = true;
        m_process.start(program, arguments);
        m_starting = false;
    }

    QByteArray readOutput() override { return m_process.readAllStandardOutput(); }
    QByteArray readErrorOutput() override { return m_process.readAllStandardError(); }
    void terminate() override { signalGroup(m_process, SIGTERM); }
    void kill() override { signalGroup(m_process, SIGKILL); }
    bool waitForFinished(int msecs) override { return m_process.waitForFinished(msecs); }
    int exitCode() const override { return m_process.exitCode(); }
    ExitStatus exitStatus() const override
    {
        return m_process.exitStatus() == QProcess::NormalExit ? ExitStatus::Normal
                                                              : ExitStatus::Crashed;
    }
    QString errorString() const override { return m_process.errorString(); }

protected:
    // SIGSTOP cannot be caught or ignored, so a paused group stays held until SIGCONT.
    void holdGroup(bool held) override { signalGroup(m_process, held ? SIGSTOP : SIGCONT); }

private:
    QProcess m_process;
    bool m_starting = false;
    qint64 m_group = 0; // the child's process group, while it may have members
};

} // namespace

LaunchedProcess *SystemLauncher::launch(const QString &program, const QStringList &arguments,
                                        const LaunchOptions &options, QObject *parent)
{
    // Owned by `parent`; the caller connects after launch() returns, which the queued failure
    // allows.
    auto *process = new SystemProcess(options, parent);
    process->start(program, arguments);
    return process;
}

ProcessLauncher &systemLauncher()
{
    // Built on first use and shared by every caller for the rest of the program's run.
    static SystemLauncher launcher;
    return launcher;
}

} // namespace Platform

#include "systemlauncher.moc"
