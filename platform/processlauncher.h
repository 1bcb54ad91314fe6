#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>

namespace Platform {

// How long a child asked to end may take before it is killed, and how long a
// killed child is waited for.
inline constexpr std::chrono::milliseconds kStopGrace{3000};

// A child process started by a ProcessLauncher. It reports nothing before
// launch() returns, so the caller connects to it first.
class LaunchedProcess : public QObject
{
    Q_OBJECT
public:
    enum class ExitStatus { Normal, Crashed };

    // Whether stop() returns at once or once the child has ended.
    enum class StopWait { Return, UntilEnded };

    using QObject::QObject;
    Q_DISABLE_COPY_MOVE(LaunchedProcess)

    // Ends the child: asks it to (terminate), and kills it when it is still
    // there kStopGrace later. With UntilEnded it returns once the child has
    // ended (finished() comes on the way), at most a grace after the kill.
    void stop(StopWait wait = StopWait::Return);
    // Kills the child at once and waits for its end (at most kStopGrace):
    // for a child whose work is of no more use.
    void killAndWait();

    // Holds the child and everything it started where they are (SIGSTOP to
    // its process group), their work kept; proceed() lets them go on. A
    // paused child still ends on stop() or kill().
    void pause();
    void proceed();
    bool isPaused() const { return m_paused; }

    // Standard output; with merged channels standard error as well.
    virtual QByteArray readOutput() = 0;
    // Standard error; always empty with merged channels.
    virtual QByteArray readErrorOutput() = 0;
    // Asks the child to end (SIGTERM); it may take its time or refuse.
    virtual void terminate() = 0;
    virtual void kill() = 0;
    // Blocks until the child has ended, emitting finished() on the way, or
    // until `msecs` have passed; false when it is still running (or never ran).
    virtual bool waitForFinished(int msecs) = 0;
    // Both valid once finished() came; a crashed child's code means nothing.
    virtual int exitCode() const = 0;
    virtual ExitStatus exitStatus() const = 0;
    // Why the child could not be started, once failedToStart() came.
    virtual QString errorString() const = 0;

protected:
    // Stops (held) or continues the child's whole process group.
    virtual void holdGroup(bool held) = 0;

signals:
    void outputReady();
    // Exactly one of these two ends every child's story.
    void finished();
    void failedToStart();

private:
    bool m_paused = false;
};

struct LaunchOptions
{
    // Merged: standard error goes into the output as the child writes it.
    bool mergeChannels = false;
    // Empty: the caller's own working folder.
    QString workingFolder = {};
};

// Starts child processes. The real one runs programs on this machine; tests
// hand in a stand-in for faults a real program cannot be made to show.
class ProcessLauncher
{
public:
    ProcessLauncher() = default;
    virtual ~ProcessLauncher() = default;
    Q_DISABLE_COPY_MOVE(ProcessLauncher)

    // Runs `program` with `arguments` as they are, never through a shell,
    // with nothing on its standard input. The process belongs to `parent`.
    virtual LaunchedProcess *launch(const QString &program, const QStringList &arguments,
                                    const LaunchOptions &options, QObject *parent) = 0;
};

} // namespace Platform
