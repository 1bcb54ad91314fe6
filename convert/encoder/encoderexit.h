#pragma once

#include <QString>

namespace Platform {
class LaunchedProcess;
}

// How an encoder process ended, as far as the run judges it.
struct EncoderExit
{
    bool started = true;
    bool normalExit = true; // not ended by a signal
    int exitCode = 0;
    QString errorString; // why it could not be started

    // How `process` ended; `started` false when it never ran.
    static EncoderExit of(const Platform::LaunchedProcess &process, bool started);
};

// The run's verdict on an ended encoder and the lines that close its log.
struct EncoderVerdict
{
    // Only a clean exit counts: a killed encoder, a full disk or a file-size
    // limit leave a truncated file behind.
    bool cleanExit = false;
    QString tail; // appended to the log, ending in a line break
};

// `pending` is what the encoder wrote last and is not yet in the log,
// `logOutput` the log's output so far; `stopping` when the user stopped the
// run, which needs no word on how the encoder ended.
EncoderVerdict judgeEncoderExit(const EncoderExit &exit, const QString &pending,
                                const QString &logOutput, bool stopping);
