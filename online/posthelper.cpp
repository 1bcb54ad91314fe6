/*
 * Makes a form post in a separate helper program. It finds the helper among the install's
 * candidate files, starts it, and writes the whole request to its standard input. It then polls
 * the helper until it exits, killing it when stopped or overdue. Exit code zero returns the
 * helper's standard output as the reply; any other code throws with its standard error text.
 */
#include "online/posthelper.h"

#include "core/installpaths.h"
#include "online/postrequest.h"
#include "platform/childprocess.h"
#include "platform/programpaths.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <csignal>

namespace {

// Beyond the helper's own limits (connection, then reply, see postForm):
// only a helper that hangs meets this.
constexpr int kGraceMs = 5000;

QString helperProgram()
{
    const QStringList files =
        InstallPaths::helperFiles(Platform::programFolder(), QLatin1String(kPostHelper));
    // The first candidate that is an executable regular file wins; if there is none, the name is
    // empty.
    for (const QString &file : files) {
        const QFileInfo helper(file);
        if (helper.isFile() && helper.isExecutable())
            return helper.absoluteFilePath();
    }
    return {};
}

// Kills the helper's process group, then waits without limit so the process is reaped before the
// error is thrown.
[[noreturn]] void endHelper(QProcess &helper, const char *why)
{
    Platform::signalGroup(helper, SIGKILL);
    helper.waitForFinished(-1);
    throw FormPostError(why);
}

// Waits for the helper's end, asking `stopped` at most 20 ms apart.
void awaitHelper(QProcess &helper, int timeoutMs, const std::function<bool()> &stopped)
{
    QElapsedTimer waited;
    waited.start();
    while (helper.state() != QProcess::NotRunning && !helper.waitForFinished(20)) {
        if (stopped && stopped())
            endHelper(helper, "stopped");
        // With a 10000 ms time-out the helper gets 2 × 10000 + 5000 = 25000 ms. That leaves room
        // for its connection limit and its reply limit, one after the other.
        if (waited.elapsed() > 2 * qint64(timeoutMs) + kGraceMs)
            endHelper(helper, "no reply within the time-out");
    }
}

} // namespace

QString postFormInHelper(const QString &url, const QStringList &fields, int timeoutMs,
                         const FormPostOptions &options)
{
    const QString program = helperProgram();
    if (program.isEmpty())
        throw FormPostError(std::string("cannot find ") + kPostHelper);
    QProcess helper;
    Platform::endChildWithParent(helper);
    helper.start(program, {});
    if (!helper.waitForStarted(-1))
        throw FormPostError("cannot start " + program.toStdString() + ": " +
                            helper.errorString().toStdString());
    helper.write(PostRequest{url, options.caFile, timeoutMs, formBody(fields)}.encoded());
    // Closing the write channel ends the helper's input, so it can tell where the request, and
    // with it the body, stops.
    helper.closeWriteChannel();
    awaitHelper(helper, timeoutMs, options.stopped);
    if (helper.exitStatus() != QProcess::NormalExit)
        throw FormPostError(std::string(kPostHelper) + " ended abnormally");
    if (helper.exitCode() != 0) {
        const QByteArray why = helper.readAllStandardError().trimmed();
        throw FormPostError(why.isEmpty() ? std::string(kPostHelper) + " failed" : why.toStdString());
    }
    return QString::fromUtf8(helper.readAllStandardOutput());
}
