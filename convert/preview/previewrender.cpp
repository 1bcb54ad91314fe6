/*
 * Runs one encoder command that writes a PNG, collecting its merged output through a UTF-8 decoder
 * into a bounded log. When the process ends, onEnded() checks its exit and the PNG's header and
 * emits finished() with the size or an error. stop() detaches a running process, kills it, and
 * deletes its file once it ends. Those processes are kept in m_ending so the destructor can wait
 * for them.
 */
#include "convert/preview/previewrender.h"

#include "convert/preview/previewrequest.h"
#include "platform/systemlauncher.h"

#include <QCoreApplication>
#include <QFile>

#include <utility>

namespace {

QByteArray fileHead(const QString &path)
{
    QFile file(path);
    // 24 bytes are what pngSize() needs; a file that cannot be opened gives an empty head, which
    // pngSize() refuses.
    return file.open(QIODevice::ReadOnly) ? file.read(24) : QByteArray();
}

} // namespace

PreviewRender::PreviewRender(QObject *parent) : PreviewRender(Platform::systemLauncher(), parent) {}

PreviewRender::PreviewRender(Platform::ProcessLauncher &launcher, QObject *parent)
    : QObject(parent), m_launcher(launcher)
{
}

PreviewRender::~PreviewRender()
{
    stop();
    // Killed already: they end at once, and take their files with them.
    for (const QPointer<Platform::LaunchedProcess> &process : std::as_const(m_ending))
        if (process)
            process->waitForFinished(int(Platform::kStopGrace.count()));
}

void PreviewRender::start(const EncoderCommand &command, const QString &pngPath)
{
    // Any earlier render is stopped first, so it never reports.
    stop();
    m_png = pngPath;
    m_log.reset(command.text());
    m_decoder.resetState();
    Platform::LaunchOptions options;
    options.mergeChannels = true;
    Platform::LaunchedProcess *process =
        m_launcher.launch(command.program, command.arguments, options, this);
    m_process = process;
    connect(process, &Platform::LaunchedProcess::outputReady, this, [this, process] {
        // Output from a process that is no longer the current one is ignored.
        if (process == m_process)
            m_log.append(QString(m_decoder.decode(process->readOutput())));
    });
    connect(process, &Platform::LaunchedProcess::finished, this, [this] { onEnded(true); });
    connect(process, &Platform::LaunchedProcess::failedToStart, this, [this] { onEnded(false); });
}

void PreviewRender::stop()
{
    Platform::LaunchedProcess *process = std::exchange(m_process, nullptr);
    if (!process)
        return;
    // Once disconnected from this, a killed process never reaches onEnded(). The PNG path is
    // copied because m_png changes with the next start().
    process->disconnect(this);
    const QString png = m_png;
    // Its file goes once it can no longer be written.
    connect(process, &Platform::LaunchedProcess::finished, process, [process, png] {
        QFile::remove(png);
        process->deleteLater();
    });
    // Entries whose process has been deleted are dropped before the new one is added.
    m_ending.removeAll(nullptr);
    m_ending << process;
    process->kill();
    // A process that never started has nothing to wait for.
    connect(process, &Platform::LaunchedProcess::failedToStart, process, [process, png] {
        QFile::remove(png);
        process->deleteLater();
    });
}

void PreviewRender::onEnded(bool started)
{
    Platform::LaunchedProcess *process = std::exchange(m_process, nullptr);
    if (!process)
        return;
    process->disconnect(this);
    // deleteLater() keeps the process readable for the rest of this call.
    process->deleteLater();
    QString error;
    std::optional<QSize> size;
    if (!started) {
        error = QCoreApplication::translate("Preview", "The encoder could not be started: %1")
                    .arg(process->errorString());
    } else {
        m_log.append(QString(m_decoder.decode(process->readOutput())));
        const bool clean = process->exitStatus() == Platform::LaunchedProcess::ExitStatus::Normal &&
                           process->exitCode() == 0;
        size = pngSize(fileHead(m_png));
        // There are three errors: the process never started, it ended unclean, or it ended clean
        // without a valid PNG header. The last meaningful line of its output is added, and any
        // error removes the file.
        if (!clean || !size) {
            const QString line = lastMeaningfulLine(m_log.output());
            error = clean ? QCoreApplication::translate("Preview", "The encoder made no picture.")
                          : QCoreApplication::translate("Preview", "The encoder failed.");
            if (!line.isEmpty())
                error += u'\n' + line;
        }
    }
    if (!error.isEmpty())
        QFile::remove(m_png);
    emit finished(m_png, size.value_or(QSize()), error);
}
