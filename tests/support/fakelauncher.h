#pragma once

#include "platform/processlauncher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTimer>

#include <utility>

// What every child of a FakeLauncher does: faults a real program cannot be
// made to show, such as a fork that fails, or a crash whose exit code reads 0
// (QProcess gives a crashed child the signal's number).
struct FakeChild
{
    // When set, the child never starts, for this reason.
    QString startError;
    QByteArray output;
    // Written to the last argument's file ("file:…") before the output.
    QByteArray fileBytes;
    Platform::LaunchedProcess::ExitStatus exitStatus =
        Platform::LaunchedProcess::ExitStatus::Normal;
    int exitCode = 0;
};

// Plays a FakeChild on the next turns of the event loop, like a real child.
class FakeProcess : public Platform::LaunchedProcess
{
public:
    FakeProcess(const FakeChild &child, const QStringList &arguments, QObject *parent)
        : LaunchedProcess(parent), m_child(child)
    {
        QTimer::singleShot(0, this, [this, arguments] {
            if (!m_child.startError.isEmpty()) {
                emit failedToStart();
                return;
            }
            const QString last = arguments.value(arguments.size() - 1);
            if (!m_child.fileBytes.isEmpty() && last.startsWith(QLatin1String("file:"))) {
                QFile file(last.mid(5));
                if (file.open(QIODevice::WriteOnly))
                    file.write(m_child.fileBytes);
            }
            m_unread = m_child.output;
            emit outputReady();
            QTimer::singleShot(0, this, [this] { end(); });
        });
    }

    QByteArray readOutput() override { return std::exchange(m_unread, {}); }
    QByteArray readErrorOutput() override { return {}; }
    void terminate() override { kill(); }
    void kill() override
    {
        if (!m_child.startError.isEmpty())
            return;
        m_child.exitStatus = ExitStatus::Crashed;
        QTimer::singleShot(0, this, [this] { end(); });
    }
    bool waitForFinished(int msecs) override
    {
        const QDeadlineTimer deadline(msecs);
        while (!m_ended && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents,
                                            int(deadline.remainingTime()));
        return m_ended;
    }
    int exitCode() const override { return m_child.exitCode; }
    ExitStatus exitStatus() const override { return m_child.exitStatus; }
    QString errorString() const override { return m_child.startError; }

protected:
    // A played child has no process to hold: it ends on its own turns.
    void holdGroup(bool) override {}

private:
    void end()
    {
        if (m_ended)
            return;
        m_ended = true;
        emit finished();
    }

    FakeChild m_child;
    QByteArray m_unread;
    bool m_ended = false;
};

class FakeLauncher : public Platform::ProcessLauncher
{
public:
    explicit FakeLauncher(FakeChild child) : m_child(std::move(child)) {}

    Platform::LaunchedProcess *launch(const QString &program, const QStringList &arguments,
                                      const Platform::LaunchOptions &, QObject *parent) override
    {
        // The child plays the encoder; the input's probe learns nothing, and
        // never writes over the input.
        if (program.endsWith(QLatin1String("ffprobe"))) {
            FakeChild unknown;
            unknown.exitCode = 1;
            return new FakeProcess(unknown, arguments, parent);
        }
        return new FakeProcess(m_child, arguments, parent);
    }

private:
    FakeChild m_child;
};
