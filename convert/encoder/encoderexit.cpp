/*
 * Turns an ended encoder process into an EncoderExit record, then judges that record into a
 * verdict and the closing lines of the run's log.
 */
#include "convert/encoder/encoderexit.h"

#include "platform/processlauncher.h"

#include <QCoreApplication>

EncoderExit EncoderExit::of(const Platform::LaunchedProcess &process, bool started)
{
    EncoderExit exit;
    exit.started = started;
    exit.normalExit = process.exitStatus() == Platform::LaunchedProcess::ExitStatus::Normal;
    exit.exitCode = process.exitCode();
    if (!started)
        exit.errorString = process.errorString();
    return exit;
}

EncoderVerdict judgeEncoderExit(const EncoderExit &exit, const QString &pending,
                                const QString &logOutput, bool stopping)
{
    EncoderVerdict verdict;
    verdict.tail = pending;
    if (!exit.started)
        verdict.tail +=
            QCoreApplication::translate("EncoderExit", "The encoder could not be started: ") +
            exit.errorString;
    // Clean means started, not ended by a signal, and exit code 0. Anything else, such as exit
    // code 1 after a full disk, is not clean.
    verdict.cleanExit = exit.started && exit.normalExit && exit.exitCode == 0;
    if (exit.started && !stopping && !verdict.cleanExit) {
        // An encoder that dies mid-line must not have the verdict glued to it.
        const QString before = verdict.tail.isEmpty() ? logOutput : verdict.tail;
        if (!before.isEmpty() && !before.endsWith(u'\n'))
            verdict.tail += u'\n';
        verdict.tail +=
            exit.normalExit
                ? QCoreApplication::translate("EncoderExit",
                                              "The encoder ended with exit status %1.")
                      .arg(exit.exitCode)
                : QCoreApplication::translate("EncoderExit", "The encoder was ended abnormally.");
    }
    // The tail always ends in a line break, even when that break is all it holds.
    verdict.tail += u'\n';
    return verdict;
}
